/*
 * Maps between widget pixels and picture pixels for a picture that is fitted, zoomed and panned,
 * and turns mouse, wheel and key input into changes of that view or into signals about points. The
 * view is a zoom factor on top of the fitting scale and a pan away from the centred position; hit
 * tests and drags go through the same mapping. A press starts at most one gesture, a pan, a point
 * drag or a frame, which the move and release handlers carry on. The handlers only report edits,
 * and new content arrives through Show.
 */
#include "editor/board_canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace pelunda {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMaxZoom = 32.0;
constexpr double kMaxPixelScale = 8.0;  // screen pixels to a picture pixel at most
constexpr double kWheelPanPixels = 60;  // a wheel notch pans this far

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    setMinimumSize(480, 320);
    // Without tracking, move events come only while a button is down, which is when a gesture can
    // be under way.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    // The keys of the edit menu (Delete, Ctrl+Z, the arrows) act on the board once the
    // teacher has clicked on it, not on the box that had the focus before.
    setFocusPolicy(Qt::StrongFocus);
}

void BoardCanvas::Show(CanvasContent content) {
    const QSize size = content.picture != nullptr ? content.picture->size() : QSize();
    if (content.picture == nullptr || content.picture->cacheKey() != scaledKey_)
        scaled_ = QPixmap();
    // Zoom and pan outlast new content of the same size, so showing an edited board again does not
    // throw the view back.
    if (size != pictureSize_) {
        pictureSize_ = size;
        zoom_ = 1.0;
        pan_ = QPointF();
    }
    content_ = std::move(content);
    update();
}

double BoardCanvas::FitScale() const {
    if (pictureSize_.isEmpty())
        return 1.0;
    // The smaller ratio lets the whole picture fit: 1600 x 900 on a canvas of 800 x 600 gives
    // min(0.5, 0.67) = 0.5.
    return std::min(width() / double(pictureSize_.width()),
                    height() / double(pictureSize_.height()));
}

double BoardCanvas::Scale() const {
    return FitScale() * zoom_;
}

