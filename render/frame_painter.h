#pragma once
// Paints board frames into one working bitmap that lives for the whole game: each frame is the
// board picture pixel for pixel, with the frame's shapes filled on top in team colours,
// hard-edged and replacing the pixels beneath (alpha included). The working bitmap is the board
// picture itself, taken over; only the board beneath the shapes is kept beside it.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <array>
#include <functional>

#include "engine/game_state.h"
#include "render/background_tiles.h"
#include "render/frame_shapes.h"

namespace pelunda {

// Where one frame of a working bitmap differs from the frame before it, for a viewer that keeps
// a scaled copy of the last frame it showed and redoes only what changed.
struct FrameChange {
    qint64 before = 0;  // QImage::cacheKey() of the working bitmap holding the previous frame
    qint64 after = 0;   // its cacheKey() holding this frame
    int count = 0;      // rects[0..count) in board pixels hold every pixel that changed; they
                        // lie inside the bitmap
    std::array<QRect, 4 * kTeamSlots> rects{};
};

class FramePainter {
  public:
    FramePainter() = default;
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;
    ~FramePainter();

    // Once per game: the board picture becomes the working bitmap, in the working format
    // (QImage::Format_ARGB32_Premultiplied). Its pixels are taken over when nobody else shares
    // them (an opaque 32-bit picture already has the working format's bytes), else copied.
    // `boardAgain`, when given, decodes the picture again (on the drawing thread) should the
    // working bitmap be written on by anyone else.
    void Prepare(QImage boardPicture, std::function<QImage()> boardAgain = {});

    // The working bitmap. It is always being painted on, so a QImage copy of it is a full deep
    // copy made at once (Qt's rule); read it through the reference instead.
    QImage& Foreground();
    const QImage& Foreground() const;

    // Makes the working bitmap the board picture with `shapes` filled on it in order, shape k in
    // colors[shapes.items[k].slot]. Only where this frame differs from the last one drawn is
    // anything drawn again: the board put back there and the shapes that reach into it, clipped
    // to it; the pixels are those of a whole redraw. Nothing happens before Prepare.
    void Draw(const FrameShapes& shapes, const std::array<QColor, kTeamSlots>& colors);

    // The change that made `frame` what it is, when `frame` is the working bitmap of a live
    // painter that has drawn at least two frames on it since Prepare; false otherwise. Call it
    // under the lock that guards that painter's drawing.
    static bool ChangeOf(const QImage* frame, FrameChange* change);

    // Each token carries its slot's key (1-9, 0) in the colour that reads on it, so that no
    // team is told by colour alone; the next Draw paints the whole frame again.
    void SetNumbered(bool on);
    bool Numbered() const { return numbered_; }

  private:
    void FindDamage(const FrameShapes& shapes);
    void DrawNumber(const FrameShape& shape, const QColor& color);
    void BeginPainting();
    // After a write by someone else: the whole board picture back in the working bitmap.
    void PutBoardBack();
    void FillShape(const FrameShape& shape, const std::array<QColor, kTeamSlots>& colors);
    const QBrush& BrushOf(int slot, const QColor& color);

    QImage foreground_;
    std::function<QImage()> boardAgain_;
    BackgroundTiles beneath_;  // the board picture under the shapes of the frame drawn
    std::array<QBrush, kTeamSlots> brushes_;
    QPainterPath pie_;      // reused for every slice
    FrameShapes previous_;  // of the frame the working bitmap holds
    int framesSincePrepare_ = 0;
    qint64 knownKey_ = 0;  // cacheKey() of the working bitmap when it held previous_
    FrameChange change_;
    bool numbered_ = false;
    QFont numberFont_;
    QPainter painter_;  // bound to foreground_ from Prepare on; declared last, so it ends first
};

}  // namespace pelunda
