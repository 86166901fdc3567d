#pragma once
// The board window's picture: paints an image as large as fits, aspect kept, centred, smoothly
// scaled for the projector. It does not own or copy the image it shows; the owner keeps it
// alive and, for the frame that is drawn on, hands in the lock that guards its drawing.

#include <QImage>
#include <QWidget>
#include <mutex>

#include "render/frame_scaler.h"

namespace pelunda {

class PictureBox : public QWidget {
    // For findChild and qobject_cast, which Qt 6.8 holds to the class's own meta-object.
    Q_OBJECT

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
    // Whether the image is scaled straight into the repaint: a frame (32-bit, see
    // FrameScaler::Reads) or an opaque ARGB32 picture, whose bytes read the same premultiplied.
    bool ScaledStraight();
    // The repainted part scaled straight from the image, a band of rows at a time, so nothing
    // frame-sized is kept or made.
    void PaintFrame(QPainter& painter, const QRegion& region, const QRect& zoom, qreal ratio);
    // Any other picture (the plain boards, the rules): scaled whole once and kept.
    void PaintPicture(QPainter& painter, const QRegion& region, const QRect& zoom, qreal ratio);

    const QImage* image_ = nullptr;
    std::mutex* guard_ = nullptr;
    qint64 notedKey_ = 0;  // cacheKey() of the last frame whose change was asked to be repainted
    FrameScaler scaler_;
    QImage band_;  // the rows of a frame being scaled, reused
    QImage scaled_;
    const QImage* scaledFrom_ = nullptr;
    qint64 scaledKey_ = 0;
    QSize scaledSource_;
    qint64 opaqueKey_ = 0;  // cacheKey() of the last ARGB32 picture found opaque
};

}  // namespace pelunda
