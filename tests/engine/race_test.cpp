// The race as a whole: the start on point 1 and whether any team still races.

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/race.h"

namespace pelunda {
namespace {

using Flags = std::array<bool, kTeamSlots>;

// The registered slots, in slot order, go to point 1 with a disc box at the point and are
// counted there; every slot's move is reset, registered or not.
TEST(RaceTest, StartPutsRegisteredTeamsOnPointOne) {
    struct Case {
        const char* what;
        Flags registered;
        std::vector<int> onStart;
    };
    const Case cases[] = {
        {"one team", {false, false, true}, {2}},
        {"scattered slots",
         {true, false, false, true, false, false, false, false, false, true},
         {0, 3, 9}},
        {"all ten",
         {true, true, true, true, true, true, true, true, true, true},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.EllipseRad = 96.0f;
        state.Points = {PointRecord{310.5f, 120.25f, 1.0f, 2.0f, 0.0f}, PointRecord{}};
        state.PointsAmount = 2;
        for (TeamMoves& moves : state.Moves)
            moves = TeamMoves{7, 3, -1};
        EXPECT_EQ(PutTeamsOnStart(state, c.registered), c.onStart);
        EXPECT_EQ(state.Points[0].occupants, static_cast<float>(c.onStart.size()));
        EXPECT_EQ(state.Points[1].occupants, 0.0f);
        for (int t = 0; t < kTeamSlots; ++t) {
            SCOPED_TRACE(t);
            const size_t slot = static_cast<size_t>(t);
            EXPECT_EQ(state.Moves[slot].ticksLeft, 0);
            EXPECT_EQ(state.Moves[slot].jump, 0);
            EXPECT_EQ(state.Moves[slot].leaderMark, 0);
            const TeamCircle& box = state.Teams_Circles[slot];
            if (c.registered[slot]) {
                EXPECT_EQ(state.Teams_Scores[slot], 1);
                EXPECT_EQ(box.left, 310.5f);
                EXPECT_EQ(box.top, 120.25f);
                EXPECT_EQ(box.diameter, 96.0f);
            } else {
                EXPECT_EQ(state.Teams_Scores[slot], 0);
                EXPECT_EQ(box.diameter, 0.0f);
            }
        }
    }
}

// A team races while it is on the board (score 1 or more) and short of the last point.
TEST(RaceTest, AnyTeamRacing) {
    using Scores = std::array<int32_t, kTeamSlots>;
    struct Case {
        const char* what;
        Scores scores;
        bool racing;
    };
    const Case cases[] = {
        {"nobody on the board", {}, false},
        {"one team on point 1", {0, 0, 0, 1}, true},
        {"one team a point short of the last", {12}, true},
        {"every team on the last point", {13, 0, 13}, false},
        {"one finished, one still racing", {13, 5}, true},
        {"the last slot still racing", {13, 13, 13, 13, 13, 13, 13, 13, 13, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.PointsAmount = 13;
        state.Teams_Scores = c.scores;
        EXPECT_EQ(AnyTeamRacing(state), c.racing);
    }
}

}  // namespace
}  // namespace pelunda
