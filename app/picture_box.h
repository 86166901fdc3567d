#pragma once
// The board window's picture: paints an image as large as fits, aspect kept, centred, smoothly
// scaled for the projector. It does not own or copy the image it shows; the owner keeps it
// alive and, for the frame that is drawn on, hands in the lock that guards its drawing.

#include <QImage>
#include <QWidget>
#include <array>
#include <mutex>

#include "render/frame_scaler.h"

namespace pelunda {

class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows `image` (nullptr: nothing) and repaints what changed: for the next frame of a frame
    // painter's working bitmap only the squares that its painter reports changed, else all.
    // `guard`, when given, is held while reading the image and painting it.
    void SetImage(const QImage* image, std::mutex* guard = nullptr);
    const QImage* Image() const { return image_; }

    // Where the image lands inside a box of the given size.
    static QRect ZoomRect(const QSize& image, const QSize& box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Notes a whole repaint, or the changed squares of the frame after the one noted last.
    void NoteChange(bool whole);
    // Brings scaled_ up to date with image_ at `size` device pixels.
    void Rescale(const QSize& size);
    void RescaleWithPainter();

    const QImage* image_ = nullptr;
    std::mutex* guard_ = nullptr;
    // image_ smoothly scaled to the zoom rectangle, kept between paints: a frame usually differs
    // from the last in a few token squares, and only those are scaled again.
    QImage scaled_;
    const QImage* scaledFrom_ = nullptr;
    qint64 scaledKey_ = 0;
    QSize scaledSource_;
    FrameScaler scaler_;
    // Image squares changed since scaled_ was made (board pixels), up to the frame noted last.
    std::array<QRect, 64> pending_{};
    int pendingCount_ = 0;
    bool pendingWhole_ = true;
    qint64 notedKey_ = 0;  // cacheKey() of the last frame whose change is in pending_
};

}  // namespace pelunda
