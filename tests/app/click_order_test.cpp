// Click handlers attached while a click is handled act from the next click on; the start
// relies on it to add the finish behind itself.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"

namespace pelunda::testing {
namespace {

TEST(ClickOrder, SlotConnectedDuringAnEmissionWaitsForTheNextOne) {
    // A handler that attaches a second one: the second runs from the next click on, once each.
    QPushButton button;
    int first = 0;
    int second = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (first++ == 0)
            QObject::connect(&button, &QPushButton::clicked, [&] { ++second; });
    });
    button.click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    button.click();
    EXPECT_EQ(second, 1);
}

class StartClick : public AppFixture {};

TEST_F(StartClick, StartingClickDoesNotAlsoFinish) {
    // The click on "Начать игру" starts the game and no more; the next one finishes it.
    StartWith({5}, 30);
    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    auto* clock = (&game->ClockTimer());
    EXPECT_EQ(gameButton->text(), QStringLiteral("Закончить игру"));
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(Label(QStringLiteral("Time_Label"))->text(), QStringLiteral("30:00"));
    Click(gameButton);
    EXPECT_EQ(gameButton->text(), QStringLiteral("Выход"));
    EXPECT_FALSE(clock->isActive());
    EXPECT_EQ(Label(QStringLiteral("Time_Label"))->text(), QStringLiteral("Результаты"));
}

}  // namespace
}  // namespace pelunda::testing