QRectF BoardCanvas::PictureRect() const {
    if (pictureSize_.isEmpty())
        return QRectF();
    const double scale = Scale();
    const QSizeF size(pictureSize_.width() * scale, pictureSize_.height() * scale);
    // For a picture larger than the canvas this corner is negative, so the overhang is shared
    // equally by both sides before the pan is added.
    const QPointF centred((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRectF(centred + pan_, size);
}

QPointF BoardCanvas::ToPicture(QPointF widgetPoint) const {
    return (widgetPoint - PictureRect().topLeft()) / Scale();
}

QPointF BoardCanvas::ToWidget(QPointF picturePoint) const {
    return PictureRect().topLeft() + picturePoint * Scale();
}

void BoardCanvas::KeepPanInside() {
    // A picture smaller than the canvas stays centred; a larger one never leaves a gap at an
    // edge that it could fill.
    const QSizeF size = PictureRect().size();
    // A picture 1000 wide on a canvas 800 wide has room 100, so its left edge moves between -200
    // and 0. A smaller picture has room 0, which forces the pan back to the centre.
    const double roomX = std::max(0.0, (size.width() - width()) / 2);
    const double roomY = std::max(0.0, (size.height() - height()) / 2);
    pan_ = QPointF(std::clamp(pan_.x(), -roomX, roomX), std::clamp(pan_.y(), -roomY, roomY));
}

void BoardCanvas::ZoomAbout(QPointF anchor, double factor) {
    if (pictureSize_.isEmpty())
        return;
    const QPointF held = ToPicture(anchor);
    // At fitting scale 0.5 the limit is 8 / 0.5 = 16, and at 0.1 it is 32 instead of 80. The inner
    // max keeps the limit at 1 or more for a tiny picture fitted at over 8, as clamp needs its
    // bounds in order.
    const double most = std::min(kMaxZoom, std::max(1.0, kMaxPixelScale / FitScale()));
    zoom_ = std::clamp(zoom_ * factor, 1.0, most);
    // The held point was taken at the old zoom and is mapped back at the new one; the difference
    // returns it under the anchor, unless KeepPanInside then has to shift the picture.
    pan_ += anchor - ToWidget(held);
    KeepPanInside();
    update();
}

void BoardCanvas::ZoomIn() {
    ZoomAbout(QRectF(rect()).center(), kZoomStep);
}

void BoardCanvas::ZoomOut() {
    ZoomAbout(QRectF(rect()).center(), 1 / kZoomStep);
}

void BoardCanvas::Fit() {
    zoom_ = 1.0;
    pan_ = QPointF();
    update();
}

void BoardCanvas::PanBy(QPointF widgetDelta) {
    pan_ += widgetDelta;
    KeepPanInside();
    update();
}

QPointF BoardCanvas::ClampToPicture(QPointF p) const {
    if (pictureSize_.isEmpty())
        return p;
    return QPointF(std::clamp(p.x(), 0.0, double(pictureSize_.width())),
                   std::clamp(p.y(), 0.0, double(pictureSize_.height())));
}

int BoardCanvas::PointAt(QPointF widgetPoint) const {
    const EditorBoard* board = content_.board;
    if (board == nullptr)
        return 0;
    // The radius is compared in widget pixels and never falls below 12, so points stay easy to hit
    // when zoomed far out. Point numbers start at 1, which leaves 0 to mean none.
    const double reach = std::max(board->diameter * Scale() / 2, 12.0);
    // The topmost, that is the last drawn, point wins.
    for (int p = board->PointCount(); p >= 1; --p) {
        const QPointF d = ToWidget(board->points[std::size_t(p - 1)].centre) - widgetPoint;
        if (std::hypot(d.x(), d.y()) <= reach)
            return p;
    }
    return 0;
}

void BoardCanvas::resizeEvent(QResizeEvent*) {
    // The fitting scale follows the widget's size, so a pixmap scaled for the old size no longer
    // matches, and the room to pan changes too.
    scaled_ = QPixmap();
    KeepPanInside();
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_)) {
        panFrom_ = at;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton || content_.picture == nullptr)
        return;
    const bool adding = (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    const int p = PointAt(at);
    if (p != 0 && adding) {
        emit PointToggled(p);
    } else if (p != 0) {
        dragging_ = p;
        dragMoved_ = false;
        pressedAt_ = at;
        // The offset from pointer to centre, in widget pixels, is added to each later position, so
        // a point grabbed near its rim does not jump to the pointer.
        grabOffset_ = Centre(p) - at;
        emit PointPressed(p);
    } else {
        // A click or a frame: which one, the pointer tells as it moves.
        bandFrom_ = at;
        bandTo_ = at;
        bandShown_ = false;
        bandAdding_ = adding;
    }
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const auto beyondDragDistance = [](QPointF from, QPointF to) {
        return (to - from).manhattanLength() >= QApplication::startDragDistance();
    };
    if (panFrom_) {
        PanBy(at - *panFrom_);
        // Moving the start along makes the next event pan only by the distance since this one.
        panFrom_ = at;
    } else if (bandFrom_) {
        if (!bandShown_ && !beyondDragDistance(*bandFrom_, at))
            return;
        bandShown_ = true;
        bandTo_ = at;
        update();
    } else if (dragging_ != 0) {
        // A tremor of the hand on a click moves nothing.
        if (!dragMoved_ && !beyondDragDistance(pressedAt_, at))
            return;
        // Once passed, the threshold is not tested again, so a point can be dragged back to where
        // it began.
        dragMoved_ = true;
        emit PointDragged(dragging_, ClampToPicture(ToPicture(at + grabOffset_)));
    }
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (panFrom_) {
        panFrom_.reset();
        setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::CrossCursor);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (bandFrom_) {
        const QPointF from = *bandFrom_;
        // The gesture is closed before any signal goes out, so a slot that calls back into the
        // canvas does not find it still running.
        bandFrom_.reset();
        if (bandShown_) {
            // A frame may be drawn up or to the left, which gives negative sizes until normalized.
            const QRectF area = QRectF(ToPicture(from), ToPicture(bandTo_)).normalized();
            update();
            emit AreaChosen(area, bandAdding_);
        } else if (!bandAdding_ && PictureRect().contains(from)) {
            emit EmptyClicked(ToPicture(from));
        }
        return;
    }
    if (dragging_ == 0)
        return;
    const int p = dragging_;
    dragging_ = 0;
    if (dragMoved_)
        emit DragFinished(p);
    else
        emit PointClicked(p);
}

void BoardCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (content_.picture == nullptr || content_.board == nullptr)
        return;
    // Point 0 tells the receiver that the menu was asked for away from any point.
    emit MenuAsked(PointAt(event->pos()), event->globalPos());
}

void BoardCanvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 units for a usual wheel notch, and finer wheels send parts of it. The power
    // below takes these smoothly: half a notch zooms by about 1.118, and two halves make 1.25.
    const QPointF notches = QPointF(event->angleDelta()) / 120.0;
    if (event->modifiers() & Qt::ControlModifier) {
        ZoomAbout(event->position(), std::pow(kZoomStep, notches.y() + notches.x()));
    } else if (event->modifiers() & Qt::ShiftModifier) {
        PanBy(QPointF(notches.y() + notches.x(), 0) * kWheelPanPixels);
    } else {
        PanBy(notches * kWheelPanPixels);
    }
    event->accept();
}

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
    // A held key may send repeated presses and releases; counting those would end the space state
    // while the key is still down.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = true;
        setCursor(Qt::OpenHandCursor);
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        // During a pan the closed hand stays, and the button's release then picks the cursor from
        // spaceHeld_.
        if (!panFrom_)
            setCursor(Qt::CrossCursor);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

}  // namespace pelunda
