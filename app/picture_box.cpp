#include "app/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "render/frame_painter.h"

namespace pelunda {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Qt fills the background before each paint, so the margins beside the picture keep no stale
    // pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::SetImage(const QImage* image, std::mutex* guard) {
    const bool sameImage = image == image_ && image != nullptr;
    image_ = image;
    guard_ = guard;
    if (!sameImage || guard == nullptr) {
        NoteChange(true);
        return;
    }
    FrameChange change;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(*guard);
        known = FramePainter::ChangeOf(image, &change) && !pendingWhole_ &&
                change.before == notedKey_ && pendingCount_ + change.count <= 64;
    }
    if (!known) {
        NoteChange(true);
        return;
    }
    notedKey_ = change.after;
    const QRect zoom = ZoomRect(image_->size(), size());
    if (zoom.isEmpty())
        return;
    // The squares in widget pixels: board pixels scaled to the zoom rectangle, a pixel more all
    // round for the bilinear reach and the rounding.
    const double sx = static_cast<double>(zoom.width()) / image_->width();
    const double sy = static_cast<double>(zoom.height()) / image_->height();
    for (int k = 0; k < change.count; ++k) {
        const QRect& square = change.rects[static_cast<size_t>(k)];
        pending_[static_cast<size_t>(pendingCount_++)] = square;
        const QRect target = QRectF(zoom.x() + square.x() * sx, zoom.y() + square.y() * sy,
                                    square.width() * sx, square.height() * sy)
                                 .toAlignedRect()
                                 .adjusted(-3, -3, 3, 3);
        update(target & zoom);
    }
}

void PictureBox::NoteChange(bool whole) {
    pendingWhole_ = pendingWhole_ || whole;
    pendingCount_ = 0;
    notedKey_ = image_ != nullptr ? image_->cacheKey() : 0;
    update();
}

QRect PictureBox::ZoomRect(const QSize& image, const QSize& box) {
    if (image.isEmpty() || box.isEmpty())
        return QRect();
    // The smaller ratio lets both sides fit: 1600x1200 in a 1920x1080 box gives min(1.2, 0.9) =
    // 0.9, so 1440x1080 placed at x 240. A very thin image can round to a zero side, which is why
    // callers test for an empty result.
    const double scale = std::min(static_cast<double>(box.width()) / image.width(),
                                  static_cast<double>(box.height()) / image.height());
    const int width = static_cast<int>(std::lround(image.width() * scale));
    const int height = static_cast<int>(std::lround(image.height() * scale));
    return QRect((box.width() - width) / 2, (box.height() - height) / 2, width, height);
}

void PictureBox::RescaleWithPainter() {
    QPainter painter(&scaled_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(), scaled_.size()), *image_);
}

void PictureBox::Rescale(const QSize& size) {
    const bool sameSource = scaledFrom_ == image_ && scaledSource_ == image_->size() &&
                            scaled_.size() == size && !scaled_.isNull();
    const qint64 key = image_->cacheKey();
    bool whole = !sameSource || pendingWhole_;
    if (!whole && key == scaledKey_) {
        pendingCount_ = 0;
        return;
    }
    // Changed squares are known only up to the frame noted last; a later one is scaled whole.
    whole = whole || notedKey_ != key;
    pendingWhole_ = false;
    if (!sameSource) {
        scaled_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        scaledFrom_ = image_;
        scaledSource_ = image_->size();
    }
    scaledKey_ = key;
    notedKey_ = key;
    if (!FrameScaler::Reads(image_->format())) {
        // Pictures that are not frames (the plain boards, the rules) are scaled whole, once.
        pendingCount_ = 0;
        RescaleWithPainter();
        return;
    }
    scaler_.SetSizes(image_->size(), size);
    if (whole)
        scaler_.Scale(*image_, scaled_, QRect(QPoint(), size));
    for (int k = 0; k < pendingCount_ && !whole; ++k)
        scaler_.Scale(*image_, scaled_, scaler_.TargetOf(pending_[static_cast<size_t>(k)]));
    pendingCount_ = 0;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (image_ == nullptr)
        return;
    std::unique_lock<std::mutex> lock;
    if (guard_ != nullptr)
        lock = std::unique_lock<std::mutex>(*guard_);
    if (image_->isNull())
        return;
    const QRect zoom = ZoomRect(image_->size(), size());
    if (zoom.isEmpty())
        return;
    // Scaled at device pixels, then drawn one to one: as sharp as scaling into the window.
    const qreal ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(zoom.width() * ratio)),
                       static_cast<int>(std::lround(zoom.height() * ratio)));
    Rescale(device);
    scaled_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    // Each rectangle of the repaint on its own: a plain blit per rectangle, never a fill spread
    // over many rows of a complex clip.
    for (const QRect& area : event->region()) {
        const QRect part = area & zoom;
        if (part.isEmpty())
            continue;
        const QRectF source((part.x() - zoom.x()) * ratio, (part.y() - zoom.y()) * ratio,
                            part.width() * ratio, part.height() * ratio);
        painter.setClipRect(part);
        painter.drawImage(QRectF(part), scaled_, source);
    }
}

}  // namespace pelunda
