#include "board/lazy_picture.h"

#include <chrono>
#include <utility>

namespace pelunda {

namespace {

QImage Decode(const QByteArray& bytes, const LazyPicture::Finish& finish) {
    QImage image = QImage::fromData(bytes);
    return finish && !image.isNull() ? finish(std::move(image)) : image;
}

}  // namespace

LazyPicture::LazyPicture(QByteArray bytes, QSize size, QImage decoded)
    : bytes_(std::move(bytes)), size_(size), image_(std::move(decoded)) {}

LazyPicture& LazyPicture::operator=(LazyPicture&& other) {
    if (pending_.valid())
        pending_.wait();
    bytes_ = std::move(other.bytes_);
    size_ = other.size_;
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
    if (image_.isNull() && !bytes_.isEmpty())
        image_ = Decode(bytes_, finish_);
    return image_;
}

QImage LazyPicture::Take() {
    Get();
    if (bytes_.isEmpty())
        return image_;
    QImage taken;
    taken.swap(image_);
    return taken;
}

std::function<QImage()> LazyPicture::Decoder() const {
    if (bytes_.isEmpty())
        return [held = image_] { return held; };
    return [bytes = bytes_, finish = finish_] { return Decode(bytes, finish); };
}

void LazyPicture::DecodeInBackground() {
    if (IsDecoded() || bytes_.isEmpty())
        return;
    // The bytes are shared with the thread (an atomic reference count), never changed.
    pending_ = std::async(std::launch::async,
                          [bytes = bytes_, finish = finish_] { return Decode(bytes, finish); });
}

void LazyPicture::Drop(bool unlessBusy) {
    if (bytes_.isEmpty())
        return;  // nothing to decode it from again: held for good
    if (pending_.valid()) {
        if (unlessBusy && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        pending_.get();
    }
    image_ = QImage();
}

void LazyPicture::SetFinish(Finish finish) {
    if (bytes_.isEmpty())
        return;
    Drop();
    finish_ = std::move(finish);
}

}  // namespace pelunda
