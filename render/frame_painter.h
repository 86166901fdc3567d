#pragma once
// Paints board frames into one working bitmap that lives for the whole game: each frame is the
// board picture copied pixel for pixel, with the frame's shapes filled on top in team colours,
// hard-edged and replacing the pixels beneath (alpha included).

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "engine/game_state.h"
#include "render/frame_shapes.h"

namespace pelunda {

class FramePainter {
  public:
    // Once per game: keeps the board picture in the working format
    // (QImage::Format_ARGB32_Premultiplied) and makes the working bitmap, a same-size copy of it.
    void Prepare(const QImage& boardPicture);

    // The working bitmap. It is always being painted on, so a QImage copy of it is a full deep
    // copy made at once (Qt's rule); read it through the reference instead.
    QImage& Foreground();
    const QImage& Foreground() const;

    // Replaces the working bitmap's pixels by the board picture and fills `shapes` in order,
    // shape k in colors[shapes.items[k].slot]. Nothing happens before Prepare.
    void Draw(const FrameShapes& shapes, const std::array<QColor, kTeamSlots>& colors);

  private:
    void BeginPainting();
    void CopyBackground();
    const QBrush& BrushOf(int slot, const QColor& color);

    QImage background_;
    QImage foreground_;
    std::array<QBrush, kTeamSlots> brushes_;
    QPainterPath pie_;  // reused for every slice
    QPainter painter_;  // bound to foreground_ from Prepare on; declared last, so it ends first
};

}  // namespace pelunda
