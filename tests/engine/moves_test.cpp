// The arithmetic of moves and animation ticks on the game state alone.

#include <QString>
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/moves.h"
#include "race_fixture.h"

namespace pelunda {
namespace {

using testing::ExpectBoxAt;
using testing::kTicks;
using testing::OwnDescription;
using testing::Track;

// Seven points: bombs on points 2 and 4, the last two points with their own flags.
QString BombsBoard() {
    return OwnDescription(100, {{100, 100, "1110"},
                                {400, 161, "0000"},
                                {703, 97, "1110"},
                                {1000, 223, "0000"},
                                {1301, 101, "1100"},
                                {1607, 190, "1000"},
                                {1903, 99, ""}});
}

// "2" from point 1 of board 1: the score steps at ticks 1 and 31, the token arrives at tick 61.
TEST(MovesTest, TwoStepsFromPointOneTickByTick) {
    Track track = Track::Packaged(1);
    track.Rest(0, 1);
    EXPECT_FALSE(BeginMove(track.state, 0, 1, kTicks));
    EXPECT_EQ(track.Moves(0).ticksLeft, 61);
    EXPECT_EQ(track.Moves(0).jump, 1);
    EXPECT_EQ(track.Point(1).occupants, 0.0f);
    ExpectBoxAt(track.Box(0), track.Point(1), 120.0f, 0, true);

    for (int tick = 1; tick <= 61; ++tick) {
        const TokenTick result = track.Tick(0);
        SCOPED_TRACE(::testing::Message() << "tick " << tick);
        if (tick < 61) {
            ASSERT_EQ(result, TokenTick::Moving);
            EXPECT_EQ(track.Moves(0).ticksLeft, 61 - tick);
            EXPECT_EQ(track.Score(0), tick <= 30 ? 2 : 3);
        }
        if (tick == 30)
            ExpectBoxAt(track.Box(0), track.Point(2), 120.0f, 30, true);
        if (tick == 61) {
            ASSERT_EQ(result, TokenTick::Arrived);
            EXPECT_EQ(track.Moves(0).ticksLeft, 0);
            EXPECT_EQ(track.Moves(0).jump, 0);
            EXPECT_EQ(track.Score(0), 3);
        }
    }
    ExpectBoxAt(track.Box(0), track.Point(3), 120.0f, 60, false);
    EXPECT_EQ(track.Point(1).occupants, 0.0f);
    EXPECT_EQ(track.Point(2).occupants, 0.0f);
    EXPECT_EQ(track.Point(3).occupants, 1.0f);
    EXPECT_EQ(track.Tick(0), TokenTick::Resting);
}

// Forward moves, the step back and the shortcuts: start values, the score from the first tick,
// the box at every step boundary, and the arrival tick and point.
TEST(MovesTest, EachMoveOfBoardOne) {
    struct Case {
        const char* what;
        int from;
        int button;
        int ticksLeft;
        int jump;
        int firstScore;
        int to;
    };
    const Case cases[] = {
        {"one forward", 1, 0, 31, 1, 2, 2},         {"three forward", 4, 2, 91, 1, 5, 7},
        {"step back from 5", 5, 4, -31, 1, 4, 4},   {"shortcut from 2", 2, 3, 31, 4, 6, 6},
        {"shortcut from 16", 16, 3, 31, 4, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Track track = Track::Packaged(1);
        track.Rest(3, c.from);
        EXPECT_EQ(BeginMove(track.state, 3, c.button, kTicks), c.button == 3);
        EXPECT_EQ(track.Moves(3).ticksLeft, c.ticksLeft);
        EXPECT_EQ(track.Moves(3).jump, c.jump);
        // After every 30 ticks the box has covered one step (the jump: all of it).
        const int duration = std::abs(c.ticksLeft);
        for (int tick = 1; tick < duration; ++tick) {
            ASSERT_EQ(track.Tick(3), TokenTick::Moving) << "tick " << tick;
            if (tick == 1) {
                EXPECT_EQ(track.Score(3), c.firstScore);
            }
            if (tick % kTicks == 0) {
                const int step = tick / kTicks;
                const int waypoint = c.jump == 4 ? c.to : c.from + (c.ticksLeft > 0 ? step : -step);
                SCOPED_TRACE(::testing::Message() << "tick " << tick << ", point " << waypoint);
                ExpectBoxAt(track.Box(3), track.Point(waypoint), 120.0f, tick, true);
            }
        }
        ASSERT_EQ(track.Tick(3), TokenTick::Arrived);
        EXPECT_EQ(track.Score(3), c.to);
        ExpectBoxAt(track.Box(3), track.Point(c.to), 120.0f, duration, false);
        EXPECT_EQ(track.Point(c.from).occupants, 0.0f);
        EXPECT_EQ(track.Point(c.to).occupants, 1.0f);
    }
}

// Landing on bomb 11 turns the arrival tick into the flight back: jump -10, ticksLeft -31, and
// the next 30 ticks carry the token to point 1 (score 1 from the first of them).
TEST(MovesTest, BombElevenSendsTheTokenBackInOneJump) {
    Track track = Track::Packaged(1);
    track.Rest(0, 10);
    track.Rest(1, 1);
    BeginMove(track.state, 0, 0, kTicks);
    for (int tick = 1; tick <= 30; ++tick)
        ASSERT_EQ(track.Tick(0), TokenTick::Moving);
    EXPECT_EQ(track.Score(0), 11);

    ASSERT_EQ(track.Tick(0), TokenTick::Arrived);
    ASSERT_TRUE(IsBombArrival(track.state, 0));
    EXPECT_EQ(track.Moves(0).ticksLeft, -31);
    EXPECT_EQ(track.Moves(0).jump, -10);
    EXPECT_EQ(track.Score(0), 11);
    EXPECT_EQ(track.Point(11).occupants, 0.0f);
    ExpectBoxAt(track.Box(0), track.Point(11), 120.0f, 30, true);

    for (int tick = 1; tick <= 30; ++tick) {
        ASSERT_EQ(track.Tick(0), TokenTick::Moving) << "flight tick " << tick;
        EXPECT_EQ(track.Score(0), 1) << "flight tick " << tick;
    }
    ExpectBoxAt(track.Box(0), track.Point(1), 120.0f, 60, true);
    ASSERT_EQ(track.Tick(0), TokenTick::Arrived);
    EXPECT_EQ(track.Moves(0).ticksLeft, 0);
    EXPECT_EQ(track.Moves(0).jump, 0);
    EXPECT_EQ(track.Point(1).occupants, 2.0f);
    ExpectBoxAt(track.Box(0), track.Point(1), 120.0f, 60, false);
}

// Bombs on boards of our own: point 2 flies back as an ordinary step back (jump -1), a step
// back onto a bomb explodes too, and the last point, which allows nothing, never explodes.
TEST(MovesTest, BombsOnAnOwnBoard) {
    struct Case {
        const char* what;
        int from;
        int button;
        int bomb;  // 0: none
        int flightJump;
        int restsOn;
    };
    const Case cases[] = {
        {"forward onto the bomb on point 2", 1, 0, 2, -1, 1},
        {"step back onto the bomb on point 2", 3, 4, 2, -1, 1},
        {"step back onto the bomb on point 4", 5, 4, 4, -3, 1},
        {"forward onto the bomb on point 4", 3, 0, 4, -3, 1},
        {"one forward onto the last point", 6, 0, 0, 0, 7},
        {"two forward onto the last point", 5, 1, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Track track(BombsBoard());
        track.Rest(2, c.from);
        BeginMove(track.state, 2, c.button, kTicks);
        while (track.Moves(2).ticksLeft != 1 && track.Moves(2).ticksLeft != -1) {
            ASSERT_EQ(track.Tick(2), TokenTick::Moving);
        }
        ASSERT_EQ(track.Tick(2), TokenTick::Arrived);
        if (c.bomb == 0) {
            EXPECT_FALSE(IsBombArrival(track.state, 2));
            EXPECT_EQ(track.Moves(2).ticksLeft, 0);
            EXPECT_EQ(track.Score(2), c.restsOn);
            EXPECT_EQ(track.Point(c.restsOn).occupants, 1.0f);
            ExpectBoxAt(track.Box(2), track.Point(c.restsOn), 100.0f, 61, false);
            continue;
        }
        EXPECT_EQ(track.Score(2), c.bomb);
        EXPECT_EQ(track.Moves(2).ticksLeft, -31);
        EXPECT_EQ(track.Moves(2).jump, c.flightJump);
        EXPECT_EQ(track.Point(c.bomb).occupants, 0.0f);
        for (int tick = 1; tick <= 30; ++tick) {
            ASSERT_EQ(track.Tick(2), TokenTick::Moving);
            EXPECT_EQ(track.Score(2), 1);
        }
        ASSERT_EQ(track.Tick(2), TokenTick::Arrived);
        EXPECT_EQ(track.Moves(2).ticksLeft, 0);
        EXPECT_EQ(track.Point(1).occupants, 1.0f);
        ExpectBoxAt(track.Box(2), track.Point(1), 100.0f, 61, false);
    }
}

// Growing: corner less D / 8 in double, diameter times 1.25 in float; shrinking: corner plus
// D / 8 and diameter times 0.8, both in double, stored as floats.
TEST(MovesTest, TokenGrowsAndShrinksAboutItsCentre) {
    struct Case {
        float left;
        float top;
        float EllipseRad;
    };
    // 100.000046f: its enlarged diameter times 0.8f, in float, misses it by one unit in the last
    // place; in double it comes back exactly.
    const float oddRad = 100.000046f;
    const Case cases[] = {{1654.0f, 1111.0f, 120.0f},
                          {0.1f, 1000.3f, 282.0f},
                          {37.25f, 2.0f, oddRad},
                          {1439.7f, 0.0f, 135.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.EllipseRad);
        TeamCircle box{c.left, c.top, c.EllipseRad};
        const double d = static_cast<double>(c.EllipseRad) * 0.125;
        EnlargeToken(box, c.EllipseRad);
        EXPECT_EQ(box.left, static_cast<float>(c.left - d));
        EXPECT_EQ(box.top, static_cast<float>(c.top - d));
        const float big = c.EllipseRad * 1.25f;
        EXPECT_EQ(box.diameter, big);
        const float movedLeft = box.left;
        const float movedTop = box.top;
        ShrinkToken(box, c.EllipseRad);
        EXPECT_EQ(box.left, static_cast<float>(movedLeft + d));
        EXPECT_EQ(box.top, static_cast<float>(movedTop + d));
        EXPECT_EQ(box.diameter, static_cast<float>(static_cast<double>(big) * 0.8));
    }
    ASSERT_NE(static_cast<float>(static_cast<double>(oddRad * 1.25f) * 0.8), oddRad * 1.25f * 0.8f);
    TeamCircle box{10.0f, 10.0f, oddRad};
    EnlargeToken(box, oddRad);
    ShrinkToken(box, oddRad);
    EXPECT_EQ(box.diameter, oddRad);
}

// The start of a move: the leader mark from the scores before it, -1 only for a lone leader.
TEST(MovesTest, LeaderMarkAtTheStart) {
    struct Case {
        const char* what;
        std::array<int, 4> points;  // slots 0 to 3; 0: not in the game
        int mover;
        int leaderMark;
    };
    const Case cases[] = {
        {"alone in the game", {3, 0, 0, 0}, 0, -1}, {"all on point 1", {1, 1, 1, 0}, 1, 1},
        {"lone leader", {2, 5, 4, 0}, 1, -1},       {"sharing the lead", {5, 2, 5, 0}, 2, 5},
        {"behind the leader", {5, 2, 4, 5}, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Track track = Track::Packaged(1);
        for (int t = 0; t < 4; ++t) {
            if (c.points[static_cast<std::size_t>(t)] > 0)
                track.Rest(t, c.points[static_cast<std::size_t>(t)]);
        }
        BeginMove(track.state, c.mover, 0, kTicks);
        EXPECT_EQ(track.Moves(c.mover).leaderMark, c.leaderMark);
    }
}

}  // namespace
}  // namespace pelunda
