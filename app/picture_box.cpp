#include "app/picture_box.h"

#include <QPainter>
#include <cmath>

#include "render/frame_painter.h"

namespace pelunda {

namespace {

// Bilinear sampling reads up to one source pixel either side; two more cover rounding.
constexpr int kSourceMargin = 2;
constexpr int kTargetMargin = 2;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::SetImage(const QImage* image, std::mutex* guard) {
    image_ = image;
    guard_ = guard;
    update();
}

QRect PictureBox::ZoomRect(const QSize& image, const QSize& box) {
    if (image.isEmpty() || box.isEmpty())
        return QRect();
    const double scale = std::min(static_cast<double>(box.width()) / image.width(),
                                  static_cast<double>(box.height()) / image.height());
    const int width = static_cast<int>(std::lround(image.width() * scale));
    const int height = static_cast<int>(std::lround(image.height() * scale));
    return QRect((box.width() - width) / 2, (box.height() - height) / 2, width, height);
}

void PictureBox::RescaleAll() {
    QPainter painter(&scaled_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(), scaled_.size()), *image_);
}

void PictureBox::Rescale(const QSize& size) {
    const bool sameSource = scaledFrom_ == image_ && scaledSource_ == image_->size() &&
                            scaled_.size() == size && !scaled_.isNull();
    const qint64 key = image_->cacheKey();
    if (sameSource && scaledKey_ == key)
        return;
    FrameChange change;
    const bool partial =
        sameSource && FramePainter::ChangeOf(image_, &change) && change.before == scaledKey_;
    if (!sameSource) {
        scaled_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        scaledFrom_ = image_;
        scaledSource_ = image_->size();
    }
    scaledKey_ = key;
    if (!partial) {
        RescaleAll();
        return;
    }
    // The same transform as a whole rescale, clipped to the rows of the squares that changed.
    // The clip starts every row at column 0: the sampler steps along a row from where it
    // starts, so a row begun elsewhere can round a pixel differently from the whole rescale.
    const double sx = static_cast<double>(size.width()) / image_->width();
    const double sy = static_cast<double>(size.height()) / image_->height();
    QPainter painter(&scaled_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect whole(QPoint(), size);
    for (int k = 0; k < change.count; ++k) {
        const QRect source = change.rects[static_cast<size_t>(k)].adjusted(
            -kSourceMargin, -kSourceMargin, kSourceMargin, kSourceMargin);
        QRect target =
            QRectF(source.x() * sx, source.y() * sy, source.width() * sx, source.height() * sy)
                .toAlignedRect()
                .adjusted(-kTargetMargin, -kTargetMargin, kTargetMargin, kTargetMargin) &
            whole;
        if (target.isEmpty())
            continue;
        target.setLeft(0);
        painter.setClipRect(target);
        painter.drawImage(whole, *image_);
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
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
    painter.drawImage(zoom.topLeft(), scaled_);
}

}  // namespace pelunda
