// A whole short game as a host plays it: what the room reads on the board window.

#include <QStringList>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace pelunda::testing {
namespace {

class WholeGameTest : public RaceFixture {
  protected:
    // Notes the notification line whenever it has changed since the last look.
    void Look() {
        const QString text = Notice();
        if (seen.isEmpty() || seen.last() != text)
            seen << text;
    }
    void Move(int slot, int k) {
        Press(slot, k);
        Look();
        while (Animating()) {
            game->AnimationTick();
            Look();
        }
    }
    void Wait() {
        for (int i = 0; i < 6; ++i) {
            game->ClockTick();
            Look();
        }
    }

    QStringList seen;
};

// Four teams on board 3 through a shortcut, a step back, a bomb and two finishes to the host's
// end: every message in order, the places on the labels, and the results column in place order.
TEST_F(WholeGameTest, FourTeamsOnBoardThree) {
    StartRace(3, {{0, QStringLiteral("Альфа")},
                  {1, QStringLiteral("Бета")},
                  {2, QStringLiteral("Гамма")},
                  {3, QStringLiteral("Дельта")}});
    Look();
    Wait();
    struct Event {
        int slot;
        int button;
        int point;  // where the team rests afterwards
    };
    const Event events[] = {
        {0, 2, 4},  {1, 2, 4}, {0, 3, 8},  // Альфа leads, Бета catches up, Альфа cuts short
        {1, 4, 3},                         // Бета steps back
        {0, 1, 10}, {0, 0, 1},             // Альфа onto the bomb and back to the start
        {2, 2, 4},  {2, 3, 8}, {2, 1, 10}, {2, 2, 13}, {2, 2, 16},  // Гамма home
        {3, 2, 4},  {3, 3, 8}, {3, 1, 10}, {3, 2, 13}, {3, 2, 16},  // Дельта home
    };
    for (const Event& event : events) {
        Move(event.slot, event.button);
        ASSERT_EQ(Score(event.slot), event.point) << "slot " << event.slot;
        Wait();
    }
    Click(Button("Game_Btn"));
    Look();

    const QStringList expected = {
        QStringLiteral("Игра началась! Всем удачи :)"),
        QString(),
        QStringLiteral("Команда «Альфа» вырывается вперед!"),
        QString(),
        QStringLiteral("Команда «Бета» догоняет лидера!"),
        QString(),
        QStringLiteral("Команда «Альфа» срезает путь!"),
        QStringLiteral("Команда «Альфа» вырывается вперед!"),
        QString(),
        QStringLiteral("Команда «Альфа» взорвалась на бомбе!"),
        QString(),
        QStringLiteral("Команда «Гамма» вырывается вперед!"),
        QString(),
        QStringLiteral("Команда «Гамма» срезает путь!"),
        QString(),
        QStringLiteral("Команда «Гамма» финишировала!"),
        QString(),
        QStringLiteral("Команда «Дельта» срезает путь!"),
        QString(),
        QStringLiteral("Команда «Дельта» финишировала!"),
        QString(),
        QStringLiteral("Игра окончена! Всем спасибо за участие :)"),
    };
    EXPECT_EQ(seen, expected);

    const struct {
        int slot;
        const char* label;
    } results[] = {
        {2, "Гамма\n1 место"}, {3, "Дельта\n2 место"}, {1, "Бета\n3 место"}, {0, "Альфа\n4 место"}};
    for (int row = 1; row <= 4; ++row) {
        const auto& result = results[row - 1];
        EXPECT_EQ(ResultRow(result.slot), row) << "slot " << result.slot;
        EXPECT_EQ(ResultText(result.slot), QString::fromUtf8(result.label));
        EXPECT_EQ(NameText(result.slot), QString::fromUtf8(result.label));
    }
    EXPECT_EQ(Label("Time_Label")->text(), QStringLiteral("Результаты"));
    EXPECT_EQ(Button("Game_Btn")->text(), QStringLiteral("Выход"));
}

}  // namespace
}  // namespace pelunda::testing
