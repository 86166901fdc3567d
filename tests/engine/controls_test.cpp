// The team's controls when its token comes to rest, and the leader announcements.

#include <vector>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace pelunda::testing {
namespace {

class ControlsTest : public RaceFixture {};

// At rest a team is offered exactly the moves of its point, and "—" everywhere above point 1.
TEST_F(ControlsTest, OffersExactlyTheAllowedMoves) {
    struct Step {
        int button;
        int point;
        const char* offered;
    };
    const Step
        walk[] =
            {
                {0, 2, "1 2 3 4 —"},  // shortcut point
                {4, 1, "1 2 3"},      // back on point 1: no step back
                {2, 4, "1 2 3 —"},   {2, 7, "1 2 3 —"},
                {0, 8, "1 2 3 —"},  // flags 1100, but far enough from the finish for all three
                {1, 10, "1 2 3 —"},  {1, 12, "1 2 3 —"},
                {2, 15, "1 2 3 —"},  {0, 16, "1 2 3 4 —"},
                {1, 18, "1 2 3 —"},  {0, 19, "1 2 —"},
                {0, 20, "1 —"},      {0, 21, ""},  // the finish
            };
    StartRace(1, {0});
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3"));
    for (const Step& step : walk) {
        Play(0, step.button);
        ASSERT_EQ(Score(0), step.point);
        EXPECT_EQ(Offered(0), QString::fromUtf8(step.offered)) << "on point " << step.point;
    }
}

// A lead is announced only for a team that did not lead alone when its move began: a lead of
// its own as "вырывается вперед!", a shared one as "догоняет лидера!".
TEST_F(ControlsTest, AnnouncementsFollowTheLeaderMark) {
    struct Step {
        int slot;
        int button;
        const char* notice;
    };
    const Step steps[] = {
        {0, 1, "Команда «Команда 0» вырывается вперед!"},  // A 1 -> 3
        {1, 1, "Команда «Команда 1» догоняет лидера!"},    // B 1 -> 3
        {0, 1, "Команда «Команда 0» вырывается вперед!"},  // A 3 -> 5
        {0, 0, ""},                                        // A 5 -> 6, began as the only leader
        {1, 0, ""},                                        // B 3 -> 4, still behind
        {1, 1, "Команда «Команда 1» догоняет лидера!"},    // B 4 -> 6
        {1, 4, ""},                                        // B 6 -> 5, behind again
    };
    StartRace(1, {0, 1});
    for (const Step& step : steps) {
        LetMessagesFade();
        ASSERT_EQ(Notice(), QString());
        Play(step.slot, step.button);
        EXPECT_EQ(Notice(), QString::fromUtf8(step.notice))
            << "slot " << step.slot << " now on point " << Score(step.slot);
    }
}

// A team alone in the game leads alone at the start of every move, so it is never announced.
TEST_F(ControlsTest, SingleTeamNeverAnnounced) {
    StartRace(1, {4});
    LetMessagesFade();
    for (int button : {2, 4, 1, 0, 2}) {
        Play(4, button);
        EXPECT_EQ(Notice(), QString()) << "on point " << Score(4);
    }
    EXPECT_EQ(Score(4), 9);
}

// An arrival is judged against the later slots as they stood before the tick, and against the
// earlier ones as this tick left them: here the other team reaches the same point in the
// arrival tick itself.
TEST_F(ControlsTest, ArrivalSeesLaterSlotsAsBeforeTheTick) {
    struct Case {
        int arriving;  // "2" from point 1, arriving at tick 61
        int stepping;  // "3" thirty ticks later, reaching point 3 at tick 61
        const char* notice;
    };
    const Case cases[] = {
        {0, 1, "Команда «Команда 0» вырывается вперед!"},
        {1, 0, "Команда «Команда 1» догоняет лидера!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arriving);
        Build();
        StartRace(1, {0, 1});
        LetMessagesFade();
        Press(c.arriving, 1);
        Ticks(30);
        Press(c.stepping, 2);
        Ticks(30);
        ASSERT_EQ(Score(c.stepping), 2);
        Ticks(1);
        ASSERT_EQ(state.Moves[static_cast<std::size_t>(c.arriving)].ticksLeft, 0);
        ASSERT_EQ(Score(c.arriving), 3);
        ASSERT_EQ(Score(c.stepping), 3);
        EXPECT_EQ(Notice(), QString::fromUtf8(c.notice));
    }
}

// While the clock is stopped a resting team has no buttons; a token still moving at the resume
// gets its buttons only on arrival.
TEST_F(ControlsTest, PauseAndResumeAroundAMove) {
    StartRace(1, {0, 1});
    Press(0, 1);
    Ticks(10);
    Click(Button("PauseGame_Btn"));
    EXPECT_EQ(Offered(1), QString());
    RunAnimation();
    EXPECT_EQ(Score(0), 3);
    EXPECT_EQ(Offered(0), QString());

    Click(Button("PauseGame_Btn"));
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3 —"));
    EXPECT_EQ(Offered(1), QStringLiteral("1 2 3"));

    Press(1, 0);
    Ticks(10);
    Click(Button("PauseGame_Btn"));
    Click(Button("PauseGame_Btn"));
    EXPECT_EQ(Offered(1), QString());
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3 —"));
    RunAnimation();
    EXPECT_EQ(Offered(1), QStringLiteral("1 2 3 4 —"));
}

}  // namespace
}  // namespace pelunda::testing
