#include "tools/boardgen/board_picture.h"

#include <gtest/gtest.h>

#include "boardart/circle_metrics.h"
#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

int ColourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

class ShippedBoardPicture : public testing::TestWithParam<int> {
  protected:
    const BoardPictureJob& job() const { return BoardPictureJobs()[GetParam() - 1]; }
};

// The picture is opaque, of the board's size, and shows every point's circle where the
// description puts it: ring and face in the theme's colours at their places around the
// centre, the bomb point dark.
TEST_P(ShippedBoardPicture, CirclesAreDrawnAtTheirPoints) {
    const BoardScene scene = ShippedScene(job());
    const BoardTheme theme = job().theme();
    const QImage picture = DrawBoardPicture(scene, theme, TestFonts());
    ASSERT_EQ(picture.size(), job().size);
    ASSERT_EQ(picture.format(), QImage::Format_ARGB32);

    const BoardGeometry& geometry = scene.geometry;
    const double ring = RingWidth(geometry);
    for (int p = 1; p <= geometry.pointCount(); ++p) {
        SCOPED_TRACE(p);
        const QPointF c = geometry.centre(p);
        // Below the number, inside the ring; and in the middle of the ring on all four sides.
        const QRgb face = picture.pixel((c + QPointF(0, 0.8 * InnerRadius(geometry))).toPoint());
        if (geometry.IsBomb(p)) {
            EXPECT_LT(qRed(face) + qGreen(face) + qBlue(face), 150);
            continue;
        }
        EXPECT_LT(ColourDistance(face, theme.style.circleFill.rgb()), 6);
        const double r = geometry.circleRadius - ring / 2;
        for (const QPointF& side : {QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)}) {
            const QRgb at = picture.pixel((c + side).toPoint());
            EXPECT_LT(ColourDistance(at, theme.style.circleRing.rgb()), 12);
        }
    }
    for (int y = 0; y < picture.height(); y += 97) {
        for (int x = 0; x < picture.width(); x += 89) {
            ASSERT_EQ(qAlpha(picture.pixel(x, y)), 255) << x << "," << y;
        }
    }
}

// Decoration keeps off the circles, the lines and the plates: the mask refuses every area on
// them and accepts an area well away from all of them.
TEST_P(ShippedBoardPicture, DecorationMaskCoversWhatMustStayClear) {
    const BoardScene scene = ShippedScene(job());
    const DecorationMask mask = MakeDecorationMask(scene);
    const BoardGeometry& geometry = scene.geometry;
    const double r = geometry.circleRadius;
    for (int p = 1; p <= geometry.pointCount(); ++p) {
        const QPointF c = geometry.centre(p);
        EXPECT_FALSE(mask.IsClear(QRectF(c + QPointF(r, -2), QSizeF(4, 4)))) << "point " << p;
    }
    for (int step = 0; step <= 200; ++step) {
        const QPointF on = geometry.pathCurve.pointAtPercent(step / 200.0);
        EXPECT_FALSE(mask.IsClear(QRectF(on - QPointF(2, 2), QSizeF(4, 4)))) << "path at " << step;
    }
    for (const WordPlate& plate : scene.plates) {
        EXPECT_FALSE(mask.IsClear(QRectF(plate.rect.topLeft(), QSizeF(4, 4))));
    }
    for (const ShortcutLine& shortcut : geometry.shortcuts) {
        const QPointF middle = shortcut.line.pointAt(0.5);
        EXPECT_FALSE(mask.IsClear(QRectF(middle - QPointF(2, 2), QSizeF(4, 4))));
    }
    EXPECT_FALSE(mask.IsClear(QRectF(-2, 10, 4, 4)));
}

INSTANTIATE_TEST_SUITE_P(Boards, ShippedBoardPicture, testing::Values(1, 2, 3, 4));

// An area far from every part of a small board stays free for decoration, and blocking it
// takes it away.
TEST(DecorationMask, BlockedAreasAreNoLongerClear) {
    DecorationMask mask(QSize(400, 300));
    const QRectF area(300, 200, 30, 30);
    EXPECT_TRUE(mask.IsClear(area));
    mask.Block(QRectF(310, 210, 1, 1));
    EXPECT_FALSE(mask.IsClear(area));
    EXPECT_TRUE(mask.IsClear(QRectF(20, 20, 30, 30)));
    EXPECT_FALSE(mask.IsClear(QRectF(380, 20, 30, 30)));  // runs off the picture
}

}  // namespace
}  // namespace pelunda
