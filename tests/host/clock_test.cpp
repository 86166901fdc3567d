#include <cstdint>

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

class ClockTest : public HostFixture {};

// A tick counts down before it prints, so the spinner handler that closes it sees the new
// time: 61 s with one minute on the spinner becomes 1:00 and "Нельзя\nотнять".
TEST_F(ClockTest, TickCountsDownPrintsThenSetsTheTimeCaptions) {
    StartWith({0}, 45);
    SetMinutes(1);
    state.Time = 61;
    game->SetMinutes(game->Minutes());
    ASSERT_EQ(Caption("DecTime"), kCanSubtract);
    Tick();
    EXPECT_EQ(state.Time, 60);
    EXPECT_EQ(Clock(), QStringLiteral("1:00"));
    EXPECT_EQ(Caption("IncTime"), kCanAdd);
    EXPECT_EQ(Caption("DecTime"), kCannotSubtract);
}

// The end test comes after the clock text and waits for moving tokens: a tick with time up and
// a token moving shows "0:00"; the first tick after the token rests ends the game, and its
// results are not overwritten by the clock.
TEST_F(ClockTest, EndWaitsForMovingTokens) {
    StartWith({0, 1}, 45);
    Click(TeamButton(0, 0));
    state.Time = 1;
    Tick();
    EXPECT_EQ(Clock(), QStringLiteral("0:00"));
    EXPECT_EQ(Notice(), kEnding);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    EXPECT_TRUE(GameTimer()->isActive());

    RunAnimation();
    Tick();
    EXPECT_EQ(state.Time, -1);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_FALSE(GameTimer()->isActive());
    EXPECT_EQ(Clock(), QStringLiteral("Результаты"));
    EXPECT_EQ(Notice(), kFinished);
}

// The end test looks for a team still on its way and passes over unregistered slots: once the
// only team rests on the last point, the next tick ends the game with time left.
TEST_F(ClockTest, GameEndsOnceNoTeamIsOnItsWay) {
    StartWith({3}, 45);
    MoveToLastButOne(3);
    Move(3, 0);
    ASSERT_EQ(state.Teams_Scores[3], kBoard1Points);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    Tick();
    EXPECT_EQ(state.Time, 2699);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
}

// A five-minute game shows 5:00, then 4:59, and ends on its 300th tick with no token moving.
TEST_F(ClockTest, FiveMinuteGameEndsOnTheThreeHundredthTick) {
    StartWith({0}, 5);
    EXPECT_EQ(Clock(), QStringLiteral("5:00"));
    Tick();
    EXPECT_EQ(Clock(), QStringLiteral("4:59"));
    Tick(298);
    EXPECT_EQ(Clock(), QStringLiteral("0:01"));
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    Tick();
    EXPECT_EQ(state.Time, 0);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_FALSE(GameTimer()->isActive());
}

struct TimeChange {
    const char* button;
    int64_t time;
    int minutes;
    int64_t timeAfter;
    const char* clock;
    QString decCaption;
    QString message;  // empty: refused, the line keeps the start message
};

class TimeChangeTest : public HostFixture, public ::testing::WithParamInterface<TimeChange> {};

// The time buttons add or take away whole minutes, refuse a subtraction that would leave less
// than one second, confirm on the line, and leave "Отнять\nвремя" only while it is possible.
TEST_P(TimeChangeTest, ChangesByWholeMinutes) {
    const TimeChange& change = GetParam();
    StartWith({0}, 45);
    state.Time = change.time;
    SetMinutes(change.minutes);
    Click(Button(change.button));
    EXPECT_EQ(state.Time, change.timeAfter);
    EXPECT_EQ(Caption("DecTime"), change.decCaption);
    if (change.message.isEmpty()) {
        EXPECT_EQ(Clock(), QStringLiteral("45:00"));
        EXPECT_EQ(Notice(), kStarted);
    } else {
        EXPECT_EQ(Clock(), QString::fromUtf8(change.clock));
        EXPECT_EQ(Notice(), change.message);
    }
}

const QString kLonger5 = QStringLiteral("Игра продлена на 5 минут");
const QString kShorter5 = QStringLiteral("Игра закончится раньше на 5 минут");

INSTANTIATE_TEST_SUITE_P(
    Changes, TimeChangeTest,
    ::testing::Values(TimeChange{"DecTime", 300, 5, 300, "", kCannotSubtract, QString()},
                      TimeChange{"DecTime", 301, 5, 1, "0:01", kCannotSubtract, kShorter5},
                      TimeChange{"DecTime", 661, 5, 361, "6:01", kCanSubtract, kShorter5},
                      TimeChange{"IncTime", 10, 5, 310, "5:10", kCanSubtract, kLonger5},
                      TimeChange{"IncTime", 2700, 0, 2700, "", kCannotSubtract, QString()},
                      TimeChange{"IncTime", -2, 1, 58, "0:58", kCanSubtract,
                                 QStringLiteral("Игра продлена на 1 минут")}));

// The ending state keeps counting below 0, and adding time brings the game back: -2 plus one
// minute gives 0:58; the next tick corrects the subtraction caption the addition set.
TEST_F(ClockTest, EndingStateCountsOnAndCanBeExtended) {
    StartWith({0, 1}, 1);
    Click(TeamButton(0, 2));
    Tick(60);
    EXPECT_EQ(state.Time, 0);
    EXPECT_EQ(Clock(), QStringLiteral("0:00"));
    Tick(2);
    EXPECT_EQ(state.Time, -2);
    EXPECT_EQ(Notice(), kEnding);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);

    SetMinutes(1);
    EXPECT_EQ(Caption("DecTime"), kCannotSubtract);
    Click(Button("IncTime"));
    EXPECT_EQ(state.Time, 58);
    EXPECT_EQ(Clock(), QStringLiteral("0:58"));
    EXPECT_EQ(Caption("DecTime"), kCanSubtract);
    Tick();
    EXPECT_EQ(Clock(), QStringLiteral("0:57"));
    EXPECT_EQ(Caption("DecTime"), kCannotSubtract);

    RunAnimation();
    Tick();
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame) << "time is left again";
    Tick(56);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
}

// While the spinner's text is erased during the game both time buttons refuse.
TEST_F(ClockTest, ErasedSpinnerTextRefusesBothChanges) {
    StartWith({0}, 45);
    SetMinutes(5);
    ASSERT_EQ(Caption("IncTime"), kCanAdd);
    ASSERT_EQ(Caption("DecTime"), kCanSubtract);
    EraseSpinnerText();
    EXPECT_EQ(Caption("IncTime"), kCannotAdd);
    EXPECT_EQ(Caption("DecTime"), kCannotSubtract);
    TypeSpinnerText("5");
    EXPECT_EQ(Caption("IncTime"), kCanAdd);
}

// The clock stays right far beyond any real game: 10 000 additions of 180 minutes.
TEST_F(ClockTest, ManyLongAdditionsKeepTheClockRight) {
    StartWith({0}, 45);
    SetMinutes(180);
    QPushButton* add = Button("IncTime");
    for (int i = 0; i < 10000; ++i)
        Click(add);
    EXPECT_EQ(state.Time, 2700 + int64_t{10000} * 10800);
    EXPECT_EQ(Clock(), QStringLiteral("30000:45:00"));
    Tick();
    EXPECT_EQ(Clock(), QStringLiteral("30000:44:59"));
    EXPECT_EQ(Notice(), QStringLiteral("Игра продлена на 180 минут"));
}

}  // namespace
}  // namespace pelunda::testing
