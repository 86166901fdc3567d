#include "render/frame_painter.h"

#include <QBrush>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "render/readable_text.h"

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

// Joins two rectangles into their bounding rectangle wherever that covers no more than the two
// did apart (the two squares of a token one tick apart, mostly), and drops what lies outside
// `bounds`. Rectangles left overlapping are correct too: each is restored and drawn whole.
void MergeOverlapping(FrameChange& change, const QRect& bounds) {
    int count = 0;
    for (int k = 0; k < change.count; ++k) {
        const QRect clipped = change.rects[static_cast<size_t>(k)] & bounds;
        if (!clipped.isEmpty())
            change.rects[static_cast<size_t>(count++)] = clipped;
    }
    bool merged = true;
    while (merged) {
        merged = false;
        for (int a = 0; a < count && !merged; ++a) {
            for (int b = a + 1; b < count && !merged; ++b) {
                QRect& first = change.rects[static_cast<size_t>(a)];
                const QRect& second = change.rects[static_cast<size_t>(b)];
                const QRect both = first.united(second);
                const qint64 apart = qint64{first.width()} * first.height() +
                                     qint64{second.width()} * second.height();
                if (qint64{both.width()} * both.height() > apart)
                    continue;
                first = both;
                change.rects[static_cast<size_t>(b)] = change.rects[static_cast<size_t>(count - 1)];
                --count;
                merged = true;
            }
        }
    }
    change.count = count;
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

void FramePainter::FindDamage(const FrameShapes& shapes) {
    FrameChange& change = change_;
    change.count = 0;
    // Written on by someone else since the last frame (Qt gives it a new cacheKey then): nothing
    // of it is known, all of it is drawn again, the board put back wherever it was kept.
    if (foreground_.cacheKey() != knownKey_) {
        change.rects[static_cast<size_t>(change.count++)] = foreground_.rect();
        return;
    }
    // A pixel differs between two frames only under a shape that is not the same, at the same
    // place in the drawing order, in both. Right after Prepare the working bitmap is the bare
    // board, which is the frame of no shapes.
    const int common = std::max(shapes.count, previous_.count);
    for (int k = 0; k < common; ++k) {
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
    MergeOverlapping(change, foreground_.rect());
}

void FramePainter::Prepare(QImage boardPicture, std::function<QImage()> boardAgain) {
    if (painter_.isActive())
        painter_.end();
    boardAgain_ = std::move(boardAgain);
    if (OpaqueThirtyTwoBit(boardPicture)) {
        foreground_ = std::move(boardPicture);
        // The same bytes read as premultiplied; changed in place, copied only when shared.
        foreground_.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        foreground_ = std::move(boardPicture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The working bitmap never shares its pixels with anyone: a picture still shared is copied.
    if (!foreground_.isNull() && !foreground_.isDetached())
        foreground_ = foreground_.copy();
    beneath_.Reset(foreground_.size());
    previous_ = FrameShapes{};
    framesSincePrepare_ = 0;
    change_ = FrameChange{};
    if (!foreground_.isNull()) {
        BeginPainting();
        Enrol(this);
    }
    // Taken after the painter has begun, which may give the bitmap a new key.
    knownKey_ = foreground_.cacheKey();
}

QImage& FramePainter::Foreground() {
    return foreground_;
}

const QImage& FramePainter::Foreground() const {
    return foreground_;
}

void FramePainter::PutBoardBack() {
    if (!boardAgain_)
        return;  // the kept tiles put the board back where shapes were; the rest stays
    QImage board = boardAgain_();
    if (board.format() != QImage::Format_ARGB32_Premultiplied)
        board = std::move(board).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (board.size() != foreground_.size())
        return;
    const size_t bytes = static_cast<size_t>(foreground_.width()) * 4;
    for (int y = 0; y < foreground_.height(); ++y)
        std::memcpy(foreground_.scanLine(y), board.constScanLine(y), bytes);
    // All of it is bare board now.
    beneath_.Reset(foreground_.size());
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

void FramePainter::FillShape(const FrameShape& shape,
                             const std::array<QColor, kTeamSlots>& colors) {
    painter_.setBrush(BrushOf(shape.slot, colors[static_cast<size_t>(shape.slot)]));
    const QRectF square(shape.left, shape.top, shape.diameter, shape.diameter);
    if (shape.wholeDisc) {
        painter_.drawEllipse(square);
        if (numbered_)
            DrawNumber(shape, colors[static_cast<size_t>(shape.slot)]);
        return;
    }
    // Qt counts angles counter-clockwise on screen; the shapes count them clockwise.
    pie_.clear();
    pie_.moveTo(square.center());
    pie_.arcTo(square, -static_cast<double>(shape.startAngle),
               -static_cast<double>(shape.sweepAngle));
    pie_.closeSubpath();
    painter_.drawPath(pie_);
    if (numbered_)
        DrawNumber(shape, colors[static_cast<size_t>(shape.slot)]);
}

void FramePainter::SetNumbered(bool on) {
    if (on == numbered_)
        return;
    numbered_ = on;
    numberFont_ = QFont(QStringLiteral("DejaVu Sans"));
    numberFont_.setBold(true);
    // As if written by someone else: the next frame is drawn whole, the board put back.
    knownKey_ = 0;
}

void FramePainter::DrawNumber(const FrameShape& shape, const QColor& color) {
    const double radius = shape.diameter / 2.0;
    QPointF centre(shape.left + radius, shape.top + radius);
    // On a slice, halfway out along its middle; angles run clockwise on screen from 3 o'clock.
    double size = shape.diameter * 0.55;
    // A slice of the whole disc (a team alone on its point) carries its number in the middle.
    if (!shape.wholeDisc && shape.sweepAngle < 359.0F) {
        const double middle =
            (static_cast<double>(shape.startAngle) + shape.sweepAngle / 2.0) * M_PI / 180.0;
        centre += QPointF(std::cos(middle), std::sin(middle)) * radius * 0.58;
        size = std::min(shape.diameter * 0.34, shape.sweepAngle / 360.0 * M_PI * shape.diameter);
    }
    const int pixels = std::max(6, static_cast<int>(size));
    numberFont_.setPixelSize(pixels);
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(numberFont_);
    painter_.setPen(ReadableTextOn(color));
    const QRectF box(centre.x() - pixels, centre.y() - pixels, 2.0 * pixels, 2.0 * pixels);
    painter_.drawText(box, Qt::AlignCenter, QString::number((shape.slot + 1) % 10));
    painter_.restore();
}

void FramePainter::Draw(const FrameShapes& shapes, const std::array<QColor, kTeamSlots>& colors) {
    if (!painter_.isActive())
        return;
    const qint64 before = foreground_.cacheKey();
    if (before != knownKey_)
        PutBoardBack();
    FindDamage(shapes);
    // The board beneath every shape about to be drawn is kept first, while all of it is still
    // bare board (what no shape of the last frame covered is), and held while a shape covers it.
    beneath_.StartMarking();
    for (int k = 0; k < shapes.count; ++k) {
        const FrameShape& shape = shapes.items[static_cast<size_t>(k)];
        if (shape.slot < 0 || shape.slot >= kTeamSlots)
            continue;
        const QRect footprint = Footprint(shape);
        beneath_.MarkCovered(footprint);
        for (int r = 0; r < change_.count; ++r)
            beneath_.Keep(foreground_, footprint & change_.rects[static_cast<size_t>(r)]);
    }
    // Only the damage is drawn again: the board put back there, then every shape that reaches
    // into it, in order, clipped to it. Elsewhere the last frame already is this frame.
    for (int r = 0; r < change_.count; ++r) {
        const QRect& area = change_.rects[static_cast<size_t>(r)];
        // foreground_ is never shared: Qt copies an image deeply at once while a painter is
        // active on it, so writing to its bits neither copies nor moves what the painter draws on.
        beneath_.Restore(foreground_, area);
        painter_.setClipRect(area);
        for (int k = 0; k < shapes.count; ++k) {
            const FrameShape& shape = shapes.items[static_cast<size_t>(k)];
            if (shape.slot < 0 || shape.slot >= kTeamSlots || !Footprint(shape).intersects(area))
                continue;
            FillShape(shape, colors);
        }
    }
    if (change_.count > 0)
        painter_.setClipping(false);
    // What no shape covers now is bare board again.
    beneath_.LetUncoveredGo();
    previous_ = shapes;
    ++framesSincePrepare_;
    change_.before = framesSincePrepare_ > 1 ? before : 0;
    change_.after = foreground_.cacheKey();
    knownKey_ = change_.after;
}

}  // namespace pelunda
