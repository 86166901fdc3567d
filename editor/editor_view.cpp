// The editor window's canvas: placing, choosing and dragging points, the nudges of the chosen
// points by the arrows, the menu on a point, and the zoom of the view.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

#include "editor/board_canvas.h"
#include "editor/editor_window.h"

namespace pelunda {
namespace {

// The merge key of a nudge of several points: one bit for each point.
int KeyOf(const std::set<int>& points) {
    int key = 0;
    for (int p : points)
        key |= 1 << (p - 1);
    return key;
}

}  // namespace

void EditorWindow::ConnectCanvas() {
    connect(canvas_, &BoardCanvas::EmptyClicked, this, [this](QPointF at) {
        if (!document_.picture.isNull())
            Apply(PlacePoint(document_.board, at));
    });
    connect(canvas_, &BoardCanvas::PointPressed, this, [this](int p) {
        // A press on one of several chosen points drags them all; on another, that one alone.
        if (chosen_.count(p) == 0)
            Select(p);
        selected_ = p;
        dragBefore_ = document_.board;
        Refresh();
    });
    // A click without a drag on one of several chosen points chooses it alone.
    connect(canvas_, &BoardCanvas::PointClicked, this, [this](int p) {
        dragBefore_.reset();
        if (chosen_.size() > 1)
            Select(p);
    });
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
        EditState after = State();
        document_.board = *dragBefore_;
        dragBefore_.reset();
        const QString what = chosen_.size() > 1 ? tr("Сдвинуть точки (%1)").arg(chosen_.size())
                                                : tr("Сдвинуть точку %1").arg(p);
        Edit(what, after, p);
    });
    connect(canvas_, &BoardCanvas::MenuAsked, this, &EditorWindow::ShowPointMenu);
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

void EditorWindow::ChooseArea(const QRectF& area, bool adding) {
    std::set<int> points = adding ? chosen_ : std::set<int>{};
    for (int p = 1; p <= document_.board.PointCount(); ++p) {
        if (area.contains(document_.board.points[std::size_t(p - 1)].centre))
            points.insert(p);
    }
    if (!adding)
        selected_ = 0;
    Choose(points);
}

void EditorWindow::NudgeChosen(QPointF step) {
    if (chosen_.empty()) {
        ShowStatus(tr("Сначала выберите точки: щелчком, рамкой или Ctrl+A."));
        return;
    }
    if (chosen_.size() > 1) {
        Apply(MovePoints(document_.board, chosen_, selected_, step), MergeKind::kNudgeSeveral,
              KeyOf(chosen_));
        return;
    }
    Apply(MovePoint(document_.board, selected_, step), MergeKind::kNudge, selected_);
}

void EditorWindow::BuildMoveItems(QMenu* edit) {
    edit->addSeparator();
    QMenu* move = edit->addMenu(tr("Сдвинуть выбранные точки"));
    // Each item's whole text, translated when the menu is built.
    const struct {
        const char* text;
        Qt::Key key;
        QPoint step;
    } arrows[] = {{QT_TR_NOOP("Влево"), Qt::Key_Left, {-1, 0}},
                  {QT_TR_NOOP("Вправо"), Qt::Key_Right, {1, 0}},
                  {QT_TR_NOOP("Вверх"), Qt::Key_Up, {0, -1}},
                  {QT_TR_NOOP("Вниз"), Qt::Key_Down, {0, 1}}};
    // An arrow moves the chosen points by one pixel of the screen at the zoom shown, so that
    // every press shows; with Shift by ten, with Alt by one pixel of the picture.
    const struct {
        const char* how;
        Qt::KeyboardModifiers modifiers;
        double screenPixels;  // 0: one picture pixel
    } steps[] = {{QT_TR_NOOP("%1 на пиксель экрана"), Qt::NoModifier, 1},
                 {QT_TR_NOOP("%1 на 10 пикселей экрана"), Qt::ShiftModifier, 10},
                 {QT_TR_NOOP("%1 на пиксель картинки"), Qt::AltModifier, 0}};
    for (const auto& step : steps) {
        for (const auto& arrow : arrows) {
            QAction* action = move->addAction(tr(step.how).arg(tr(arrow.text)));
            action->setShortcut(QKeySequence(step.modifiers | arrow.key));
            // The name box's cursor and the slider keep their arrows.
            action->setShortcutContext(Qt::WidgetShortcut);
            canvas_->addAction(action);
            const QPointF direction(arrow.step);
            const double pixels = step.screenPixels;
            connect(action, &QAction::triggered, this, [this, direction, pixels] {
                const double picturePixels =
                    pixels > 0 ? pixels / std::max(canvas_->ShownScale(), 1e-9) : 1.0;
                NudgeChosen(direction * picturePixels);
            });
        }
    }
}

void EditorWindow::ShowPointMenu(int point, QPoint at) {
    if (point != 0 && chosen_.count(point) == 0)
        Select(point);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Point_Menu"));
    const EditorBoard& board = document_.board;
    const auto add = [&menu](const QString& text, bool enabled, auto slot) {
        QAction* action = menu.addAction(text);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, &menu, slot);
    };
    if (point != 0 && chosen_.size() <= 1) {
        const bool bomb = board.bombs.count(point) != 0;
        add(bomb ? tr("Убрать бомбу") : tr("Сделать бомбой"), bomb || board.CanMarkBomb(point),
            [this, point] { Apply(ToggleBomb(document_.board, point)); });
        const bool shortcut = board.shortcuts.count(point) != 0;
        add(shortcut ? tr("Убрать короткий путь")
                     : tr("Короткий путь %1 → %2").arg(point).arg(point + 4),
            shortcut || board.CanMarkShortcut(point),
            [this, point] { Apply(ToggleShortcut(document_.board, point)); });
        add(tr("Вставить точку после этой"), point < board.PointCount(), [this, point] {
            Apply(InsertAfter(document_.board, point, document_.picture.size()));
        });
    }
    if (chosen_.size() >= 3)
        add(tr("Разложить точки по пути"), true,
            [this] { Apply(SpreadAlongPath(document_.board, chosen_, selected_)); });
    if (!chosen_.empty()) {
        add(chosen_.size() > 1 ? tr("Удалить точки (%1)").arg(chosen_.size())
                               : tr("Удалить точку %1").arg(selected_),
            true, [this] { DeleteChosen(); });
        add(tr("Снять выбор"), true, [this] { Select(0); });
    }
    if (menu.isEmpty())
        return;
    menu.exec(at);
}

void EditorWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&Вид"));
    const auto add = [this, view](const QString& text, QList<QKeySequence> keys, auto slot) {
        QAction* action = view->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("Крупнее"),
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))},
        [this] { canvas_->ZoomIn(); });
    add(tr("Мельче"), {QKeySequence(QStringLiteral("Ctrl+-"))}, [this] { canvas_->ZoomOut(); });
    add(tr("Вся картинка"), {QKeySequence(QStringLiteral("Ctrl+0"))}, [this] { canvas_->Fit(); });
    view->addSeparator();
    // What the mouse does with the view, for the teacher who looks for it here.
    QAction* hint = view->addAction(
        tr("Колесо с Ctrl: крупнее и мельче; колесо, средняя кнопка или пробел с мышью: сдвиг"));
    hint->setEnabled(false);
}

}  // namespace pelunda
