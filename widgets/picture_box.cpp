/*
 * Paints one borrowed image, fitted and centred in the widget. SetImage notes the image and asks
 * for a repaint, limited to the changed squares when the reported change follows on the one noted
 * last. paintEvent then takes the same lock, works out the same zoom rectangle and picks one of
 * two ways. Formats the scaler reads and opaque ARGB32 pictures are scaled band by band into the
 * window; any other picture is scaled whole and that copy is reused until its source or the target
 * size changes.
 */
#include "widgets/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/frame_painter.h"

namespace pelunda {

namespace {

// Rows of a frame scaled at a time: a band is a small buffer, and a repaint of a few token
// squares never needs more than one or two.
constexpr int kBandRows = 64;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // With the policy ignored, the layout alone decides the size and the picture adapts to it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Takes the guard itself, and a std::mutex cannot be locked twice by one thread, so the caller
// must not hold it.
void PictureBox::SetImage(const QImage* image, std::mutex* guard) {
    const bool sameImage = image == image_ && image != nullptr;
    image_ = image;
    guard_ = guard;
    std::unique_lock<std::mutex> lock;
    if (guard != nullptr)
        lock = std::unique_lock<std::mutex>(*guard);
    FrameChange change;
    // A partial repaint is enough only if the change starts at the key noted last. With 7 noted, a
    // change from 7 to 9 repaints its squares and notes 9; a change from 8 to 9 means a step was
    // not seen here, so everything is repainted.
    const bool known = sameImage && guard != nullptr && FramePainter::ChangeOf(image, &change) &&
                       change.before == notedKey_;
    notedKey_ = image == nullptr ? 0 : (known ? change.after : image->cacheKey());
    // A null image always ends here, so the code below may read the image.
    if (!known) {
        update();
        return;
    }
    const QSize imageSize = image->size();
    // The size and the change are copies by now, so the drawing side need not wait for the rest.
    lock = {};
    const QRect zoom = ZoomRect(imageSize, size());
    if (zoom.isEmpty())
        return;
    // The squares in widget pixels: board pixels scaled to the zoom rectangle, with a margin
    // for the bilinear reach and the rounding.
    const double sx = static_cast<double>(zoom.width()) / imageSize.width();
    const double sy = static_cast<double>(zoom.height()) / imageSize.height();
    for (int k = 0; k < change.count; ++k) {
        const QRect& square = change.rects[static_cast<size_t>(k)];
        // At a zoom of 0.8 starting at x 0, a square at x 100, 50 wide, covers 80 to 120 and is
        // repainted from 77 to 123.
        const QRect target = QRectF(zoom.x() + square.x() * sx, zoom.y() + square.y() * sy,
                                    square.width() * sx, square.height() * sy)
                                 .toAlignedRect()
                                 .adjusted(-3, -3, 3, 3);
        update(target & zoom);
    }
}

// The smaller of the two ratios makes both sides fit. A 1000 x 500 image in an 800 x 600 box has
// ratios 0.8 and 1.2, so it becomes 800 x 400 at (0, 100).
QRect PictureBox::ZoomRect(const QSize& image, const QSize& box) {
    if (image.isEmpty() || box.isEmpty())
        return QRect();
    const double scale = std::min(static_cast<double>(box.width()) / image.width(),
                                  static_cast<double>(box.height()) / image.height());
    const int width = static_cast<int>(std::lround(image.width() * scale));
    const int height = static_cast<int>(std::lround(image.height() * scale));
    return QRect((box.width() - width) / 2, (box.height() - height) / 2, width, height);
}

bool PictureBox::ScaledStraight() {
    if (FrameScaler::Reads(image_->format()))
        return true;
    if (image_->format() != QImage::Format_ARGB32)
        return false;
    // Only a positive answer is remembered; a picture with transparency is scanned again at each
    // paint, up to the first row that shows it.
    const qint64 key = image_->cacheKey();
    if (key == opaqueKey_)
        return true;
    // Once per picture shown: every alpha byte 255.
    for (int y = 0; y < image_->height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image_->constScanLine(y));
        // ANDing a whole row keeps an alpha bit only if every pixel has it, so one comparison per
        // row is enough.
        quint32 all = 0xff000000u;
        for (int x = 0; x < image_->width(); ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    opaqueKey_ = key;
    return true;
}

void PictureBox::PaintFrame(QPainter& painter, const QRegion& region, const QRect& zoom,
                            qreal ratio) {
    const QSize device(static_cast<int>(std::lround(zoom.width() * ratio)),
                       static_cast<int>(std::lround(zoom.height() * ratio)));
    // The scaler is given the size of the whole zoomed picture, not of the repainted part, so
    // separately painted parts line up.
    scaler_.SetSizes(image_->size(), device);
    const QRect whole(QPoint(), device);
    for (const QRect& area : region) {
        const QRect part = area & zoom;
        if (part.isEmpty())
            continue;
        // Rounding outwards can pass the edge, hence the cut to the whole: 333 wide at ratio 1.25
        // rounds to 416 device pixels, but its aligned rectangle is 417 wide.
        const QRect onDevice = QRectF((part.x() - zoom.x()) * ratio, (part.y() - zoom.y()) * ratio,
                                      part.width() * ratio, part.height() * ratio)
                                   .toAlignedRect() &
                               whole;
        if (onDevice.isEmpty())
            continue;
        // The band only ever grows in width; narrower areas use the left part of its rows.
        if (band_.width() < onDevice.width())
            band_ = QImage(onDevice.width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
        // The outward rounding may reach past the part, and the clip keeps that from being
        // painted.
        painter.setClipRect(part);
        for (int top = onDevice.top(); top <= onDevice.bottom(); top += kBandRows) {
            // The last band takes what is left: 150 rows go as 64, 64 and 22.
            const QRect rows(onDevice.left(), top, onDevice.width(),
                             std::min(kBandRows, onDevice.bottom() + 1 - top));
            scaler_.Scale(*image_, band_.bits(), band_.bytesPerLine(), rows);
            // A view on the band's memory without a copy, so it must be drawn before the next band
            // is scaled into the same rows.
            QImage view(band_.constBits(), rows.width(), rows.height(), band_.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
            view.setDevicePixelRatio(ratio);
            painter.drawImage(QPointF(zoom.x() + rows.x() / ratio, zoom.y() + rows.y() / ratio),
                              view);
        }
    }
}

void PictureBox::PaintPicture(QPainter& painter, const QRegion& region, const QRect& zoom,
                              qreal ratio) {
    const QSize device(static_cast<int>(std::lround(zoom.width() * ratio)),
                       static_cast<int>(std::lround(zoom.height() * ratio)));
    const qint64 key = image_->cacheKey();
    // The pointer alone would not do: the same image object can be given new contents or another
    // size.
    if (scaledFrom_ != image_ || scaledSource_ != image_->size() || scaledKey_ != key ||
        scaled_.size() != device) {
        if (scaled_.size() != device)
            scaled_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
        scaledFrom_ = image_;
        scaledSource_ = image_->size();
        scaledKey_ = key;
        QPainter scaling(&scaled_);
        // Source mode writes the picture's alpha as it is; blending would mix in the uninitialised
        // pixels of a new QImage.
        scaling.setCompositionMode(QPainter::CompositionMode_Source);
        scaling.setRenderHint(QPainter::SmoothPixmapTransform, true);
        scaling.drawImage(QRect(QPoint(), scaled_.size()), *image_);
    }
    scaled_.setDevicePixelRatio(ratio);
    for (const QRect& area : region) {
        const QRect part = area & zoom;
        if (part.isEmpty())
            continue;
        // The source rectangle is in the copy's own pixels, hence the ratio; the target is in
        // widget units.
        const QRectF source((part.x() - zoom.x()) * ratio, (part.y() - zoom.y()) * ratio,
                            part.width() * ratio, part.height() * ratio);
        painter.setClipRect(part);
        painter.drawImage(QRectF(part), scaled_, source);
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (image_ == nullptr)
        return;
    // Declared before the painter, so the lock is released only after the painter has finished.
    std::unique_lock<std::mutex> lock;
    if (guard_ != nullptr)
        lock = std::unique_lock<std::mutex>(*guard_);
    if (image_->isNull())
        return;
    const QRect zoom = ZoomRect(image_->size(), size());
    if (zoom.isEmpty())
        return;
    // Scaled at device pixels, then drawn one to one: as sharp as scaling into the window. Each
    // rectangle of the repaint on its own: a plain blit each, never a fill spread over the
    // rows of a complex clip.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ScaledStraight()) {
        scaled_ = QImage();  // a picture's kept copy is not needed while frames are shown
        scaledFrom_ = nullptr;
        PaintFrame(painter, event->region(), zoom, ratio);
    } else {
        PaintPicture(painter, event->region(), zoom, ratio);
    }
}

}  // namespace pelunda
