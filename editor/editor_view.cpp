// The editor window's canvas: placing, choosing and dragging points, the nudges of the chosen
// points and of the whole path, and the zoom of the view.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "editor/board_canvas.h"
#include "editor/editor_window.h"

namespace pelunda {
namespace {

// Both factors scale a unit step in picture coordinates, so the zoom does not change how far a
// nudge goes: a left step of (-1, 0) moves the chosen points by 1 and the whole path by 10.
constexpr int kNudgePixels = 1;
constexpr int kMoveAllPixels = 10;

// The merge key of a nudge of several points: one bit for each point.
int KeyOf(const std::set<int>& points) {
    int key = 0;
    for (int p : points)
        key |= 1 << (p - 1);
    return key;
}

}  // namespace

// A drag runs from press to release: the press keeps the board in dragBefore_, each move is worked
// out from that copy, and the release turns the whole drag into one undo step.
void EditorWindow::ConnectCanvas() {
    connect(canvas_, &BoardCanvas::EmptyClicked, this, [this](QPointF at) {
        if (!document_.picture.isNull())
            Apply(PlacePoint(document_.board, at));
    });
    connect(canvas_, &BoardCanvas::PointPressed, this, [this](int p) {
        // A press on one of several chosen points drags them all; on another, that one alone.
        if (chosen_.count(p) == 0)
            Select(p);
        // When p was already among several chosen points, Select did not run, so the selection is
        // moved to p here without losing the others.
        selected_ = p;
        dragBefore_ = document_.board;
        Refresh();
    });
    // A click without a drag on one of several chosen points chooses it alone.
    connect(canvas_, &BoardCanvas::PointClicked, this, [this](int p) {
        // A click moved nothing, so the copy taken at the press is let go and no edit is made.
        dragBefore_.reset();
        if (chosen_.size() > 1)
            Select(p);
    });
    // Toggling works on a copy, and Choose then settles the selection: with 2, 5 and 7 chosen and
    // 5 selected, toggling 5 leaves 2 and 7 chosen and 2 selected.
    connect(canvas_, &BoardCanvas::PointToggled, this, [this](int p) {
        std::set<int> points = chosen_;
        if (points.erase(p) == 0)
            points.insert(p);
        else if (p == selected_)
            selected_ = 0;
        Choose(points);
    });
    connect(canvas_, &BoardCanvas::AreaChosen, this, &EditorWindow::ChooseArea);
    connect(canvas_, &BoardCanvas::PointDragged, this, &EditorWindow::DragChosen);
    connect(canvas_, &BoardCanvas::DragFinished, this, [this](int p) {
        if (!dragBefore_)
            return;
        // The order matters: the dragged board is captured first, then the board before the drag
        // is put back, because Edit takes the current document as the state that undo returns to.
        EditState after = State();
        document_.board = *dragBefore_;
        dragBefore_.reset();
        const QString what = chosen_.size() > 1
                                 ? QStringLiteral("Сдвинуть точки (%1)").arg(chosen_.size())
                                 : QStringLiteral("Сдвинуть точку %1").arg(p);
        Edit(what, after, p);
    });
}

void EditorWindow::DragChosen(int point, QPointF at) {
    if (!dragBefore_ || point > dragBefore_->PointCount())
        return;
    // Measured from the board before the drag, not from the last mouse move, so rounding and
    // clamping never add up. A point that began at (100, 50) and is now held at (130, 40) gives
    // (30, -10).
    const QPointF by = at - dragBefore_->points[std::size_t(point - 1)].centre;
    std::set<int> moved = chosen_;
    moved.insert(point);
    document_.board = MovePoints(*dragBefore_, moved, point, by).board;
    // Every moved point stays on the picture, as the dragged one does.
    const QSizeF size = document_.picture.size();
    // Each point is clamped on its own, so a group pressed against an edge closes up: x values of
    // 750 and 830 on a picture 800 wide become 750 and 800. Dragging back restores the spacing, as
    // the next move starts again from dragBefore_.
    for (int p : moved) {
        QPointF& centre = document_.board.points[std::size_t(p - 1)].centre;
        centre = QPointF(std::clamp(centre.x(), 0.0, size.width()),
                         std::clamp(centre.y(), 0.0, size.height()));
    }
    Refresh();
}

// The area adds to the points already chosen and takes none away.
void EditorWindow::ChooseArea(const QRectF& area) {
    std::set<int> points = chosen_;
    for (int p = 1; p <= document_.board.PointCount(); ++p) {
        if (area.contains(document_.board.points[std::size_t(p - 1)].centre))
            points.insert(p);
    }
    Choose(points);
}

void EditorWindow::NudgeChosen(QPointF step) {
    // The two cases use different merge kinds because their keys can coincide: points 1 and 2
    // together give key 3, the same number as point 3 alone.
    if (chosen_.size() > 1) {
        Apply(MovePoints(document_.board, chosen_, selected_, step * kNudgePixels),
              MergeKind::kNudgeSeveral, KeyOf(chosen_));
        return;
    }
    Apply(MovePoint(document_.board, selected_, step * kNudgePixels), MergeKind::kNudge, selected_);
}

void EditorWindow::BuildMoveItems(QMenu* edit) {
    edit->addSeparator();
    const auto add = [this, edit](const QString& text, const QKeySequence& keys, auto slot) {
        connect(edit->addAction(text, keys), &QAction::triggered, this, slot);
    };
    // The y axis points down the picture, so up is -1.
    const struct {
        const char* where;
        Qt::Key key;
        QPoint step;
    } arrows[] = {{"влево", Qt::Key_Left, {-1, 0}},
                  {"вправо", Qt::Key_Right, {1, 0}},
                  {"вверх", Qt::Key_Up, {0, -1}},
                  {"вниз", Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        const QString where = QString::fromUtf8(arrow.where);
        const QPointF step(arrow.step);
        // The step is captured by value, since the table and the loop variables are gone by the
        // time the action fires.
        add(QStringLiteral("Сдвинуть выбранные точки ") + where, QKeySequence(Qt::ALT | arrow.key),
            [this, step] { NudgeChosen(step); });
        add(QStringLiteral("Сдвинуть весь путь ") + where,
            QKeySequence(Qt::ALT | Qt::SHIFT | arrow.key), [this, step] {
                Apply(MoveAll(document_.board, selected_, step * kMoveAllPixels),
                      MergeKind::kMoveAll);
            });
    }
}

void EditorWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
    const auto add = [this, view](const QString& text, QList<QKeySequence> keys, auto slot) {
        QAction* action = view->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    // Ctrl+= is there as well because on many keyboards plus shares a key with the equals sign and
    // would need Shift.
    add(QStringLiteral("Крупнее"),
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))},
        [this] { canvas_->ZoomIn(); });
    add(QStringLiteral("Мельче"), {QKeySequence(QStringLiteral("Ctrl+-"))},
        [this] { canvas_->ZoomOut(); });
    add(QStringLiteral("Вся картинка"), {QKeySequence(QStringLiteral("Ctrl+0"))},
        [this] { canvas_->Fit(); });
    view->addSeparator();
    // What the mouse does with the view, for the teacher who looks for it here.
    QAction* hint = view->addAction(QStringLiteral(
        "Колесо с Ctrl: крупнее и мельче; колесо, средняя кнопка или пробел с мышью: сдвиг"));
    // Disabled, the item serves as a line of text that cannot be triggered.
    hint->setEnabled(false);
}

}  // namespace pelunda
