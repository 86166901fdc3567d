/*
 * Computes the board that results from an editing action, without touching the board passed in: a
 * function that makes an edit copies the board into an EditOutcome, changes the copy and names the
 * undo step. An edit that cannot be made goes through Unchanged, which carries the original board,
 * an empty step name and, where the user should be told why, a refusal text. Point numbers are
 * 1-based here while the vector is 0-based, so indexes are shifted by one. Renumbering of bomb and
 * shortcut marks is left to EditorBoard::Insert and Remove, except in Reverse, which rebuilds both
 * sets itself.
 */
#include "editor/board_edits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pelunda {
namespace {

// With no refusal text the caller gets a silent no-op: both strings are empty and the board equals
// its input.
EditOutcome Unchanged(const EditorBoard& board, int selected, const QString& refusal = {}) {
    return EditOutcome{board, selected, QString(), refusal};
}

bool Chosen(const EditorBoard& board, int point) {
    return point >= 1 && point <= board.PointCount();
}

// Subtracts one without a bounds check, so a number has to pass Chosen first; 0 would wrap to a
// huge index.
QPointF& Centre(EditorBoard& board, int point) {
    return board.points[static_cast<std::size_t>(point - 1)].centre;
}

// Only the centre is kept within the picture, edges included; the token square around it may still
// stick out. An empty picture size gives no bounds to clamp to, so the position passes through.
QPointF Inside(QPointF at, QSize picture) {
    if (picture.isEmpty())
        return at;
    return QPointF(std::clamp(at.x(), 0.0, double(picture.width())),
                   std::clamp(at.y(), 0.0, double(picture.height())));
}

}  // namespace

// The singular genitive goes with numbers ending in 1 but not in 11: 1, 21 and 101 give "точки",
// while 11 and 111 give "точек".
QString PointsAfterMoreThan(int n) {
    return n % 10 == 1 && n % 100 != 11 ? QCoreApplication::translate("BoardEdits", "точки")
                                        : QCoreApplication::translate("BoardEdits", "точек");
}

EditOutcome PlacePoint(const EditorBoard& board, QPointF at) {
    if (board.PointCount() >= kEditorMaxPoints) {
        return Unchanged(
            board, 0,
            QCoreApplication::translate("BoardEdits", "Больше %1 %2 на поле не бывает.")
                .arg(kEditorMaxPoints)
                .arg(PointsAfterMoreThan(kEditorMaxPoints)));
    }
    // The new point's number is the old count plus one, and the old count is also the 0-based
    // index that appends. With 4 points, Insert(4) makes point 5, which is then chosen.
    EditOutcome out{board, board.PointCount() + 1, QString(), QString()};
    out.board.Insert(board.PointCount(), at);
    out.what = QCoreApplication::translate("BoardEdits", "Поставить точку %1").arg(out.selected);
    return out;
}

EditOutcome DeletePoint(const EditorBoard& board, int point) {
    if (!Chosen(board, point))
        return Unchanged(board, 0);
    EditOutcome out{board, 0,
                    QCoreApplication::translate("BoardEdits", "Удалить точку %1").arg(point),
                    QString()};
    out.board.Remove(point);
    // Taken after the removal: the point that moved up into the freed number is chosen, or the new
    // last one if the last was deleted. Deleting 5 of 5 chooses 4; deleting the only point gives
    // 0, meaning none.
    out.selected = std::min(point, out.board.PointCount());
    return out;
}

EditOutcome DeletePoints(const EditorBoard& board, const std::set<int>& which) {
    // Numbers that are not on the board are dropped first, so the count in the step name and the
    // one-point case below rest on real points only.
    std::set<int> gone;
    for (int p : which) {
        if (Chosen(board, p))
            gone.insert(p);
    }
    if (gone.empty())
        return Unchanged(board, 0);
    if (gone.size() == 1)
        return DeletePoint(board, *gone.begin());
    EditOutcome out{
        board,
        0,
        QCoreApplication::translate("BoardEdits", "Удалить точки (%1)").arg(gone.size()),
        {}};
    // From the last, so that the numbers of the points still to go stay as they were.
    for (auto p = gone.rbegin(); p != gone.rend(); ++p)
        out.board.Remove(*p);
    // Removals behind the lowest deleted number do not move it, so that number now belongs to the
    // first survivor after it. Deleting {2, 4} of 5 leaves 3 points and chooses 2, which was point
    // 3.
    out.selected = std::min(*gone.begin(), out.board.PointCount());
    return out;
}

