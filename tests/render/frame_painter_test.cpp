#include <QColor>
#include <QImage>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include <gtest/gtest.h>

#include "render/frame_painter.h"
#include "render/frame_shapes.h"
#include "support/frame_shape_builders.h"

namespace pelunda {
namespace {

// Opaque team colours, none of which occurs in the board pattern (its blue is always 77).
const std::array<QColor, kTeamSlots> kColors = {
    QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),   QColor(0, 128, 255),
    QColor(255, 128, 0), QColor(0, 0, 0)};

// A 400x300 board whose pixels all differ from their neighbours, with a fully transparent band
// (rows 0-9) and a half transparent one (rows 10-19) along the top.
QImage SyntheticBoard(int width = 400, int height = 300) {
    QImage board(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const int alpha = y < 10 ? 0 : (y < 20 ? 128 : 255);
        for (int x = 0; x < width; ++x) {
            board.setPixel(x, y, qRgba(x % 256, (y * 3 + x / 256) % 256, 77, alpha));
        }
    }
    return board;
}

// The pixel at `radius` from (cx, cy) in direction `degrees`, clockwise on screen from 3 o'clock.
QRgb At(const QImage& image, double cx, double cy, double degrees, double radius) {
    const double angle = degrees * std::numbers::pi / 180.0;
    const int x = static_cast<int>(std::lround(cx + radius * std::cos(angle)));
    const int y = static_cast<int>(std::lround(cy + radius * std::sin(angle)));
    return image.pixel(x, y);
}

// Point 1 of the synthetic board: a disc of diameter 160 about (200, 150).
constexpr float kLeft = 120, kTop = 70, kDiameter = 160;
constexpr double kCx = 200, kCy = 150;

class FramePainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        board = SyntheticBoard();
        expectedBackground = board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter.Prepare(board);
    }

    QImage board;
    QImage expectedBackground;
    FramePainter painter;
};

// A frame without shapes is the board picture, pixel for pixel and alpha included, in the
// working format and size.
TEST_F(FramePainterTest, EmptyFrameIsTheBoardPicture) {
    painter.Draw(FrameShapes{}, kColors);
    const QImage& frame = painter.Foreground();
    EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(frame.size(), QSize(400, 300));
    EXPECT_TRUE(frame == expectedBackground);
    EXPECT_EQ(qAlpha(frame.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(frame.pixel(5, 15)), 128);
}

// Three slices of a third each go clockwise on screen from 3 o'clock in the order given.
TEST_F(FramePainterTest, SlicesGoClockwiseFromThreeOClock) {
    painter.Draw(Shapes({Slice(0, kLeft, kTop, kDiameter, 0, 120),
                         Slice(3, kLeft, kTop, kDiameter, 120, 120),
                         Slice(7, kLeft, kTop, kDiameter, 240, 120)}),
                 kColors);
    const QImage& frame = painter.Foreground();
    struct Sample {
        double degrees;
        int slot;
    };
    for (const Sample& sample :
         {Sample{60, 0}, Sample{180, 3}, Sample{300, 7}, Sample{10, 0}, Sample{110, 0},
          Sample{130, 3}, Sample{230, 3}, Sample{250, 7}, Sample{350, 7}}) {
        SCOPED_TRACE(sample.degrees);
        EXPECT_EQ(At(frame, kCx, kCy, sample.degrees, kDiameter / 4),
                  kColors[static_cast<size_t>(sample.slot)].rgba());
        EXPECT_EQ(At(frame, kCx, kCy, sample.degrees, kDiameter / 2 - 3),
                  kColors[static_cast<size_t>(sample.slot)].rgba());
    }
    // Inside the square but outside the disc, and outside the square.
    for (const QPoint& p : {QPoint(122, 72), QPoint(277, 227), QPoint(50, 50)}) {
        EXPECT_EQ(frame.pixel(p), expectedBackground.pixel(p)) << p.x() << "," << p.y();
    }
}

// Shapes have hard edges: every pixel is either the board's or exactly a team colour, and the
// coloured ones all lie on the disc.
TEST_F(FramePainterTest, ShapesHaveHardEdges) {
    painter.Draw(Shapes({Slice(0, kLeft, kTop, kDiameter, 0, 120),
                         Slice(3, kLeft, kTop, kDiameter, 120, 120),
                         Slice(7, kLeft, kTop, kDiameter, 240, 120)}),
                 kColors);
    const QImage& frame = painter.Foreground();
    int coloured = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (pixel == expectedBackground.pixel(x, y))
                continue;
            ASSERT_TRUE(pixel == kColors[0].rgba() || pixel == kColors[3].rgba() ||
                        pixel == kColors[7].rgba())
                << "blended pixel at " << x << "," << y;
            ASSERT_LE(std::hypot(x + 0.5 - kCx, y + 0.5 - kCy), kDiameter / 2 + 1.0)
                << x << "," << y;
            ++coloured;
        }
    }
    // Nearly all of the disc's area is coloured.
    const double area = std::numbers::pi * kDiameter * kDiameter / 4;
    EXPECT_GT(coloured, area * 0.97);
    EXPECT_LT(coloured, area * 1.03);
}

