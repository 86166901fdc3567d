#pragma once
// The edits of a board's points as plain functions: each takes the board and the chosen point
// and gives the board after the edit, the point chosen then and the name of the undo step, or
// the reason why the edit cannot be made. The window turns an outcome into one undo step.

#include <QPointF>
#include <QSize>
#include <QString>
#include <set>

#include "editor/editor_board.h"

namespace pelunda {

struct EditOutcome {
    EditorBoard board;
    int selected = 0;  // the point chosen after the edit; 0 for none
    QString what;      // the undo step's name; empty when the board is unchanged
    QString refusal;   // shown to the teacher when the edit is not possible
};

// A new last point at a picture position.
EditOutcome PlacePoint(const EditorBoard& board, QPointF at);
// Removes point p.
EditOutcome DeletePoint(const EditorBoard& board, int point);
// Removes every point of `which` at once; the point after the first removed one is chosen then.
EditOutcome DeletePoints(const EditorBoard& board, const std::set<int>& which);
// A point halfway between p and p + 1; before point 1 (p = 0) one step ahead of it, away from
// point 2, so that the new start lies where the path would go on.
EditOutcome InsertAfter(const EditorBoard& board, int point, QSize picture);
// The bomb mark on p set or taken off; a board may have several bombs.
EditOutcome ToggleBomb(const EditorBoard& board, int point);
// The shortcut p -> p + 4 set or taken off.
EditOutcome ToggleShortcut(const EditorBoard& board, int point);
// Point p moved by `by` picture pixels.
EditOutcome MovePoint(const EditorBoard& board, int point, QPointF by);
// The points of `which` moved by `by` together; the chosen point stays chosen.
EditOutcome MovePoints(const EditorBoard& board, const std::set<int>& which, int selected,
                       QPointF by);
// The chosen points (at least three) laid out at equal distances along the path as it is drawn
// from the first of them to the last: those two stay, the others slide along the line.
EditOutcome SpreadAlongPath(const EditorBoard& board, const std::set<int>& which, int selected);
// The board moved onto a picture of another size: every centre and the token's size scaled
// with it, so that the points lie where they lay on the old picture.
EditOutcome ScaleToPicture(const EditorBoard& board, QSize from, QSize to, int selected);
// The path run the other way: the finish becomes the start; bombs stay on their points, and a
// shortcut p -> p + 4 becomes the same pair of points run the other way.
EditOutcome Reverse(const EditorBoard& board, int selected);

// "точки" or "точек" as said after "больше n" ("больше 21 точки", "больше 20 точек").
QString PointsAfterMoreThan(int n);

}  // namespace pelunda
