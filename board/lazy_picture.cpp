#include "board/lazy_picture.h"

#include <chrono>
#include <utility>

namespace pelunda {

namespace {

QImage Decode(const LazyPicture::Source& source, const LazyPicture::Finish& finish) {
    QImage image = source();
    return finish && !image.isNull() ? finish(std::move(image)) : image;
}

}  // namespace

LazyPicture::LazyPicture(QByteArray bytes, QSize size, QImage decoded)
    : size_(size), image_(std::move(decoded)) {
    if (!bytes.isEmpty())
        source_ = [bytes = std::move(bytes)] { return QImage::fromData(bytes); };
}

LazyPicture::LazyPicture(QSize size, Source source) : size_(size), source_(std::move(source)) {}

LazyPicture& LazyPicture::operator=(LazyPicture&& other) {
    if (pending_.valid())
        pending_.wait();
    size_ = other.size_;
    source_ = std::move(other.source_);
    // Assigned in place, so the pixels keep this object's address.
    image_ = std::move(other.image_);
    pending_ = std::move(other.pending_);
    finish_ = std::move(other.finish_);
    return *this;
}

LazyPicture::~LazyPicture() {
    if (pending_.valid())
        pending_.wait();
}

const QImage& LazyPicture::Get() {
    if (pending_.valid())
        image_ = pending_.get();
    if (image_.isNull() && source_)
        image_ = Decode(source_, finish_);
    return image_;
}

QImage LazyPicture::Take() {
    Get();
    if (!source_)
        return image_;
    QImage taken;
    taken.swap(image_);
    return taken;
}

std::function<QImage()> LazyPicture::Decoder() const {
    if (!source_)
        return [held = image_] { return held; };
    return [source = source_, finish = finish_] { return Decode(source, finish); };
}

void LazyPicture::DecodeInBackground() {
    if (IsDecoded() || !source_)
        return;
    // The source and the finish are copied for the thread; they share what they hold (the
    // bytes, an atomic reference count) and never change it.
    pending_ = std::async(std::launch::async,
                          [source = source_, finish = finish_] { return Decode(source, finish); });
}

void LazyPicture::Drop(bool unlessBusy) {
    if (!source_)
        return;  // nothing to decode it from again: held for good
    if (pending_.valid()) {
        if (unlessBusy && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        pending_.get();
    }
    image_ = QImage();
}

void LazyPicture::SetFinish(Finish finish) {
    if (!source_)
        return;
    Drop();
    finish_ = std::move(finish);
}

}  // namespace pelunda