// A moving token's disc in its larger square covers the slices of the point beneath it.
TEST_F(FramePainterTest, MovingDiscCoversSlices) {
    painter.Draw(Shapes({Slice(0, kLeft, kTop, kDiameter, 0, 180),
                         Slice(7, kLeft, kTop, kDiameter, 180, 180),
                         Disc(3, kLeft - 20, kTop - 20, kDiameter + 40)}),
                 kColors);
    const QImage& frame = painter.Foreground();
    for (double degrees = 0; degrees < 360; degrees += 45) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(At(frame, kCx, kCy, degrees, kDiameter / 4), kColors[3].rgba());
        EXPECT_EQ(At(frame, kCx, kCy, degrees, kDiameter / 2 + 15), kColors[3].rgba());
    }
}

// Nothing of the previous frame survives: where a disc was, the board shows again.
TEST_F(FramePainterTest, NextFrameReplacesTheLastOne) {
    painter.Draw(Shapes({Disc(5, 20, 30, 60)}), kColors);
    ASSERT_EQ(painter.Foreground().pixel(50, 60), kColors[5].rgba());
    painter.Draw(Shapes({Disc(2, 300, 200, 60)}), kColors);
    const QImage& frame = painter.Foreground();
    EXPECT_EQ(frame.pixel(330, 230), kColors[2].rgba());
    const QRect discB(300, 200, 61, 61);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (discB.contains(x, y))
                continue;
            ASSERT_EQ(frame.pixel(x, y), expectedBackground.pixel(x, y)) << x << "," << y;
        }
    }
}

// A shape replaces the pixels below it, alpha included, instead of blending over them; the
// transparent band of the board stays transparent around it.
TEST_F(FramePainterTest, ShapesReplaceAlphaToo) {
    std::array<QColor, kTeamSlots> colors = kColors;
    colors[4] = QColor(255, 0, 0, 128);
    colors[6] = QColor(0, 0, 255);
    painter.Draw(Shapes({Disc(4, 100, 100, 50), Disc(6, 300, -20, 40)}), colors);
    const QImage& frame = painter.Foreground();
    EXPECT_EQ(frame.pixelColor(125, 125), colors[4]);
    EXPECT_EQ(frame.pixel(320, 5), colors[6].rgba());
    EXPECT_EQ(qAlpha(frame.pixel(250, 5)), 0);
    EXPECT_EQ(qAlpha(frame.pixel(250, 15)), 128);
}

// Frames go into one buffer for the whole game: not shared with anything, at the same address,
// with the same image identity.
TEST_F(FramePainterTest, FramesReuseOneUnsharedBuffer) {
    const QImage& frame = painter.Foreground();
    EXPECT_TRUE(painter.Foreground().isDetached());
    const uchar* bits = frame.constBits();
    const qint64 identity = frame.cacheKey() >> 32;
    for (int k = 0; k < 5; ++k) {
        painter.Draw(Shapes({Disc(k, 10.0f * static_cast<float>(k), 50, 60)}), kColors);
        EXPECT_TRUE(painter.Foreground().isDetached());
        EXPECT_EQ(frame.constBits(), bits);
        EXPECT_EQ(frame.cacheKey() >> 32, identity);
    }
    // The board picture itself is never painted on.
    EXPECT_TRUE(board == SyntheticBoard());
}

