/*
 * Keeps each blocked area twice: drawn at quarter scale into a grey bitmap, and stored as a
 * full-size path. IsClear reads just the mask pixels under a rectangle, while CutOut replays the
 * stored paths, so its edges are smooth at full resolution. Both know only the areas given to
 * Block before the call.
 */
#include "boardart/decoration_mask.h"

#include <QPainter>
#include <cmath>

namespace pelunda {

// Rounds up so that a partial last cell gets a mask pixel too: a width of 101 gives (101 + 3) / 4
// = 26.
DecorationMask::DecorationMask(QSize pictureSize)
    : mask_((pictureSize.width() + kScale - 1) / kScale,
            (pictureSize.height() + kScale - 1) / kScale, QImage::Format_Grayscale8) {
    // A new QImage holds uninitialised pixels, and any nonzero byte would read as blocked.
    mask_.fill(0);
}

void DecorationMask::Block(const QPainterPath& area) {
    blocked_.push_back(area);
    QPainter painter(&mask_);
    // Without antialiasing any touched mask pixel is fully set, which errs on the safe side.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1.0 / kScale, 1.0 / kScale);
    painter.fillPath(area, Qt::white);
    QPen outline(Qt::white, 2);
    // Cosmetic keeps the pen 2 mask pixels wide; scaled by 1/4 it would shrink to half of one.
    outline.setCosmetic(true);
    painter.strokePath(area, outline);
}

void DecorationMask::Block(const QRectF& area) {
    QPainterPath path;
    path.addRect(area);
    Block(path);
}

bool DecorationMask::IsClear(const QRectF& rect) const {
    const int left = static_cast<int>(std::floor(rect.left() / kScale));
    const int top = static_cast<int>(std::floor(rect.top() / kScale));
    const int right = static_cast<int>(std::ceil(rect.right() / kScale));
    const int bottom = static_cast<int>(std::ceil(rect.bottom() / kScale));
    if (left < 0 || top < 0 || right >= mask_.width() || bottom >= mask_.height()) {
        return false;
    }
    for (int y = top; y <= bottom; ++y) {
        const uchar* row = mask_.constScanLine(y);
        for (int x = left; x <= right; ++x) {
            if (row[x] != 0) {
                return false;
            }
        }
    }
    return true;
}

void DecorationMask::CutOut(QImage& layer) const {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    // Clear makes covered pixels transparent whatever the brush colour, so the layer needs an
    // alpha channel.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QPainterPath& area : blocked_) {
        painter.fillPath(area, Qt::black);
    }
}

}  // namespace pelunda
