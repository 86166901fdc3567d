#pragma once
// A picture kept as its stored (compressed) bytes and decoded only while it is needed: at once
// on request, or ahead of time on a thread of its own. The decoded pixels have one address for
// the object's life, so a viewer may hold a pointer to them.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <future>

namespace pelunda {

class LazyPicture {
  public:
    // Gives the pixels each time it is called, on any thread (a null image when it cannot).
    using Source = std::function<QImage()>;

    LazyPicture() = default;
    // `bytes` checked to hold a picture of `size`; `decoded`, when not null, its pixels already.
    // A picture given decoded without bytes is held for good.
    LazyPicture(QByteArray bytes, QSize size, QImage decoded = QImage());
    // A picture of `size` whose pixels `source` gives when they are needed (a file read and
    // decoded then, say) instead of bytes held here.
    LazyPicture(QSize size, Source source);
    LazyPicture(LazyPicture&&) = default;
    LazyPicture& operator=(LazyPicture&&);
    ~LazyPicture();

    // The size that the stored bytes declare.
    QSize size() const { return size_; }
    // Whether the pixels are held, or on their way from a decode in the background.
    bool IsDecoded() const { return !image_.isNull() || pending_.valid(); }

    // The pixels, decoded now unless held; waits for a decode in the background. A null image
    // when the bytes do not decode after all.
    const QImage& Get();
    // Starts decoding on a thread of its own unless the pixels are held or on their way.
    void DecodeInBackground();
    // Hands the pixels over, decoded now unless held, and keeps none: a later Get decodes again.
    // A picture held for good keeps its pixels and hands over a shared copy.
    QImage Take();
    // Decodes the picture again whenever called, on any thread, from a share of the stored bytes;
    // a picture held for good gives its pixels.
    std::function<QImage()> Decoder() const;
    // Lets the pixels go (after waiting for a decode in the background). With `unlessBusy`, a
    // decode still running is left to finish instead, and the pixels stay.
    void Drop(bool unlessBusy = false);

    // A step every decode from now on ends with, on the thread that decodes (the plates of a
    // packaged board lettered in the interface's language, say); empty for none. The pixels
    // held are let go, to be decoded again with it. A picture held for good is left as it is.
    using Finish = std::function<QImage(QImage)>;
    void SetFinish(Finish finish);

  private:
    QSize size_;
    Source source_;  // none: held for good
    QImage image_;
    std::future<QImage> pending_;
    Finish finish_;
};

}  // namespace pelunda
