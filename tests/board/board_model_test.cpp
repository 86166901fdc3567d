/*
 * Checks how a board's description text becomes the point records and move rows of a GameState.
 * The text, packaged or written out here, is split into lines and built with a given number of
 * ticks, and the tests read the result by point number through two small accessors. Boards 1 and 4
 * are compared with values worked out by hand, and each shipped board with its table. A six-point
 * board then covers the edge of the free moves, another tick count and the refusal of broken text.
 */
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board/board_set.h"
#include "board/description.h"
#include "engine/game_state.h"
#include "qstring_printer.h"
#include "shipped_boards.h"

namespace pelunda {
namespace {

using testing::ShippedBoard;
using testing::ShippedBoards;

// The increments written out for board 1 divide by 30, so they hold only while this comes to 30.
const int kTicks = TicksPerStep(kTeamTimerIntervalMs);

GameState BuiltFromPackagedSet(int boardNumber) {
    GameState state;
    // A missing text is reported and replaced by an empty one, so the build still runs instead of
    // reading an empty optional. The checks are EXPECT because gtest's ASSERT cannot be used in a
    // function that returns a value; callers assert the sizes before they index.
    const std::optional<QString> text = BoardSet().ReadDescription(boardNumber);
    EXPECT_TRUE(text.has_value()) << "board " << boardNumber;
    EXPECT_TRUE(BuildBoardModel(SplitDescription(text.value_or(QString())), kTicks, state))
        << "board " << boardNumber;
    return state;
}

// Points are numbered from 1 and stored from 0. at throws for a number out of range, 0 included,
// since 0 - 1 becomes a huge size_t. The reference points into state, so the caller must keep the
// state in a variable of its own.
const PointRecord& Point(const GameState& state, int p) {
    return state.Points.at(static_cast<std::size_t>(p - 1));
}

// Index m - 1 of a row tells whether move m is allowed.
const MoveFlags& Row(const GameState& state, int p) {
    return state.PossibleMoves.at(static_cast<std::size_t>(p - 1));
}

// Board 1: the count, the token diameter and the records that carry a jump.
TEST(BoardModelTest, Board1CountsDiameterAndRecordSizes) {
    const GameState state = BuiltFromPackagedSet(1);
    EXPECT_EQ(state.PointsAmount, 21);
    EXPECT_EQ(state.EllipseRad, 120.0f);
    ASSERT_EQ(state.Points.size(), 21u);
    ASSERT_EQ(state.PossibleMoves.size(), 21u);
    for (int p = 1; p <= 21; ++p) {
        // Points 2 and 16 are shortcuts and 11 is a bomb; a record with a jump counts 7 fields,
        // one without 5.
        const bool jumps = p == 2 || p == 11 || p == 16;
        EXPECT_EQ(Point(state, p).fieldCount, jumps ? 7 : 5) << "point " << p;
        EXPECT_EQ(Point(state, p).occupants, 0.0f) << "point " << p;
    }
}

// Increments are the double quotient rounded once to float, for steps and for jumps.
TEST(BoardModelTest, Board1IncrementsAreExact) {
    const GameState state = BuiltFromPackagedSet(1);
    ASSERT_EQ(state.Points.size(), 21u);
    // Compared without tolerance: a quotient computed in float, or rounded twice, could differ in
    // the last bit.
    EXPECT_EQ(Point(state, 1).stepX, static_cast<float>(-274.0 / 30.0));
    EXPECT_EQ(Point(state, 1).stepY, static_cast<float>(-115.0 / 30.0));
    EXPECT_EQ(Point(state, 2).jumpX, static_cast<float>(58.0 / 30.0));  // shortcut to point 6
    EXPECT_EQ(Point(state, 2).jumpY, static_cast<float>(-263.0 / 30.0));
    EXPECT_EQ(Point(state, 11).jumpX, static_cast<float>(217.0 / 30.0));  // bomb, back to 1
    EXPECT_EQ(Point(state, 11).jumpY, static_cast<float>(1001.0 / 30.0));
    EXPECT_EQ(Point(state, 21).stepX, 0.0f);
    EXPECT_EQ(Point(state, 21).stepY, 0.0f);
}

// Moves 1 to 3 are free up to point N - 3; only points N - 2 and N - 1 read their flags.
TEST(BoardModelTest, Board1AllowedMoves) {
    const GameState state = BuiltFromPackagedSet(1);
    ASSERT_EQ(state.PossibleMoves.size(), 21u);
    const MoveFlags free = {true, true, true, false};
    const MoveFlags shortcut = {true, true, true, true};
    const MoveFlags none = {false, false, false, false};
    // Entry p - 1 belongs to point p. With N = 21 the free moves end at point 18; at 19 and 20 the
    // flags leave out the moves that would pass the finish, such as 19 + 3 = 22.
    const MoveFlags expected[21] = {free,
                                    shortcut,
                                    free,
                                    free,
                                    free,
                                    free,
                                    free,
                                    free,
                                    free,
                                    free,
                                    none,
                                    free,
                                    free,
                                    free,
                                    free,
                                    shortcut,
                                    free,
                                    free,
                                    {true, true, false, false},
                                    {true, false, false, false},
                                    none};
    for (int p = 1; p <= 21; ++p) {
        EXPECT_EQ(Row(state, p), expected[p - 1]) << "point " << p;
    }
}

// Board 4, point 10 ("0111"): all four moves, and thirty jump ticks carry a token to point 14.
TEST(BoardModelTest, Board4ShortcutFromPoint10LeadsToPoint14) {
    const GameState state = BuiltFromPackagedSet(4);
    ASSERT_EQ(state.Points.size(), 16u);
    // The first flag is 0, yet move 1 is allowed: with N = 16, point 10 lies before N - 3 = 13, so
    // the fourth flag alone counts.
    EXPECT_EQ(Row(state, 10), (MoveFlags{true, true, true, true}));
    EXPECT_EQ(Point(state, 10).fieldCount, 7);
    float x = Point(state, 10).x;
    float y = Point(state, 10).y;
    for (int tick = 0; tick < kTicks; ++tick) {
        x += Point(state, 10).jumpX;
        y += Point(state, 10).jumpY;
    }
    // Each addition rounds to float, so the sum may miss the target by a little; hence a tolerance
    // here, where the increments themselves are compared exactly.
    EXPECT_NEAR(x, Point(state, 14).x, 1e-3);
    EXPECT_NEAR(y, Point(state, 14).y, 1e-3);
}

// Every shipped board against its table: positions, step and jump targets, record sizes, and
// rows without a move exactly on the bombs and the finish.
TEST(BoardModelTest, ShippedBoardsMatchTheirTables) {
    for (const ShippedBoard& board : ShippedBoards()) {
        SCOPED_TRACE("board " + std::to_string(board.number));
        const GameState state = BuiltFromPackagedSet(board.number);
        const int n = static_cast<int>(board.points.size());
        ASSERT_EQ(state.PointsAmount, n);
        ASSERT_EQ(state.Points.size(), board.points.size());
        EXPECT_EQ(state.EllipseRad, static_cast<float>(board.diameter));
        for (int p = 1; p <= n; ++p) {
            SCOPED_TRACE("point " + std::to_string(p));
            const PointRecord& record = Point(state, p);
            const QString flags = QString::fromLatin1(board.points[p - 1].flags);
            const bool bomb = flags == "0000";
            const bool shortcut = flags.endsWith(u'1');
            EXPECT_EQ(record.x, static_cast<float>(board.points[p - 1].x));
            EXPECT_EQ(record.y, static_cast<float>(board.points[p - 1].y));
            EXPECT_EQ(record.occupants, 0.0f);
            EXPECT_EQ(record.fieldCount, bomb || shortcut ? 7 : 5);
            const MoveFlags& row = Row(state, p);
            const bool anyMove = row[0] || row[1] || row[2] || row[3];
            // A bomb offers no choice of move; its record holds the jump back instead.
            EXPECT_EQ(anyMove, !bomb && p != n);
            EXPECT_EQ(row[3], shortcut);
            if (p < n) {
                const PointRecord& next = Point(state, p + 1);
                EXPECT_EQ(record.stepX,
                          static_cast<float>((double(next.x) - record.x) / double(kTicks)));
                EXPECT_EQ(record.stepY,
                          static_cast<float>((double(next.y) - record.y) / double(kTicks)));
            }
            if (bomb || shortcut) {
                // One pair of jump increments serves both kinds: back to point 1 for a bomb, four
                // points on for a shortcut.
                const PointRecord& target = Point(state, bomb ? 1 : p + 4);
                EXPECT_EQ(record.jumpX,
                          static_cast<float>((double(target.x) - record.x) / double(kTicks)));
                EXPECT_EQ(record.jumpY,
                          static_cast<float>((double(target.y) - record.y) / double(kTicks)));
            }
        }
    }
}

// A six-point board on which point N - 3 and point N - 2 hold the same flags "0100".
QStringList SixPointLines() {
    // Twenty-one lines in all. Counted from 0, the coordinates of point p stand at 2p + 1 and 2p +
    // 2, and its flags at 15 + p.
    return SplitDescription(QStringLiteral(
        "6\r\n40\r\n\r\n0\r\n0\r\n7\r\n-3\r\n7\r\n100\r\n1\r\n1\r\n1000\r\n1\r\n1000\r\n5\r\n"
        "\r\n1111\r\n1110\r\n0100\r\n0100\r\n1000"));
}

// The free moves stop exactly after point N - 3: from point N - 2 on, only set flags count.
TEST(BoardModelTest, FreeMovesEndAtPointNMinus3) {
    GameState state;
    ASSERT_TRUE(BuildBoardModel(SixPointLines(), kTicks, state));
    // With N = 6, point 3 is N - 3 and gets moves 1 to 3 despite 0100; point 4 with the same flags
    // gets move 2 alone.
    EXPECT_EQ(Row(state, 3), (MoveFlags{true, true, true, false}));
    EXPECT_EQ(Row(state, 4), (MoveFlags{false, true, false, false}));
    EXPECT_EQ(Row(state, 5), (MoveFlags{true, false, false, false}));
    EXPECT_EQ(Row(state, 6), (MoveFlags{false, false, false, false}));
    EXPECT_EQ(Row(state, 1), (MoveFlags{true, true, true, true}));
}

// The ticks of a step are the caller's: a different count divides every increment by it.
TEST(BoardModelTest, IncrementsDivideByTheGivenTicks) {
    GameState state;
    ASSERT_TRUE(BuildBoardModel(SixPointLines(), 7, state));
    EXPECT_EQ(Point(state, 1).stepX, 1.0f);                              // 7 / 7
    EXPECT_EQ(Point(state, 2).stepY, static_cast<float>(103.0 / 7.0));   // 100 - -3
    EXPECT_EQ(Point(state, 4).stepX, static_cast<float>(999.0 / 7.0));   // 1000 - 1
    EXPECT_EQ(Point(state, 5).stepY, static_cast<float>(4.0 / 7.0));     // 5 - 1
    EXPECT_EQ(Point(state, 1).jumpX, static_cast<float>(1000.0 / 7.0));  // to point 5
    EXPECT_EQ(Point(state, 1).jumpY, static_cast<float>(1.0 / 7.0));
    EXPECT_EQ(Point(state, 6).stepX, 0.0f);
}

// A description that is cut short or has a non-integer where one is needed builds nothing and
// leaves the board of the state as it was.
TEST(BoardModelTest, RefusedDescriptionLeavesTheStateUntouched) {
    struct Broken {
        const char* name;
        // Index into the list from 0: 7 is x of point 3, 14 is y of point 6, and 19 is the flags
        // of point 4, where 1001 asks for a move to 4 + 4 = 8.
        int line;  // -1: cut off the last line instead
        const char* content;
    };
    const Broken cases[] = {
        {"last flag line missing", -1, ""},
        {"point count not a number", 0, "six"},
        {"diameter not a number", 1, "4O"},
        {"x of point 3 not a number", 7, ""},
        {"y of the finish not a number", 14, "5 5"},
        {"point count above 21", 0, "22"},
        {"point count 0", 0, "0"},
        {"shortcut past the finish", 19, "1001"},
    };
    for (const Broken& broken : cases) {
        QStringList lines = SixPointLines();
        if (broken.line < 0) {
            lines.removeLast();
        } else {
            lines[broken.line] = QString::fromUtf8(broken.content);
        }
        GameState state;
        // Puts a recognisable board in place, so that a build that changes the state before it has
        // checked the whole text is caught. EllipseRad is not set here; 115 is what a new
        // GameState holds.
        state.PointsAmount = 3;
        state.Points.resize(3);
        state.Points[0].x = 12.0f;
        state.PossibleMoves.resize(3);
        EXPECT_FALSE(BuildBoardModel(lines, kTicks, state)) << broken.name;
        EXPECT_EQ(state.PointsAmount, 3) << broken.name;
        EXPECT_EQ(state.EllipseRad, 115.0f) << broken.name;
        ASSERT_EQ(state.Points.size(), 3u) << broken.name;
        EXPECT_EQ(state.Points[0].x, 12.0f) << broken.name;
        EXPECT_EQ(state.PossibleMoves.size(), 3u) << broken.name;
    }
}

}  // namespace
}  // namespace pelunda
