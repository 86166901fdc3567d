#include <QElapsedTimer>
#include <QTest>
#include <cstdint>

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

class PauseTest : public HostFixture {
  protected:
    void Pause() { Click(Button("PauseGame_Btn")); }
};

// A pause stops the clock alone: a moving token completes its move, but its arrival gives
// neither buttons nor an announcement; the resume restores every team's buttons.
TEST_F(PauseTest, PauseStopsOnlyTheClock) {
    StartWith({0, 1}, 45);
    Tick(3);
    Click(TeamButton(0, 1));
    Pause();
    EXPECT_FALSE(GameTimer()->isActive());
    EXPECT_TRUE(state.GamePaused);
    EXPECT_EQ(Caption("PauseGame_Btn"), kResume);
    EXPECT_EQ(Notice(), kPaused);
    EXPECT_TRUE(TeamTimer()->isActive());
    EXPECT_EQ(ShownButtons(1), QStringLiteral("00000"));
    EXPECT_TRUE(Seen(ResultLabel(0)));
    EXPECT_TRUE(Seen(ResultLabel(1)));

    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 3);
    EXPECT_EQ(state.Moves[0].ticksLeft, 0);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));
    EXPECT_EQ(Notice(), kPaused);
    EXPECT_EQ(state.Time, 2697);
    EXPECT_EQ(Clock(), QStringLiteral("44:57"));

    Pause();
    EXPECT_TRUE(GameTimer()->isActive());
    EXPECT_FALSE(state.GamePaused);
    EXPECT_EQ(Caption("PauseGame_Btn"), kPause);
    EXPECT_EQ(Notice(), kResumed);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("11101"));
    EXPECT_EQ(ShownButtons(1), QStringLiteral("11100"));
    EXPECT_EQ(state.Time, 2697);
}

// Each resume starts a full second before the next tick, however much of the second had run
// before the pause.
TEST_F(PauseTest, ResumeStartsAFullSecond) {
    StartWith({0}, 45);
    ASSERT_TRUE(QTest::qWaitFor([&] { return GameTimer()->remainingTime() < 700; }, 5000));
    const int64_t time = state.Time;
    QElapsedTimer sinceThePause;
    sinceThePause.start();
    Pause();
    Pause();
    // The resume started a new second: what is left is a second less the time the two clicks
    // took, however slow the machine, and less the 5 % by which a coarse timer may fire early;
    // no more than a second and the 5 % by which it may fire late.
    const int left = GameTimer()->remainingTime();
    EXPECT_GE(left, 950 - static_cast<int>(sinceThePause.elapsed()) - 2);
    EXPECT_LE(left, 1050);
    EXPECT_EQ(state.Time, time);
    EXPECT_EQ(Notice(), kResumed);
}

// A double click on the pause button during a move pauses and resumes at once; the moving team
// gets its buttons only when its token arrives.
TEST_F(PauseTest, DoubleClickDuringAMove) {
    StartWith({0, 1}, 45);
    Click(TeamButton(0, 0));
    game->AnimationTick();
    Pause();
    Pause();
    EXPECT_TRUE(GameTimer()->isActive());
    EXPECT_FALSE(state.GamePaused);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));
    EXPECT_EQ(ShownButtons(1), QStringLiteral("11100"));
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 2);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("11111"));
}

// Every team in the game is refreshed on pause and resume, also one whose name box was emptied
// after its save: it takes part with an empty name and gets its buttons back after a pause.
TEST_F(PauseTest, TeamWithEmptiedNameBoxGetsItsButtonsBack) {
    Register(3, QStringLiteral("Совы"));
    Register(5, QStringLiteral("Лисы"));
    TypeInto(NameBox(3), QString());
    SetMinutes(45);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    EXPECT_EQ(state.Teams_Scores[3], 1);
    EXPECT_TRUE(NameLabel(3)->text().isEmpty());
    EXPECT_EQ(ResultLabel(3)->text(), QStringLiteral("Совы"));

    Pause();
    EXPECT_EQ(ShownButtons(3), QStringLiteral("00000"));
    Pause();
    EXPECT_EQ(ShownButtons(3), QStringLiteral("11100"));
    EXPECT_EQ(ShownButtons(5), QStringLiteral("11100"));
}

// A team that reaches the last point during a pause gets no place while the pause lasts; the
// resume hands it out, and the resume message then replaces the finish announcement.
TEST_F(PauseTest, PlaceReachedDuringThePauseIsGivenOnResume) {
    StartWith({0, 1}, 45);
    MoveToLastButOne(0);
    Click(TeamButton(0, 0));
    Pause();
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], kBoard1Points);
    EXPECT_EQ(state.PlaceOf(0), kNoPlace);
    EXPECT_EQ(state.Team_Place, 1);
    EXPECT_EQ(Notice(), kPaused);

    Pause();
    EXPECT_EQ(state.PlaceOf(0), 1);
    EXPECT_EQ(state.Team_Place, 2);
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Команда 0\n1 место"));
    EXPECT_EQ(Notice(), kResumed);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));
    EXPECT_EQ(ShownButtons(1), QStringLiteral("11100"));
}

}  // namespace
}  // namespace pelunda::testing
