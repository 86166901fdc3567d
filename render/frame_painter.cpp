#include "render/frame_painter.h"

#include <QBrush>
#include <QRectF>
#include <algorithm>
#include <cstring>

namespace pelunda {

void FramePainter::Prepare(const QImage& boardPicture) {
    if (painter_.isActive())
        painter_.end();
    background_ = boardPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A deep copy, so the working bitmap never shares its pixels with the board picture.
    foreground_ = background_.copy();
    if (!foreground_.isNull())
        BeginPainting();
}

QImage& FramePainter::Foreground() {
    return foreground_;
}

const QImage& FramePainter::Foreground() const {
    return foreground_;
}

void FramePainter::BeginPainting() {
    painter_.begin(&foreground_);
    // Shapes replace the pixels below them, alpha included, and get hard edges.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setPen(Qt::NoPen);
}

const QBrush& FramePainter::BrushOf(int slot, const QColor& color) {
    // A brush made from a colour allocates; the team colours stay the same all game.
    QBrush& brush = brushes_[static_cast<size_t>(slot)];
    if (brush.style() != Qt::SolidPattern || brush.color() != color)
        brush = QBrush(color);
    return brush;
}

void FramePainter::CopyBackground() {
    // foreground_ is never shared: Qt copies an image deeply at once while a painter is active on
    // it, so bits() below neither copies nor moves the buffer the painter draws into.
    const qsizetype sourceLine = background_.bytesPerLine();
    const qsizetype targetLine = foreground_.bytesPerLine();
    uchar* target = foreground_.bits();
    const uchar* source = background_.constBits();
    if (sourceLine == targetLine) {
        std::memcpy(target, source, static_cast<size_t>(background_.sizeInBytes()));
        return;
    }
    const size_t rowBytes = static_cast<size_t>(std::min(sourceLine, targetLine));
    for (int y = 0; y < background_.height(); ++y) {
        std::memcpy(target + y * targetLine, source + y * sourceLine, rowBytes);
    }
}

void FramePainter::Draw(const FrameShapes& shapes, const std::array<QColor, kTeamSlots>& colors) {
    if (!painter_.isActive())
        return;
    CopyBackground();
    for (int k = 0; k < shapes.count; ++k) {
        const FrameShape& shape = shapes.items[static_cast<size_t>(k)];
        if (shape.slot < 0 || shape.slot >= kTeamSlots)
            continue;
        painter_.setBrush(BrushOf(shape.slot, colors[static_cast<size_t>(shape.slot)]));
        const QRectF square(shape.left, shape.top, shape.diameter, shape.diameter);
        if (shape.wholeDisc) {
            painter_.drawEllipse(square);
            continue;
        }
        // Qt counts angles counter-clockwise on screen; the shapes count them clockwise.
        pie_.clear();
        pie_.moveTo(square.center());
        pie_.arcTo(square, -static_cast<double>(shape.startAngle),
                   -static_cast<double>(shape.sweepAngle));
        pie_.closeSubpath();
        painter_.drawPath(pie_);
    }
}

}  // namespace pelunda
