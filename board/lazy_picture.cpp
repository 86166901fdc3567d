#include "board/lazy_picture.h"

#include <chrono>
#include <utility>

namespace pelunda {

LazyPicture::LazyPicture(QByteArray bytes, QSize size, QImage decoded)
    : bytes_(std::move(bytes)), size_(size), image_(std::move(decoded)) {}

LazyPicture::LazyPicture(QByteArray bytes, QSize size, Decode decode)
    : bytes_(std::move(bytes)), size_(size), decode_(std::move(decode)) {}

LazyPicture& LazyPicture::operator=(LazyPicture&& other) {
    if (pending_.valid())
        pending_.wait();
    bytes_ = std::move(other.bytes_);
    size_ = other.size_;
    decode_ = std::move(other.decode_);
    // Assigned in place, so the pixels keep this object's address.
    image_ = std::move(other.image_);
    pending_ = std::move(other.pending_);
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
        image_ = decode_(bytes_);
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
    return [bytes = bytes_, decode = decode_] { return decode(bytes); };
}

void LazyPicture::DecodeInBackground() {
    if (IsDecoded() || bytes_.isEmpty())
        return;
    // The bytes are shared with the thread (an atomic reference count), never changed.
    pending_ = std::async(std::launch::async,
                          [bytes = bytes_, decode = decode_] { return decode(bytes); });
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

}  // namespace pelunda
