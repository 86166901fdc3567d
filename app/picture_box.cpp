#include "app/picture_box.h"

#include <QPainter>
#include <cmath>

namespace pelunda {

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
    if (image.isEmpty() || box.isEmpty()) return QRect();
    const double scale = std::min(static_cast<double>(box.width()) / image.width(),
                                  static_cast<double>(box.height()) / image.height());
    const int width = static_cast<int>(std::lround(image.width() * scale));
    const int height = static_cast<int>(std::lround(image.height() * scale));
    return QRect((box.width() - width) / 2, (box.height() - height) / 2, width, height);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (image_ == nullptr) return;
    std::unique_lock<std::mutex> lock;
    if (guard_ != nullptr) lock = std::unique_lock<std::mutex>(*guard_);
    if (image_->isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(ZoomRect(image_->size(), size()), *image_);
}

}  // namespace pelunda
