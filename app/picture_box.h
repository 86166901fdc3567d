#pragma once
// The board window's picture: paints an image as large as fits, aspect kept, centred, smoothly
// scaled for the projector. It does not own or copy the image it shows; the owner keeps it
// alive and, for the frame that is drawn on, hands in the lock that guards its drawing.

#include <QImage>
#include <QWidget>
#include <mutex>

namespace pelunda {

class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows `image` (nullptr: nothing) and repaints. `guard`, when given, is held while painting.
    void SetImage(const QImage* image, std::mutex* guard = nullptr);
    const QImage* Image() const { return image_; }

    // Where the image lands inside a box of the given size.
    static QRect ZoomRect(const QSize& image, const QSize& box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Brings scaled_ up to date with image_ at `size` device pixels.
    void Rescale(const QSize& size);
    void RescaleAll();

    const QImage* image_ = nullptr;
    std::mutex* guard_ = nullptr;
    // image_ smoothly scaled to the zoom rectangle, kept between paints: a frame usually differs
    // from the last in a few token squares, and only those are scaled again.
    QImage scaled_;
    const QImage* scaledFrom_ = nullptr;
    qint64 scaledKey_ = 0;
    QSize scaledSource_;
};

}  // namespace pelunda