EditOutcome InsertAfter(const EditorBoard& board, int point, QSize picture) {
    const int n = board.PointCount();
    if (n >= kEditorMaxPoints) {
        return Unchanged(
            board, point,
            QCoreApplication::translate("BoardEdits", "Больше %1 %2 на поле не бывает.")
                .arg(kEditorMaxPoints)
                .arg(PointsAfterMoreThan(kEditorMaxPoints)));
    }
    // The last point has no successor to be halfway to, so point == n is turned down as well;
    // adding at the end is PlacePoint's work.
    if (point < 0 || point >= n || (point == 0 && n < 1))
        return Unchanged(board, point);
    EditOutcome out{board,
                    point + 1,
                    QCoreApplication::translate("BoardEdits", "Вставить точку %1").arg(point + 1),
                    {}};
    QPointF at;
    if (point == 0) {
        const QPointF first = board.points[0].centre;
        // The step repeats the distance between the first two points, on the other side of the
        // first. With centres (100, 100) and (160, 100) it is (-60, 0), so the new start lands at
        // (40, 100). A lone point gives no direction, so the step goes one and a half diameters to
        // the left.
        const QPointF away =
            n >= 2 ? first - board.points[1].centre : QPointF(-board.diameter * 1.5, 0);
        at = Inside(first + away, picture);
    } else {
        at = (board.points[std::size_t(point - 1)].centre +
              board.points[std::size_t(point)].centre) /
             2;
    }
    // Point p has index p - 1, so index p puts the new one right behind it, as number p + 1; for p
    // = 0 it becomes the new start.
    out.board.Insert(point, at);
    return out;
}

EditOutcome ToggleBomb(const EditorBoard& board, int point) {
    if (!Chosen(board, point))
        return Unchanged(board, point);
    EditOutcome out{board, point, QCoreApplication::translate("BoardEdits", "Бомба"), QString()};
    // Taking a mark off is tried before CanMarkBomb, so a bomb that has ended up where none may be
    // set can still be removed.
    if (board.bombs.count(point) != 0) {
        out.board.bombs.erase(point);
        out.what = QCoreApplication::translate("BoardEdits", "Убрать бомбу с точки %1").arg(point);
    } else if (board.CanMarkBomb(point)) {
        out.board.bombs.insert(point);
        // A point carries one mark at most, so the new bomb takes the shortcut's place within the
        // same undo step.
        out.board.shortcuts.erase(point);
        out.what = QCoreApplication::translate("BoardEdits", "Бомба на точке %1").arg(point);
    } else {
        return Unchanged(
            board, point,
            QCoreApplication::translate("BoardEdits",
                                        "Бомбой может быть любая точка, кроме старта и финиша."));
    }
    return out;
}

EditOutcome ToggleShortcut(const EditorBoard& board, int point) {
    if (!Chosen(board, point))
        return Unchanged(board, point);
    EditOutcome out{board, point, QString(), QString()};
    // As with bombs, removal comes before the check: a shortcut left too near the finish by
    // deleted points can be switched off though it could no longer be set.
    if (board.shortcuts.count(point) != 0) {
        out.board.shortcuts.erase(point);
        out.what =
            QCoreApplication::translate("BoardEdits", "Убрать короткий путь с точки %1").arg(point);
    } else if (board.CanMarkShortcut(point)) {
        out.board.shortcuts.insert(point);
        out.board.bombs.erase(point);
        out.what = QCoreApplication::translate("BoardEdits", "Короткий путь %1 → %2")
                       .arg(point)
                       .arg(point + 4);
    } else {
        return Unchanged(
            board, point,
            QCoreApplication::translate("BoardEdits",
                                        "Короткий путь ведёт на 4 точки вперёд: он возможен "
                                        "только с точек 1 .. N − 4."));
    }
    return out;
}

EditOutcome MovePoint(const EditorBoard& board, int point, QPointF by) {
    // A zero shift is turned away here so that it does not produce a named step that changes
    // nothing.
    if (!Chosen(board, point) || by.isNull())
        return Unchanged(board, point);
    EditOutcome out{board, point,
                    QCoreApplication::translate("BoardEdits", "Сдвинуть точку %1").arg(point),
                    QString()};
    Centre(out.board, point) += by;
    return out;
}

EditOutcome MovePoints(const EditorBoard& board, const std::set<int>& which, int selected,
                       QPointF by) {
    std::set<int> moved;
    for (int p : which) {
        if (Chosen(board, p))
            moved.insert(p);
    }
    if (moved.empty() || by.isNull())
        return Unchanged(board, selected);
    if (moved.size() == 1)
        return MovePoint(board, *moved.begin(), by);
    EditOutcome out{
        board,
        selected,
        QCoreApplication::translate("BoardEdits", "Сдвинуть точки (%1)").arg(moved.size()),
        {}};
    for (int p : moved)
        Centre(out.board, p) += by;
    return out;
}

