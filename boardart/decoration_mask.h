#pragma once
// The parts of a board picture that background decoration must stay off: the circles, the
// lines, the word plates. Kept as a coarse bitmap so that thousands of small decorations can be
// checked quickly.

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <vector>

namespace pelunda {

class DecorationMask {
  public:
    explicit DecorationMask(QSize pictureSize);

    void Block(const QPainterPath& area);
    void Block(const QRectF& area);
    // True when no part of rect (in picture pixels) lies on a blocked area or off the picture.
    bool IsClear(const QRectF& rect) const;
    // Erases the blocked areas from a layer of decoration the size of the picture, for
    // decoration that runs across the whole picture, such as ripples.
    void CutOut(QImage& layer) const;

  private:
    static constexpr int kScale = 4;  // picture pixels per mask pixel
    QImage mask_;
    std::vector<QPainterPath> blocked_;
};

}  // namespace pelunda
