// The view for the back row: F9 (or the menu item of either window) makes the team column
// readable from the far end of the room, each plate numbered with its slot's key, and is kept
// in the settings for the next start; off, the plates are as the board is built.

#include <QAction>
#include <QFontInfo>
#include <QStringList>
#include <QTest>
#include <cmath>

#include "app_fixture.h"
#include "settings/settings.h"
#include "support/settings_file.h"
#include "views/game_actions.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

class BackRowViewTest : public AppFixture {
  protected:
    void SetUp() override {
        UserSettings().remove(QStringLiteral("view/backRow"));
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        // Later tests see the board as it is built.
        UserSettings().remove(QStringLiteral("view/backRow"));
    }
    BorderLabel* Plate(int t) {
        return Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(t));
    }
    void PressF9OnBoard() {
        board->activateWindow();
        ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == board; }));
        QTest::keyClick(board, Qt::Key_F9);
    }
};

TEST_F(BackRowViewTest, F9NumbersThePlatesAndDrawsTheirTextAtLeastAFortiethOfTheHeight) {
    const QString longName = QStringLiteral("Команда юных исследователей космоса из пятой школы");
    Register(0, QStringLiteral("Совы"));
    Register(9, longName);
    SetMinutes(5);
    Click(Button(QStringLiteral("Game_Btn")));
    board->JoinBoardThread();
    ASSERT_FALSE(game->InSetUp());
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1920, 1080}, Size{1024, 768}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ResizeClient(board, QSize(size.width, size.height));
        // Off: the plates as built, at the window's own font.
        EXPECT_EQ(Plate(0)->text(), game->ResultText(0));
        EXPECT_EQ(Plate(0)->TextFont(), Plate(0)->font());
        PressF9OnBoard();
        ASSERT_TRUE(board->BackRowView());
        const int least = static_cast<int>(std::ceil(0.025 * board->height()));
        for (int t : {0, 9}) {
            const QString key = QString::number((t + 1) % 10);
            EXPECT_TRUE(Plate(t)->text().startsWith(key + QStringLiteral(" · ")))
                << Plate(t)->text().toStdString();
            EXPECT_GE(QFontInfo(Plate(t)->TextFont()).pixelSize(), least);
            // The label's own font is untouched: the window's layout stays as built.
            EXPECT_LT(Plate(t)->font().pixelSize(), least);
        }
        // The long name takes two lines before it is cut; what it shows is its beginning.
        const QStringList lines = Plate(9)->ShownText().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(longName.startsWith(lines[0].mid(4))) << lines[0].toStdString();
        EXPECT_GT(lines[0].size() + lines[1].size(), 20);
        PressF9OnBoard();
        EXPECT_FALSE(board->BackRowView());
        EXPECT_EQ(Plate(9)->text(), game->ResultText(9));
        EXPECT_EQ(Plate(9)->ShownText().count(QLatin1Char('\n')),
                  game->ResultText(9).count(QLatin1Char('\n')));
    }
}

TEST_F(BackRowViewTest, TheViewIsAMenuItemOfBothWindowsAndKeptForTheNextStart) {
    QAction* item = program->Actions().Of(CommandId::BackRowView);
    EXPECT_EQ(item->text(), QStringLiteral("Вид для задних рядов"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    for (QWidget* window : {static_cast<QWidget*>(board), ControlWindow()}) {
        EXPECT_TRUE(window->actions().contains(item));
        EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
    item->trigger();
    EXPECT_TRUE(board->BackRowView());
    EXPECT_TRUE(UserSettings().value(QStringLiteral("view/backRow")).toBool());
    Drop();
    Build();
    EXPECT_TRUE(program->Actions().Of(CommandId::BackRowView)->isChecked());
    EXPECT_TRUE(board->BackRowView());
    EXPECT_TRUE(Plate(3)->text().startsWith(QStringLiteral("4 · ")));
    program->Actions().Of(CommandId::BackRowView)->trigger();
    EXPECT_FALSE(UserSettings().value(QStringLiteral("view/backRow")).toBool());
}

}  // namespace
}  // namespace pelunda::testing