// Someone holding a copy of a frame keeps that frame; the next one is drawn in the painter's
// own bitmap only.
TEST_F(FramePainterTest, HeldCopyKeepsItsFrame) {
    painter.Draw(Shapes({Disc(5, 20, 30, 60)}), kColors);
    const QImage kept = painter.Foreground();
    painter.Draw(Shapes({Disc(2, 300, 200, 60)}), kColors);
    EXPECT_EQ(kept.pixel(50, 60), kColors[5].rgba());
    EXPECT_EQ(kept.pixel(330, 230), expectedBackground.pixel(330, 230));
    EXPECT_EQ(painter.Foreground().pixel(50, 60), expectedBackground.pixel(50, 60));
    EXPECT_EQ(painter.Foreground().pixel(330, 230), kColors[2].rgba());
    EXPECT_TRUE(painter.Foreground().isDetached());
}

// A board of another size and format gets a working bitmap of its own size in the working
// format.
TEST_F(FramePainterTest, PrepareAgainForAnotherBoard) {
    QImage other(200, 100, QImage::Format_RGB32);
    other.fill(QColor(10, 20, 30));
    painter.Prepare(other);
    painter.Draw(Shapes({Disc(1, 150, 50, 40)}), kColors);
    const QImage& frame = painter.Foreground();
    EXPECT_EQ(frame.size(), QSize(200, 100));
    EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(frame.pixel(10, 10), QColor(10, 20, 30).rgba());
    EXPECT_EQ(frame.pixel(170, 70), kColors[1].rgba());
}

// An opaque picture handed over with nobody else holding it becomes the working bitmap in
// place: no second board-sized buffer. One still held elsewhere is copied and left unpainted.
TEST(FramePainter, TakesOverAPictureNobodyElseHolds) {
    QImage opaque = SyntheticBoard().copy(0, 20, 400, 280);
    const QImage expected = opaque.copy();
    const uchar* bits = opaque.constBits();
    FramePainter painter;
    painter.Prepare(std::move(opaque));
    EXPECT_EQ(painter.Foreground().constBits(), bits);
    EXPECT_EQ(painter.Foreground().format(), QImage::Format_ARGB32_Premultiplied);
    painter.Draw(Shapes({Disc(3, 100, 100, 60)}), kColors);
    painter.Draw(FrameShapes{}, kColors);
    EXPECT_TRUE(painter.Foreground().convertToFormat(QImage::Format_ARGB32) == expected);

    const QImage held = expected;
    FramePainter other;
    other.Prepare(held);
    EXPECT_NE(other.Foreground().constBits(), held.constBits());
    other.Draw(Shapes({Disc(3, 100, 100, 60)}), kColors);
    EXPECT_TRUE(held == expected);
}

// Written on by someone else, the working bitmap gets the whole board picture back from its
// decoder at the next frame, with the shapes on it; without a decoder at least the board
// beneath the shapes comes back.
TEST(FramePainter, WrittenOnByAnyoneElseTheBoardComesBack) {
    const QImage expected = SyntheticBoard().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const bool decoder : {true, false}) {
        SCOPED_TRACE(decoder ? "with a decoder" : "without");
        FramePainter painter;
        painter.Prepare(SyntheticBoard(),
                        decoder ? std::function<QImage()>([] { return SyntheticBoard(); })
                                : std::function<QImage()>());
        painter.Draw(Shapes({Disc(3, 100, 100, 60)}), kColors);
        painter.Foreground().fill(Qt::black);
        painter.Draw(Shapes({Disc(4, 300, 200, 60)}), kColors);
        const QImage& frame = painter.Foreground();
        EXPECT_EQ(frame.pixel(330, 230), kColors[4].rgba());
        EXPECT_EQ(frame.pixel(130, 130), expected.pixel(130, 130)) << "where the last disc was";
        if (decoder) {
            EXPECT_EQ(frame.pixel(5, 290), expected.pixel(5, 290));
        }
    }
}

// Without a board there is nothing to draw on, and drawing is harmless.
TEST(FramePainter, NoBoardNoFrame) {
    FramePainter painter;
    painter.Draw(Shapes({Disc(1, 0, 0, 40)}), kColors);
    EXPECT_TRUE(painter.Foreground().isNull());
    painter.Prepare(QImage());
    painter.Draw(Shapes({Disc(1, 0, 0, 40)}), kColors);
    EXPECT_TRUE(painter.Foreground().isNull());
}

}  // namespace
}  // namespace pelunda
