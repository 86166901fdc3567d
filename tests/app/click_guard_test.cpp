// No accidental end: a click on the game button that comes within the double-click interval of
// the caption change its previous click made is ignored, so a double-click on "Начать игру"
// only starts the game and a triple-click does not quit; and after the start the keyboard
// focus is on the message box, not on the button that now ends the game.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace pelunda::testing {
namespace {

const QString kStart = QStringLiteral("Начать игру");
const QString kFinish = QStringLiteral("Закончить игру");
const QString kExitCaption = QStringLiteral("Выход");

class ClickGuardTest : public MainFixture {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        MainFixture::SetUp();
        Register(0, QStringLiteral("Совы"));
        SetMinutes(10);
        ASSERT_EQ(Game()->text(), kStart);
    }
    QPushButton* Game() { return Button(QStringLiteral("Game_Btn")); }

    // A press and a release of the left button at the button's centre, at a time in ms of the
    // events' own clock; `doubleClick` makes the press the second press of a double-click.
    void ClickAt(int64_t time, bool doubleClick = false) {
        QPushButton* button = Game();
        const QPointF centre = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(centre);
        QMouseEvent press(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                          centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        press.setTimestamp(static_cast<quint64>(time));
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(static_cast<quint64>(time + 20));
        QApplication::sendEvent(button, &release);
    }
    bool ClockRuns() { return (&game->ClockTimer())->isActive(); }

    const int64_t interval = QApplication::doubleClickInterval();
    const int64_t t0 = 1000000;
};

// Rule: a double-click on "Начать игру" starts the game and does not end it.
TEST_F(ClickGuardTest, DoubleClickOnStartOnlyStarts) {
    // As a window system delivers a double-click: press, release, double-click press, release.
    ClickAt(t0);
    ClickAt(t0 + 150, true);
    board->JoinBoardThread();
    EXPECT_EQ(Game()->text(), kFinish);
    EXPECT_TRUE(ClockRuns());
}

// Rule: three and four quick clicks within the interval of the start do not end the game; a
// click once the interval has passed does; within the interval of that end, "Выход" is ignored.
TEST_F(ClickGuardTest, QuickClicksAfterACaptionChangeAreIgnored) {
    ClickAt(t0);
    board->JoinBoardThread();
    ASSERT_EQ(Game()->text(), kFinish);
    ClickAt(t0 + interval / 4, true);
    ClickAt(t0 + interval / 2);
    ClickAt(t0 + interval - 30);
    EXPECT_EQ(Game()->text(), kFinish);
    EXPECT_TRUE(ClockRuns());

    ClickAt(t0 + 20 + interval);  // the interval after the release that started the game
    EXPECT_EQ(Game()->text(), kExitCaption);
    ClickAt(t0 + 20 + interval + 60, true);  // a double-click on "Закончить игру": no exit
    ClickAt(t0 + 20 + interval + 200);
    EXPECT_EQ(Game()->text(), kExitCaption);  // still here: the process did not end
}

// Rule: single clicks that are apart do what they always did, also quickly after a caption
// change made elsewhere (the spinner made the caption "Начать игру").
TEST_F(ClickGuardTest, SeparateClicksActAsBefore) {
    ClickAt(t0);
    board->JoinBoardThread();
    EXPECT_EQ(Game()->text(), kFinish);
    ClickAt(t0 + 5 * interval);
    EXPECT_EQ(Game()->text(), kExitCaption);
    EXPECT_EXIT(
        {
            ClickAt(t0 + 10 * interval);
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

// Rule: a click whose caption did not change (a message, a pause) is never held back.
TEST_F(ClickGuardTest, OnlyTheGameButtonsCaptionChangesCount) {
    ClickAt(t0);
    board->JoinBoardThread();
    Click(Button(QStringLiteral("PauseGame_Btn")));
    Click(Button(QStringLiteral("PauseGame_Btn")));
    EXPECT_TRUE(ClockRuns());
    ClickAt(t0 + interval + 100);
    EXPECT_EQ(Game()->text(), kExitCaption);
}

// Rule: after the start the focus is on the message box, so Space cannot end the game.
TEST_F(ClickGuardTest, AfterTheStartTheFocusIsOnTheMessageBox) {
    control->activateWindow();
    Game()->setFocus();
    Click(Game());
    board->JoinBoardThread();
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    EXPECT_EQ(control->focusWidget(), box);
    QTest::keyClick(control->focusWidget(), Qt::Key_Space);
    QTest::keyClick(control->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Game()->text(), kFinish);
    EXPECT_EQ(box->text(), QStringLiteral("  "));
}

}  // namespace
}  // namespace pelunda::testing
