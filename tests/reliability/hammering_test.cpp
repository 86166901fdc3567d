// A host who clicks the same control over and over: move buttons, pause and the time buttons a
// thousand times, and 180 minutes added ten thousand times.

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "reliability_support.h"

namespace pelunda::testing {
namespace {

class HammeringTest : public MainFixture {
  protected:
    QTimer* Timer(const char* name) {
        return QByteArrayView(name) == "GameTimer" ? &game->ClockTimer() : &game->AnimationTimer();
    }
    QPushButton* Time(const char* name) {
        return Find<QPushButton>(board, QString::fromLatin1(name));
    }
    // A click at the button's place on the screen, delivered through the window as a mouse
    // would: it reaches whatever is there now, the button or the panel once it has hidden.
    void ClickWhereItIs(QPushButton* button) {
        QWidget* window = button->window();
        const QPoint at = button->mapTo(window, button->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
    // The clock text as the host reads it: H:MM:SS from an hour up, M:SS below.
    static QString Clock(int64_t seconds) {
        const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
        auto two = [](int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        return h > 0 ? QString::number(h) + ':' + two(m) + ':' + two(s)
                     : QString::number(m) + ':' + two(s);
    }
};

// A thousand clicks on the spot of a move button start one move: the button hides with the
// first, and the token goes exactly that far.
TEST_F(HammeringTest, ThousandClicksOnAMoveButtonMakeOneMove) {
    StartWith({0, 3});
    QPushButton* two = TeamButton(3, 1);
    ASSERT_TRUE(Seen(two));
    for (int i = 0; i < 1000; ++i)
        ClickWhereItIs(two);
    EXPECT_FALSE(Seen(two));
    // Clicks through the window run the event loop, so the real animation timer may tick too.
    EXPECT_GT(state.Moves[3].ticksLeft, 0);
    EXPECT_LE(state.Moves[3].ticksLeft, 2 * game->TicksPerStep() + 1);
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[3], 3);
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(state.Points[2].occupants, 1.0f);
    EXPECT_EQ(state.Points[0].occupants, 1.0f);
}

// A thousand clicks on one move button, each while it is shown and with the animation running
// between them, keep the token on the board and counted on one point.
TEST_F(HammeringTest, ThousandShownClicksOnOneButtonKeepTheCount) {
    StartWith({0, 3}, 180);
    QPushButton* one = TeamButton(0, 0);
    int clicks = 0;
    for (int step = 0; clicks < 1000 && step < 200000; ++step) {
        if (Seen(one)) {
            Click(one);
            ++clicks;
        } else {
            game->AnimationTick();
        }
        if (state.Moves[0].ticksLeft == 0) {
            const int32_t score = state.Teams_Scores[0];
            ASSERT_GE(score, 1);
            ASSERT_LT(score, state.PointsAmount);  // move 1 alone never passes the bomb
            float onBoard = 0.0f;
            for (const PointRecord& point : state.Points)
                onBoard += point.occupants;
            ASSERT_EQ(onBoard, 2.0f);
            ASSERT_EQ(state.Points[static_cast<size_t>(score - 1)].occupants,
                      score == 1 ? 2.0f : 1.0f);
        }
    }
    EXPECT_EQ(clicks, 1000);
}

// A thousand clicks on pause, also while a token moves, leave the game running (an even
// count), the clock on, the buttons back, and no time spent.
TEST_F(HammeringTest, ThousandPauseClicksEndRunning) {
    StartWith({0, 1});
    Click(TeamButton(1, 2));
    const int64_t time = state.Time;
    for (int i = 0; i < 1000; ++i) {
        Click(Button("PauseGame_Btn"));
        if (i % 7 == 0)
            game->AnimationTick();
    }
    EXPECT_FALSE(state.GamePaused);
    EXPECT_TRUE(Timer("GameTimer")->isActive());
    EXPECT_EQ(Button("PauseGame_Btn")->text(), QStringLiteral("Пауза игры"));
    EXPECT_EQ(state.Time, time);
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[1], 4);
    EXPECT_TRUE(Seen(TeamButton(0, 0)));
    EXPECT_TRUE(Seen(TeamButton(1, 0)));
}

// A thousand clicks on each time button with one minute on the spinner: the additions all
// count, the subtractions stop before the time would run out, and the clock says so.
TEST_F(HammeringTest, ThousandClicksOnEachTimeButton) {
    StartWith({0}, 10);
    Spinner()->setValue(1);
    for (int i = 0; i < 1000; ++i)
        Click(Time("IncTime"));
    EXPECT_EQ(state.Time, 600 + 1000 * 60);
    EXPECT_EQ(Label("Time_Label")->text(), Clock(state.Time));
    for (int i = 0; i < 1000; ++i)
        Click(Time("DecTime"));
    EXPECT_EQ(state.Time, 600 + 1000 * 60 - 1000 * 60);
    for (int i = 0; i < 1000; ++i)
        Click(Time("DecTime"));
    EXPECT_EQ(state.Time, 60);  // the last minute is never taken
    EXPECT_EQ(Time("DecTime")->text(), QStringLiteral("Нельзя\nотнять"));
    EXPECT_EQ(Label("Time_Label")->text(), QStringLiteral("1:00"));
}

// 180 minutes added ten thousand times: the time holds the sum and the clock shows it in hours,
// minutes and seconds, also after a tick.
TEST_F(HammeringTest, ThousandsOfHoursOnTheClock) {
    StartWith({0}, 45);
    Spinner()->setValue(180);
    for (int i = 0; i < 10000; ++i)
        Click(Time("IncTime"));
    const int64_t expected = 45 * 60 + int64_t{10000} * 180 * 60;
    EXPECT_EQ(state.Time, expected);
    EXPECT_EQ(Label("Time_Label")->text(), QStringLiteral("30000:45:00"));
    game->ClockTick();
    EXPECT_EQ(Label("Time_Label")->text(), QStringLiteral("30000:44:59"));
    EXPECT_EQ(Time("DecTime")->text(), QStringLiteral("Отнять\nвремя"));
}

}  // namespace
}  // namespace pelunda::testing