// Measures the drawn line through every point from the first chosen to the last, then puts the
// inner chosen points at equal shares of its length. Points in between that are not chosen stay
// put but still shape the line. The set hands over its numbers in ascending order, which makes
// front() and back() the two ends.
EditOutcome SpreadAlongPath(const EditorBoard& board, const std::set<int>& which, int selected) {
    std::vector<int> spread;
    for (int p : which) {
        if (Chosen(board, p))
            spread.push_back(p);
    }
    if (spread.size() < 3) {
        return Unchanged(board, selected,
                         QCoreApplication::translate(
                             "BoardEdits",
                             "Выберите хотя бы три точки: первая и последняя из них останутся на "
                             "месте, остальные встанут между ними на равных расстояниях."));
    }
    // The line as drawn from the first chosen point to the last, and the length along it at
    // each of its corners.
    std::vector<QPointF> line;
    // Read from the input board, not from the copy, so that points already moved do not bend the
    // line for those that follow.
    for (int p = spread.front(); p <= spread.back(); ++p)
        line.push_back(board.points[std::size_t(p - 1)].centre);
    std::vector<double> along{0};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF d = line[i] - line[i - 1];
        along.push_back(along.back() + std::hypot(d.x(), d.y()));
    }
    const double length = along.back();
    EditOutcome out{
        board, selected, QCoreApplication::translate("BoardEdits", "Разложить точки по пути"), {}};
    std::size_t piece = 1;
    // For centres at x = 0, 10, 40, 60 on one row with points 1, 2 and 4 chosen, the length is 60
    // and point 2 belongs at 30. The search stops at the piece from 10 to 40, t is 20 / 30, and
    // point 2 lands on x = 30. The targets only grow with k, so piece never has to go back.
    for (std::size_t k = 1; k + 1 < spread.size(); ++k) {
        const double at = length * double(k) / double(spread.size() - 1);
        while (piece + 1 < line.size() && along[piece] < at)
            ++piece;
        const double span = along[piece] - along[piece - 1];
        // Points lying on top of each other make a piece of zero length; its start is used instead
        // of dividing by zero.
        const double t = span > 0 ? (at - along[piece - 1]) / span : 0;
        Centre(out.board, spread[k]) = line[piece - 1] + (line[piece] - line[piece - 1]) * t;
    }
    // Points that already lie evenly give no undo step.
    if (out.board == board)
        return Unchanged(board, selected);
    return out;
}

EditOutcome ScaleToPicture(const EditorBoard& board, QSize from, QSize to, int selected) {
    EditOutcome out{
        board, selected, QCoreApplication::translate("BoardEdits", "Заменить картинку"), {}};
    // The step name is kept even when nothing needs scaling, because the picture is still being
    // replaced and ReplacePicture uses that name for its undo step.
    if (from.isEmpty() || to.isEmpty() || from == to)
        return out;
    const double sx = double(to.width()) / from.width();
    const double sy = double(to.height()) / from.height();
    for (EditorPoint& point : out.board.points)
        point.centre = QPointF(point.centre.x() * sx, point.centre.y() * sy);
    // The token is round, so uneven scaling uses the geometric mean of both factors. From 800 ×
    // 600 to 1600 × 600 they are 2 and 1, and a diameter of 100 becomes 141. The clamp keeps the
    // result within the editor's limits.
    out.board.diameter = std::clamp(int(std::lround(board.diameter * std::sqrt(sx * sy))),
                                    kEditorMinDiameter, kEditorMaxDiameter);
    return out;
}

EditOutcome Reverse(const EditorBoard& board, int selected) {
    const int n = board.PointCount();
    if (n < 2)
        return Unchanged(board, selected);
    // Point p becomes n + 1 - p, so the same spot stays chosen; 0 stays 0.
    EditOutcome out{board, selected >= 1 ? n + 1 - selected : 0,
                    QCoreApplication::translate("BoardEdits", "Развернуть путь"), QString()};
    std::reverse(out.board.points.begin(), out.board.points.end());
    out.board.bombs.clear();
    for (int p : board.bombs)
        out.board.bombs.insert(n + 1 - p);
    out.board.shortcuts.clear();
    // The old far end p + 4 is now the earlier of the two and has to carry the mark. With 10
    // points, 2 → 6 turns into 9 and 5, so the shortcut is stored on 10 + 1 - 6 = 5 and leads to
    // 9.
    for (int p : board.shortcuts)
        out.board.shortcuts.insert(n + 1 - (p + 4));
    return out;
}

}  // namespace pelunda
