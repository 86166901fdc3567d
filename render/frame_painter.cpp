#include "render/frame_painter.h"

#include <QBrush>
#include <QRectF>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace pelunda {

namespace {

// The live painters, so that a viewer holding only a working bitmap can find its changes.
std::mutex registryLock;
std::vector<const FramePainter*>& Registry() {
    static std::vector<const FramePainter*> painters;
    return painters;
}

void Enrol(const FramePainter* painter) {
    std::lock_guard<std::mutex> lock(registryLock);
    std::vector<const FramePainter*>& painters = Registry();
    if (std::find(painters.begin(), painters.end(), painter) == painters.end())
        painters.push_back(painter);
}

void Withdraw(const FramePainter* painter) {
    std::lock_guard<std::mutex> lock(registryLock);
    std::vector<const FramePainter*>& painters = Registry();
    painters.erase(std::remove(painters.begin(), painters.end(), painter), painters.end());
}

// True when every pixel of a 32-bit picture has alpha 255, so that its bytes read the same in
// the premultiplied working format.
bool OpaqueThirtyTwoBit(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied &&
        format != QImage::Format_RGB32)
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        quint32 all = 0xff000000u;
        for (int x = 0; x < picture.width(); ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    return true;
}

bool SameShape(const FrameShape& a, const FrameShape& b) {
    return a.wholeDisc == b.wholeDisc && a.slot == b.slot && a.left == b.left && a.top == b.top &&
           a.diameter == b.diameter && a.startAngle == b.startAngle && a.sweepAngle == b.sweepAngle;
}

// Every pixel a shape can touch, hard edges rounding either way.
QRect Footprint(const FrameShape& shape) {
    return QRectF(shape.left, shape.top, shape.diameter, shape.diameter)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

}  // namespace

FramePainter::~FramePainter() {
    Withdraw(this);
}

bool FramePainter::ChangeOf(const QImage* frame, FrameChange* change) {
    std::lock_guard<std::mutex> lock(registryLock);
    for (const FramePainter* painter : Registry()) {
        if (&painter->foreground_ != frame)
            continue;
        if (painter->change_.before == 0 || painter->change_.after != frame->cacheKey())
            return false;
        *change = painter->change_;
        return true;
    }
    return false;
}

void FramePainter::NoteChange(const FrameShapes& shapes, qint64 before) {
    FrameChange& change = change_;
    change.before = hasPrevious_ ? before : 0;
    change.after = foreground_.cacheKey();
    change.count = 0;
    // A pixel differs between two frames only under a shape that is not the same, at the same
    // place in the drawing order, in both.
    const int common = std::max(shapes.count, previous_.count);
    for (int k = 0; k < common && hasPrevious_; ++k) {
        const size_t at = static_cast<size_t>(k);
        const bool inNew = k < shapes.count;
        const bool inOld = k < previous_.count;
        if (inNew && inOld && SameShape(shapes.items[at], previous_.items[at]))
            continue;
        if (inNew)
            change.rects[static_cast<size_t>(change.count++)] = Footprint(shapes.items[at]);
        if (inOld)
            change.rects[static_cast<size_t>(change.count++)] = Footprint(previous_.items[at]);
    }
    previous_ = shapes;
    hasPrevious_ = true;
}

void FramePainter::Prepare(const QImage& boardPicture) {
    if (painter_.isActive())
        painter_.end();
    background_ = QImage();
    if (OpaqueThirtyTwoBit(boardPicture)) {
        // Read-only over the shared pixels: nothing ever writes through background_.
        board_ = boardPicture;
        background_ = QImage(board_.constBits(), board_.width(), board_.height(),
                             board_.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    } else {
        board_ = QImage();
        background_ = boardPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // A deep copy, so the working bitmap never shares its pixels with the board picture.
    foreground_ = background_.copy();
    hasPrevious_ = false;
    change_ = FrameChange{};
    if (!foreground_.isNull()) {
        BeginPainting();
        Enrol(this);
    }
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
    const qint64 before = foreground_.cacheKey();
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
    NoteChange(shapes, before);
}

}  // namespace pelunda
