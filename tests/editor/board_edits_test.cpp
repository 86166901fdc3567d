// The edits of a board's points, each against the board it leaves: the points' centres in
// order, the bomb and shortcut marks, the point chosen after it, and a refusal where the rules
// forbid it.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/board_edits.h"

namespace pelunda {
namespace {

// Points at x = 100, 200, ... on one line, y = 50.
EditorBoard Line(int n, std::set<int> bombs = {}, std::set<int> shortcuts = {}) {
    EditorBoard board;
    // Points are numbered from 1, so point 3 stands at x = 300 and can be recognised by its x
    // after an edit. With n = 0 the loop adds nothing and the board has no points.
    for (int p = 1; p <= n; ++p)
        board.points.push_back(EditorPoint{QPointF(100.0 * p, 50), QStringLiteral("111")});
    // The marks are point numbers, not indexes, and are stored without checking them against n;
    // the rows must pass sensible ones.
    board.bombs = std::move(bombs);
    board.shortcuts = std::move(shortcuts);
    board.diameter = 40;
    return board;
}

// Reduces a board to the x of its points in path order, which shows a lost, added or reordered
// point at once. The y is left out, so a wrong y would not be noticed through it.
std::vector<double> Xs(const EditorBoard& board) {
    std::vector<double> xs;
    for (const EditorPoint& point : board.points)
        xs.push_back(point.centre.x());
    return xs;
}

// One row of the table: a board, the edit run on it, and the state expected afterwards. The rows
// fill it by position, so reordering the fields means reordering the values in each row.
struct EditCase {
    const char* what;
    EditorBoard board;
    // Wrapped in a lambda so that edits with different arguments fit one type; the board arrives
    // const and the edit returns its result in the outcome.
    std::function<EditOutcome(const EditorBoard&)> edit;
    std::vector<double> xs;  // the points' x after the edit, in path order
    std::set<int> bombs;
    std::set<int> shortcuts;
    // Numbered from 1 like the marks; 0 means that no point is chosen.
    int selected;
    // True when the outcome must carry a refusal text. An edit may also change nothing without
    // being refused, as inserting after the finish does.
    bool refused;
};

// Passed to InsertAfter alone. The point inserted before the start lands at x = 0, the picture's
// left edge.
const QSize kPicture(2400, 400);

// After the edit each row gives the x values, bombs, shortcuts, chosen point and refusal. A
// refused row repeats its starting points and marks, since a refusal must leave the board alone.
std::vector<EditCase> Cases() {
    return {
        {"place the first point",
         Line(0),
         [](auto& b) {
             // The first point placed becomes point 1 and is chosen.
             return PlacePoint(b, {30, 40});
         },
         {30},
         {},
         {},
         1,
         false},
        {"place after the last",
         Line(3, {2}),
         [](auto& b) {
             // The new point goes to the end of the path as number 4, so the bomb on 2 keeps its
             // number.
             return PlacePoint(b, {900, 50});
         },
         {100, 200, 300, 900},
         {2},
         {},
         4,
         false},
        {"no 22nd point",
         Line(21),
         [](auto& b) {
             // The board already has 21 points, so the edit is refused and leaves none chosen.
             return PlacePoint(b, {5, 5});
         },
         Xs(Line(21)),
         {},
         {},
         0,
         true},
        {"delete a middle point: marks after it move down",
         Line(7, {5}, {1}),
         [](auto& b) { return DeletePoint(b, 3); },
         {100, 200, 400, 500, 600, 700},
         {4},
         {1},
         3,
         false},
        {"delete the bomb point",
         Line(6, {3}),
         [](auto& b) { return DeletePoint(b, 3); },
         {100, 200, 400, 500, 600},
         {},
         {},
         3,
         false},
        {"delete the last point chooses the new last",
         Line(3),
         [](auto& b) { return DeletePoint(b, 3); },
         {100, 200},
         {},
         {},
         2,
         false},
        {"insert after 2: halfway, marks after move up",
         Line(6, {4}, {1}),
         [](auto& b) { return InsertAfter(b, 2, kPicture); },
         {100, 200, 250, 300, 400, 500, 600},
         {5},
         {1},
         3,
         false},
        {"insert before the start: one step further back",
         Line(4, {2}, {}),
         [](auto& b) { return InsertAfter(b, 0, kPicture); },
         {0, 100, 200, 300, 400},
         {3},
         {},
         1,
         false},
        {"nothing to insert after the finish",
         Line(4),
         [](auto& b) { return InsertAfter(b, 4, kPicture); },
         {100, 200, 300, 400},
         {},
         {},
         4,
         false},
        {"a bomb, and a second one beside it",
         Line(6, {3}),
         [](auto& b) { return ToggleBomb(b, 4); },
         Xs(Line(6)),
         {3, 4},
         {},
         4,
         false},
        {"the bomb taken off",
         Line(6, {3}),
         [](auto& b) { return ToggleBomb(b, 3); },
         Xs(Line(6)),
         {},
         {},
         3,
         false},
        {"a bomb replaces the shortcut on its point",
         Line(6, {}, {2}),
         [](auto& b) { return ToggleBomb(b, 2); },
         Xs(Line(6)),
         {2},
         {},
         2,
         false},
        {"no bomb on the start",
         Line(6),
         [](auto& b) { return ToggleBomb(b, 1); },
         Xs(Line(6)),
         {},
         {},
         1,
         true},
        {"no bomb on the finish",
         Line(6),
         [](auto& b) { return ToggleBomb(b, 6); },
         Xs(Line(6)),
         {},
         {},
         6,
         true},
        {"a shortcut from N - 4",
         Line(6),
         [](auto& b) { return ToggleShortcut(b, 2); },
         Xs(Line(6)),
         {},
         {2},
         2,
         false},
        {"no shortcut past the finish",
         Line(6),
         [](auto& b) { return ToggleShortcut(b, 3); },
         Xs(Line(6)),
         {},
         {},
         3,
         true},
        {"a shortcut replaces the bomb on its point",
         Line(6, {2}),
         [](auto& b) { return ToggleShortcut(b, 2); },
         Xs(Line(6)),
         {},
         {2},
         2,
         false},
        {"move one point",
         Line(3),
         [](auto& b) {
             // The pair is an offset, not a position: 200 - 7 = 193. The y moves by 3 as well,
             // which the x values do not show.
             return MovePoint(b, 2, {-7, 3});
         },
         {100, 193, 300},
         {},
         {},
         2,
         false},
        {"move the whole path (every point chosen)",
         Line(3, {2}),
         [](auto& b) {
             // The number after the set is the point that stays chosen.
             return MovePoints(b, {1, 2, 3}, 1, {10, 0});
         },
         {110, 210, 310},
         {2},
         {},
         1,
         false},
        {"move several points together, the others stay",
         Line(5, {2}),
         [](auto& b) {
             // Points 2 and 4 go from 200 to 180 and from 400 to 380. The bomb stays on 2 because
             // marks belong to point numbers, not to places.
             return MovePoints(b, {2, 4}, 4, {-20, 0});
         },
         {100, 180, 300, 380, 500},
         {2},
         {},
         4,
         false},
        {"move chosen points: ones not on the board are left out",
         Line(3),
         [](auto& b) {
             // Numbers run from 1 to 3 here, so 0 and 9 are passed over without a refusal and only
             // point 3 moves, from 300 to 305.
             return MovePoints(b, {0, 3, 9}, 3, {5, 0});
         },
         {100, 200, 305},
         {},
         {},
         3,
         false},
        {"move chosen points: none chosen changes nothing",
         Line(3),
         [](auto& b) {
             // An empty set is not refused, yet must not name an undo step either, because the
             // board stays equal to the one passed in.
             return MovePoints(b, {}, 0, {5, 0});
         },
         {100, 200, 300},
         {},
         {},
         0,
         false},
        {"reverse: the finish starts, marks follow their points",
         Line(8, {3}, {1, 4}),
         [](auto& b) { return Reverse(b, 2); },
         {800, 700, 600, 500, 400, 300, 200, 100},
         {6},
         {1, 4},
         7,
         false},
    };
}

TEST(BoardEditsTest, EachEditLeavesItsBoard) {
    for (const EditCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // The edit's result is a separate board, so c.board is still the starting one when the two
        // are compared at the end.
        const EditOutcome out = c.edit(c.board);
        EXPECT_EQ(Xs(out.board), c.xs);
        // Marks are renumbered with their points. In the reversed row of 8 points the bomb on 3
        // ends up on 8 + 1 - 3 = 6.
        EXPECT_EQ(out.board.bombs, c.bombs);
        // A shortcut joins its point to the one four further on, so reversing makes its far end
        // the start. With 8 points, 1 to 5 becomes 4 to 8, and 4 to 8 becomes 1 to 5: the set {1,
        // 4} stays the same.
        EXPECT_EQ(out.board.shortcuts, c.shortcuts);
        EXPECT_EQ(out.selected, c.selected);
        // Only the presence of a refusal is checked; its wording is printed when the check fails.
        EXPECT_EQ(!out.refusal.isEmpty(), c.refused) << out.refusal.toStdString();
        // An edit that changes the board names its undo step; one that does not, none.
        EXPECT_EQ(out.what.isEmpty(), out.board == c.board) << out.what.toStdString();
    }
}

// Reversed twice is the board itself; the y of every point goes with it.
TEST(BoardEditsTest, ReversedTwiceIsTheSameBoard) {
    // With 9 points the bombs 4 and 6 change places, and so do the shortcuts: 1 to 5 becomes 5 to
    // 9, and the other way round.
    EditorBoard board = Line(9, {4, 6}, {1, 5});
    // Index 2 is point 3. Its y differs from the common 50, so a reversal that moved only the x
    // values would be caught.
    board.points[2].centre.setY(333);
    const EditOutcome once = Reverse(board, 3);
    // Point 3 of 9 becomes point 9 + 1 - 3 = 7, at index 6, with both coordinates kept.
    EXPECT_EQ(once.board.points[6].centre, QPointF(300, 333));
    EXPECT_EQ(Reverse(once.board, once.selected).board, board);
    // The chosen point goes along with its place on the path: 3 becomes 7 and then 3 again.
    EXPECT_EQ(Reverse(once.board, once.selected).selected, 3);
}

// The word takes the singular form when the number ends in 1 but not in 11: 21 and 31 do, while 11
// and 111 take the plural. Looking at the last digit alone would get those two wrong.
TEST(BoardEditsTest, PointsAfterMoreThan) {
    const struct {
        int n;
        const char* words;
    } cases[] = {{1, "точки"},  {2, "точек"},  {5, "точек"},  {11, "точек"},
                 {20, "точек"}, {21, "точки"}, {31, "точки"}, {111, "точек"}};
    for (const auto& c : cases)
        EXPECT_EQ(PointsAfterMoreThan(c.n), QString::fromUtf8(c.words)) << c.n;
}

}  // namespace
}  // namespace pelunda
