#include "editor/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace pelunda {
namespace {

const QColor kBackground(40, 44, 52);
const QColor kSquare(80, 200, 255);
const QColor kFault(235, 40, 40);
const QColor kSelected(255, 160, 0);
const QColor kShortcut(255, 230, 80);
// What the game's board window shows through a picture's transparent parts (the desktop
// colour its windows are painted in), so that the preview looks as the room will see it.
const QColor kGameBackground(58, 110, 165);

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    setMinimumSize(480, 320);
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    // The keys of the edit menu (Delete, Ctrl+Z, the arrows) act on the board once the
    // teacher has clicked on it, not on the box that had the focus before.
    setFocusPolicy(Qt::StrongFocus);
}

void BoardCanvas::Show(const QImage* picture, const EditorBoard* board, std::set<int> faultPoints,
                       int selected, bool pathDrawn) {
    if (picture != scaledFrom_ || (picture != nullptr && picture->cacheKey() != scaledKey_))
        scaled_ = QPixmap();
    picture_ = picture;
    board_ = board;
    faultPoints_ = std::move(faultPoints);
    selected_ = selected;
    pathDrawn_ = pathDrawn;
    update();
}

QRectF BoardCanvas::PictureRect() const {
    if (picture_ == nullptr || picture_->isNull())
        return QRectF();
    const double scale = Scale();
    const QSizeF size(picture_->width() * scale, picture_->height() * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

double BoardCanvas::Scale() const {
    if (picture_ == nullptr || picture_->isNull())
        return 1.0;
    return std::min(width() / double(picture_->width()), height() / double(picture_->height()));
}

QPointF BoardCanvas::ToPicture(QPointF widgetPoint) const {
    return (widgetPoint - PictureRect().topLeft()) / Scale();
}

QPointF BoardCanvas::ToWidget(QPointF picturePoint) const {
    return PictureRect().topLeft() + picturePoint * Scale();
}

QPointF BoardCanvas::ClampToPicture(QPointF p) const {
    if (picture_ == nullptr)
        return p;
    return QPointF(std::clamp(p.x(), 0.0, double(picture_->width())),
                   std::clamp(p.y(), 0.0, double(picture_->height())));
}

int BoardCanvas::PointAt(QPointF widgetPoint) const {
    if (board_ == nullptr)
        return 0;
    const double reach = std::max(board_->diameter * Scale() / 2, 12.0);
    // The topmost, that is the last drawn, point wins.
    for (int p = board_->PointCount(); p >= 1; --p) {
        const QPointF d = ToWidget(board_->points[std::size_t(p - 1)].centre) - widgetPoint;
        if (std::hypot(d.x(), d.y()) <= reach)
            return p;
    }
    return 0;
}

void BoardCanvas::resizeEvent(QResizeEvent*) {
    scaled_ = QPixmap();
}

void BoardCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (picture_ == nullptr || picture_->isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Откройте картинку (Ctrl+O), папку поля (Ctrl+Shift+O)\n"
                            "или поле из набора игры (меню «Файл»)."));
        return;
    }
    const QRectF target = PictureRect();
    if (scaled_.isNull()) {
        scaled_ = QPixmap::fromImage(picture_->scaled(target.size().toSize(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
        scaledFrom_ = picture_;
        scaledKey_ = picture_->cacheKey();
    }
    painter.fillRect(target, kGameBackground);
    painter.drawPixmap(target.topLeft(), scaled_);
    if (board_ == nullptr)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    if (!pathDrawn_)
        PaintPath(painter);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    for (int p = 1; p <= board_->PointCount(); ++p)
        PaintPoint(painter, p);
}

QPointF BoardCanvas::Centre(int point) const {
    return ToWidget(board_->points[std::size_t(point - 1)].centre);
}

void BoardCanvas::PaintPath(QPainter& painter) const {
    const int n = board_->PointCount();
    if (n >= 2) {
        QPainterPath path(Centre(1));
        for (int p = 2; p <= n; ++p)
            path.lineTo(Centre(p));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(
            QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    for (int p : board_->shortcuts) {
        if (p + 4 > n)
            continue;
        painter.setPen(QPen(QColor(0, 0, 0, 160), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Centre(p), Centre(p + 4));
        painter.setPen(QPen(kShortcut, 3, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(Centre(p), Centre(p + 4));
    }
}

void BoardCanvas::PaintPoint(QPainter& painter, int p) const {
    const bool fault = faultPoints_.count(p) != 0;
    const QRectF square(ToWidget(QPointF(board_->Corner(p))),
                        QSizeF(board_->diameter, board_->diameter) * Scale());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(fault ? kFault : kSquare, fault ? 3 : 1.5, fault ? Qt::SolidLine : Qt::DashLine));
    painter.drawRect(square);
    if (p == selected_) {
        painter.setPen(QPen(kSelected, 3));
        painter.drawRect(square.adjusted(-3, -3, 3, 3));
    }
    if (pathDrawn_) {
        // The picture shows the numbered circles already; only faults are marked on them.
        if (fault) {
            painter.setPen(QPen(kFault, 3));
            painter.drawEllipse(Centre(p), 14, 14);
        }
        return;
    }
    const bool bomb = board_->bombs.count(p) != 0;
    const double r = 11;
    painter.setPen(QPen(fault ? kFault : (p == selected_ ? kSelected : QColor(30, 30, 30)), 2));
    painter.setBrush(bomb ? QColor(20, 20, 20) : QColor(255, 255, 255, 230));
    painter.drawEllipse(Centre(p), r, r);
    painter.setPen(bomb ? Qt::white : Qt::black);
    painter.drawText(QRectF(Centre(p) - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                     QString::number(p));
    if (bomb) {
        painter.setPen(Qt::white);
        QRectF tag(Centre(p) + QPointF(r + 2, -r - 14), QSizeF(60, 16));
        painter.fillRect(tag, QColor(20, 20, 20, 200));
        painter.drawText(tag, Qt::AlignCenter, tr("БОМБА"));
    }
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || picture_ == nullptr)
        return;
    const int p = PointAt(event->position());
    if (p != 0) {
        dragging_ = p;
        dragMoved_ = false;
        emit PointPressed(p);
        return;
    }
    if (PictureRect().contains(event->position()))
        emit EmptyClicked(ToPicture(event->position()));
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ == 0)
        return;
    dragMoved_ = true;
    emit PointDragged(dragging_, ClampToPicture(ToPicture(event->position())));
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragging_ == 0)
        return;
    const int p = dragging_;
    dragging_ = 0;
    if (dragMoved_)
        emit DragFinished(p);
}

}  // namespace pelunda
