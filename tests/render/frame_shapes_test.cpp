#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "render/frame_shapes.h"

namespace pelunda {
namespace {

// One slot of a case: where its token stands, how far it is in its move, and whether its result
// label is shown. The token square is derived from the slot so every shape can be traced back.
struct Team {
    int slot;
    int score;
    int ticksLeft = 0;
    bool shown = true;
};

struct Expected {
    bool wholeDisc;
    int slot;
    float startAngle = 0;
    float sweepAngle = 0;
};

struct Case {
    std::string name;
    std::vector<float> occupants;  // per point, point 1 first; also fixes PointsAmount
    std::vector<Team> teams;
    std::vector<Expected> expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

TeamCircle SquareOf(int slot, int ticksLeft) {
    const float left = 10.0f * static_cast<float>(slot) + 0.5f;
    const float top = 300.0f - 7.0f * static_cast<float>(slot);
    if (ticksLeft == 0)
        return TeamCircle{left, top, 40.0f};
    return TeamCircle{left - 5.0f, top - 5.0f, 50.0f};
}

GameState StateOf(const Case& c, std::array<bool, kTeamSlots>& shown) {
    GameState state;
    state.PointsAmount = static_cast<int32_t>(c.occupants.size());
    for (float n : c.occupants) {
        PointRecord point;
        point.occupants = n;
        state.Points.push_back(point);
    }
    shown.fill(false);
    for (const Team& team : c.teams) {
        const size_t slot = static_cast<size_t>(team.slot);
        state.Teams_Scores[slot] = team.score;
        state.Moves[slot].ticksLeft = team.ticksLeft;
        state.Teams_Circles[slot] = SquareOf(team.slot, team.ticksLeft);
        shown[slot] = team.shown;
    }
    return state;
}

class FrameShapesTable : public ::testing::TestWithParam<Case> {};

// Each resting team of a shown slot takes the next clockwise share of its point's disc in slot
// order, and every moving token follows as a whole disc in its own square, in slot order.
TEST_P(FrameShapesTable, SlicesThenDiscsWithExactAngles) {
    const Case& c = GetParam();
    std::array<bool, kTeamSlots> shown{};
    const GameState state = StateOf(c, shown);
    FrameShapes shapes;
    ComputeFrameShapes(state, shown, shapes);

    ASSERT_EQ(shapes.count, static_cast<int>(c.expected.size()));
    for (size_t k = 0; k < c.expected.size(); ++k) {
        SCOPED_TRACE("shape " + std::to_string(k));
        const FrameShape& shape = shapes.items[k];
        const Expected& want = c.expected[k];
        EXPECT_EQ(shape.wholeDisc, want.wholeDisc);
        EXPECT_EQ(shape.slot, want.slot);
        const TeamCircle& box = state.Teams_Circles[static_cast<size_t>(want.slot)];
        EXPECT_EQ(shape.left, box.left);
        EXPECT_EQ(shape.top, box.top);
        EXPECT_EQ(shape.diameter, box.diameter);
        if (!want.wholeDisc) {
            EXPECT_EQ(shape.startAngle, want.startAngle);
            EXPECT_EQ(shape.sweepAngle, want.sweepAngle);
        }
    }
}

const std::vector<float> kSixPoints(6, 0.0f);

std::vector<float> With(std::vector<float> occupants, int point, float n) {
    occupants[static_cast<size_t>(point - 1)] = n;
    return occupants;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameShapesTable,
    ::testing::Values(
        Case{"ThreeOnTheStart",
             With(kSixPoints, 1, 3),
             {{0, 1}, {3, 1}, {7, 1}},
             {{false, 0, 0, 120}, {false, 3, 120, 120}, {false, 7, 240, 120}}},
        Case{"AloneIsAWholeSlice", With(kSixPoints, 4, 1), {{5, 4}}, {{false, 5, 0, 360}}},
        // Slot 3 is on its way to point 2 and counted nowhere; the disc comes after slot 7.
        Case{"OneMovesAway",
             With(kSixPoints, 1, 2),
             {{0, 1}, {3, 2, 40}, {7, 1}},
             {{false, 0, 0, 180}, {false, 7, 180, 180}, {true, 3}}},
        Case{"BackwardMoveIsADiscToo",
             With(kSixPoints, 2, 1),
             {{2, 2}, {6, 1, -17}},
             {{false, 2, 0, 360}, {true, 6}}},
        // Last tick onto an empty point: the arriving token has no share to take.
        Case{"ArrivalOnAnEmptyPoint",
             With(kSixPoints, 1, 2),
             {{0, 1}, {3, 2, 1}, {7, 1}},
             {{false, 0, 0, 180}, {false, 7, 180, 180}, {true, 3}}},
        // Last tick onto two resting teams: the count-down runs 2, 1, 0 and ends at -1, so the
        // last slice starts at 360, that is 0.
        Case{"ArrivalAmongTwo",
             With(kSixPoints, 2, 2),
             {{0, 2}, {3, 2, 1}, {7, 2}},
             {{false, 0, 0, 180}, {false, 3, 180, 180}, {false, 7, 0, 180}, {true, 3}}},
        // Two arrivals at once (one back, one forward): count-down 2, 1, 0, -1; starts 0, 180,
        // 360 and 540, reduced to 0, 180, 0, 180.
        Case{"TwoArrivalsAmongTwo",
             With(kSixPoints, 3, 2),
             {{1, 3, -1}, {4, 3}, {6, 3}, {9, 3, 1}},
             {{false, 1, 0, 180},
              {false, 4, 180, 180},
              {false, 6, 0, 180},
              {false, 9, 180, 180},
              {true, 1},
              {true, 9}}},
        // Shares of a seventh: (7 - s) * 360 / 7 in double, rounded once to float.
        Case{"SevenShareAPoint",
             With(kSixPoints, 5, 7),
             {{0, 5}, {1, 5}, {2, 5}, {4, 5}, {5, 5}, {8, 5}, {9, 5}},
             {{false, 0, 0.0f, 51.428571428571431f},
              {false, 1, 51.428571428571431f, 51.428571428571431f},
              {false, 2, 102.85714285714286f, 51.428571428571431f},
              {false, 4, 154.28571428571428f, 51.428571428571431f},
              {false, 5, 205.71428571428572f, 51.428571428571431f},
              {false, 8, 257.14285714285717f, 51.428571428571431f},
              {false, 9, 308.57142857142856f, 51.428571428571431f}}},
        Case{"TwoPointsCountDownApart",
             With(With(kSixPoints, 1, 2), 3, 2),
             {{0, 3}, {1, 1}, {2, 3}, {3, 1}},
             {{false, 0, 0, 180}, {false, 1, 0, 180}, {false, 2, 180, 180}, {false, 3, 180, 180}}},
        // Slot 4 is not in the game: hidden label, no score, no move.
        Case{"HiddenRestingSlotIsNotDrawn",
             With(kSixPoints, 1, 1),
             {{2, 1}, {4, 0, 0, false}},
             {{false, 2, 0, 360}}},
        // A hidden label hides the resting slice, but a token that moves is drawn regardless.
        Case{"HiddenLabelStillShowsAMove",
             With(kSixPoints, 1, 1),
             {{2, 1, 0, false}, {4, 2, 31, false}},
             {{true, 4}}},
        Case{"FinishedTeamsStayOnTheLastPoint",
             With(std::vector<float>(21, 0.0f), 21, 2),
             {{3, 21}, {8, 21}},
             {{false, 3, 0, 180}, {false, 8, 180, 180}}},
        Case{"NoTeams", kSixPoints, {}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The shapes of a new frame replace those of the last one in the same buffer.
TEST(FrameShapes, ReusedBufferHoldsOnlyTheNewFrame) {
    std::array<bool, kTeamSlots> shown{};
    FrameShapes shapes;
    const Case crowded{"", With(kSixPoints, 1, 3), {{0, 1}, {3, 1}, {7, 1}, {9, 2, 5}}, {}};
    ComputeFrameShapes(StateOf(crowded, shown), shown, shapes);
    ASSERT_EQ(shapes.count, 4);

    const Case alone{"", With(kSixPoints, 2, 1), {{6, 2}}, {}};
    ComputeFrameShapes(StateOf(alone, shown), shown, shapes);
    ASSERT_EQ(shapes.count, 1);
    EXPECT_EQ(shapes.items[0].slot, 6);
    EXPECT_EQ(shapes.items[0].sweepAngle, 360.0f);
}

// Ten teams in the last tick of their moves take a slice and a disc each: the fixed buffer is
// exactly full. (A count of ten on the destination is not a real state; it fills the slices.)
TEST(FrameShapes, TenArrivingTeamsFitTheBuffer) {
    std::array<bool, kTeamSlots> shown{};
    Case arriving{"", With(kSixPoints, 2, 10), {}, {}};
    for (int slot = 0; slot < kTeamSlots; ++slot)
        arriving.teams.push_back({slot, 2, 1});
    FrameShapes shapes;
    ComputeFrameShapes(StateOf(arriving, shown), shown, shapes);
    ASSERT_EQ(shapes.count, 2 * kTeamSlots);
    for (int k = 0; k < kTeamSlots; ++k) {
        EXPECT_FALSE(shapes.items[static_cast<size_t>(k)].wholeDisc);
        EXPECT_EQ(shapes.items[static_cast<size_t>(k)].startAngle, 36.0f * static_cast<float>(k));
        EXPECT_TRUE(shapes.items[static_cast<size_t>(k + kTeamSlots)].wholeDisc);
        EXPECT_EQ(shapes.items[static_cast<size_t>(k + kTeamSlots)].slot, k);
    }
}

}  // namespace
}  // namespace pelunda
