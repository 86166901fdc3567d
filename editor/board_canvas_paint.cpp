// The canvas's painting: the picture at the zoom shown, the path (the game's own painter when
// the game draws it, else a plain line), the token squares and points, the frame of choice.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "boardart/path_overlay.h"
#include "editor/board_canvas.h"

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
// The picture is kept scaled while its size shown is at most this many pixels; beyond it only
// the part on the canvas is scaled, each time it is painted.
constexpr qint64 kMostKeptPixels = qint64(4096) * 4096;

}  // namespace

// Paints from the back forward: picture, path, points, then the frame of choice on top of them
// all. Without a picture just a hint is drawn, and without a board just the picture.
void BoardCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (content_.picture == nullptr || content_.picture->isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Откройте картинку (Ctrl+O), папку поля (Ctrl+Shift+O)\n"
                                        "или поле из набора игры (меню «Файл»)."));
        return;
    }
    PaintPicture(painter);
    if (content_.board == nullptr)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (content_.drawn != nullptr)
        PaintDrawn(painter);
    else
        PaintPath(painter);
    // Set once for the numbers and bomb tags of every point. The size is in widget pixels, so the
    // lettering stays readable at any zoom.
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    // Rising order puts the highest number on top where points overlap, and PointAt searches from
    // the highest down, so a click takes the point that is seen.
    for (int p = 1; p <= content_.board->PointCount(); ++p)
        PaintPoint(painter, p);
    PaintBand(painter);
}

void BoardCanvas::PaintPicture(QPainter& painter) {
    const QRectF target = PictureRect();
    painter.fillRect(target.intersected(rect()), kGameBackground);
    const QSize shown = target.size().toSize();
    // Shown at 6000 × 4000 the picture has 24,000,000 pixels, over the 16,777,216 kept, so it goes
    // the direct way. The product is taken in 64 bits because a deep zoom can pass the range of
    // int.
    if (qint64(shown.width()) * shown.height() > kMostKeptPixels) {
        scaled_ = QPixmap();
        const QRectF visible = target.intersected(rect());
        // The visible part taken back to picture coordinates, so drawImage scales just what the
        // canvas shows.
        const QRectF source(ToPicture(visible.topLeft()), ToPicture(visible.bottomRight()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(visible, *content_.picture, source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        return;
    }
    // Comparing sizes is enough here, since Show has already emptied scaled_ if the picture itself
    // changed.
    if (scaled_.isNull() || scaled_.size() != shown) {
        // Ignoring the aspect ratio gives exactly the size asked for. Keeping it could come out a
        // pixel short after rounding, and the test above would then scale the picture anew at
        // every paint.
        scaled_ = QPixmap::fromImage(
            content_.picture->scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaledKey_ = content_.picture->cacheKey();
    }
    painter.drawPixmap(target.topLeft(), scaled_);
}

QPointF BoardCanvas::Centre(int point) const {
    return ToWidget(content_.board->points[std::size_t(point - 1)].centre);
}

// Needs content_.fonts as well as content_.drawn, both followed unchecked. The painter is moved
// and scaled so that the overlay can draw in picture coordinates; restoring it matters because the
// points are painted afterwards in widget coordinates.
void BoardCanvas::PaintDrawn(QPainter& painter) const {
    painter.save();
    const QRectF target = PictureRect();
    painter.translate(target.topLeft());
    painter.scale(Scale(), Scale());
    PaintPathOverlay(painter, *content_.drawn, *content_.fonts);
    painter.restore();
}

void BoardCanvas::PaintPath(QPainter& painter) const {
    const EditorBoard& board = *content_.board;
    const int n = board.PointCount();
    if (n >= 2) {
        QPainterPath path(Centre(1));
        for (int p = 2; p <= n; ++p)
            path.lineTo(Centre(p));
        painter.setBrush(Qt::NoBrush);
        // The same path is stroked twice, dark at 6 pixels and light at 3, which leaves a dark rim
        // of 1.5 on each side and keeps the line visible on any picture.
        painter.setPen(QPen(QColor(0, 0, 0, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(
            QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    for (int p : board.shortcuts) {
        // A shortcut leads from p to p + 4. With 10 points, one at 7 would end at 11 and is passed
        // over, as Centre does not check its index.
        if (p + 4 > n)
            continue;
        painter.setPen(QPen(QColor(0, 0, 0, 160), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Centre(p), Centre(p + 4));
        painter.setPen(QPen(kShortcut, 3, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(Centre(p), Centre(p + 4));
    }
}

void BoardCanvas::PaintPoint(QPainter& painter, int p) const {
    const EditorBoard& board = *content_.board;
    const bool fault = content_.faultPoints.count(p) != 0;
    const bool chosen = p == content_.selected || content_.chosen.count(p) != 0;
    // The square grows with the zoom, being the token's real size on the picture, while the
    // circle, number and tag further down keep a fixed size on screen.
    const QRectF square(ToWidget(QPointF(board.Corner(p))),
                        QSizeF(board.diameter, board.diameter) * Scale());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(fault ? kFault : kSquare, fault ? 3 : 1.5, fault ? Qt::SolidLine : Qt::DashLine));
    painter.drawRect(square);
    if (chosen) {
        painter.setPen(QPen(kSelected, p == content_.selected ? 3 : 2,
                            p == content_.selected ? Qt::SolidLine : Qt::DashLine));
        // Three pixels outside the square, so a chosen point at fault shows both its red frame and
        // its orange one.
        painter.drawRect(square.adjusted(-3, -3, 3, 3));
    }
    if (content_.drawn != nullptr) {
        // The game's circles are drawn already; only faults are marked on them.
        if (fault) {
            painter.setPen(QPen(kFault, 3));
            painter.drawEllipse(Centre(p), 14, 14);
        }
        return;
    }
    const bool bomb = board.bombs.count(p) != 0;
    const double r = 11;
    painter.setPen(QPen(fault ? kFault : (chosen ? kSelected : QColor(30, 30, 30)), 2));
    painter.setBrush(bomb ? QColor(20, 20, 20) : QColor(255, 255, 255, 230));
    painter.drawEllipse(Centre(p), r, r);
    painter.setPen(bomb ? Qt::white : Qt::black);
    painter.drawText(QRectF(Centre(p) - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                     QString::number(p));
    if (bomb) {
        painter.setPen(Qt::white);
        // Up and to the right of the circle: with r = 11 it begins 13 pixels right of the centre
        // and spans from 25 to 9 above it, leaving the number clear.
        QRectF tag(Centre(p) + QPointF(r + 2, -r - 14), QSizeF(60, 16));
        painter.fillRect(tag, QColor(20, 20, 20, 200));
        painter.drawText(tag, Qt::AlignCenter, QStringLiteral("БОМБА"));
    }
}

void BoardCanvas::PaintBand(QPainter& painter) const {
    if (!bandFrom_)
        return;
    painter.setPen(QPen(kSelected, 1.5, Qt::DashLine));
    painter.setBrush(QColor(255, 160, 0, 40));
    // Both corners are in widget coordinates, so no conversion is needed; normalizing allows a
    // drag up or to the left.
    painter.drawRect(QRectF(*bandFrom_, bandTo_).normalized());
}

}  // namespace pelunda
