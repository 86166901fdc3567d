#include "boardart/board_scene.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "boardart/circle_metrics.h"
#include "boardart/label_placement.h"
#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

// Whether the disc of `radius` about `centre` and the rectangle share a point, by Qt's path
// geometry: the plates are checked against something other than the layout's own distance.
bool DiscMeetsRect(const QPointF& centre, double radius, const QRectF& rect) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc.intersects(rect);
}

// The check itself, on distances known by hand from the rectangle x 10..20, y 0..10: 10 to
// (0, 5) on the left, 4 to (15, 14) below, 5 to (23, 14) past the corner (20, 10) (3, 4, 5);
// a centre inside meets it at any radius, and so does a disc around the whole rectangle.
TEST(DiscMeetsRect, AgreesWithDistancesKnownByHand) {
    const QRectF rect(10, 0, 10, 10);
    struct Case {
        QPointF centre;
        double distance;
    };
    for (const Case& c : {Case{{0, 5}, 10}, Case{{15, 14}, 4}, Case{{23, 14}, 5}}) {
        SCOPED_TRACE(testing::Message() << c.centre.x() << "," << c.centre.y());
        EXPECT_FALSE(DiscMeetsRect(c.centre, c.distance - 0.1, rect));
        EXPECT_TRUE(DiscMeetsRect(c.centre, c.distance + 0.1, rect));
    }
    EXPECT_TRUE(DiscMeetsRect(QPointF(15, 5), 0.5, rect));
    EXPECT_TRUE(DiscMeetsRect(QPointF(15, 5), 100, rect));
}

class ShippedBoardScene : public testing::TestWithParam<int> {
  protected:
    const BoardPictureJob& job() const { return BoardPictureJobs()[GetParam() - 1]; }
};

// Each circle sits in its point's token square: centred on x + D/2, y + D/2 and no larger
// than the square; the path runs from point 1 through every centre to point N.
TEST_P(ShippedBoardScene, CirclesAndPathFollowTheDescription) {
    const BoardDescription board = ShippedDescription(job());
    const BoardGeometry geometry = MakeBoardGeometry(board, job().size);
    ASSERT_EQ(geometry.pointCount(), board.pointCount);
    EXPECT_LE(geometry.circleRadius, board.tokenDiameter / 2.0);
    EXPECT_GE(geometry.circleRadius, board.tokenDiameter / 2.0 - 2);
    const std::vector<QPointF> path = geometry.PathSamples();
    ASSERT_FALSE(path.empty());
    for (int p = 1; p <= board.pointCount; ++p) {
        SCOPED_TRACE(p);
        const QPoint corner = board.corners[p - 1];
        EXPECT_EQ(geometry.centre(p),
                  QPointF(corner) + QPointF(board.tokenDiameter / 2.0, board.tokenDiameter / 2.0));
        double nearest = 1e9;
        for (const QPointF& sample : path) {
            nearest = std::min(nearest, QLineF(sample, geometry.centre(p)).length());
        }
        EXPECT_LT(nearest, 0.5);
    }
    EXPECT_EQ(path.front(), geometry.centre(1));
    EXPECT_LT(QLineF(path.back(), geometry.centre(board.pointCount)).length(), 0.01);
}

// The path line, at its full width, stays inside the picture where it bends near an edge.
TEST_P(ShippedBoardScene, PathStaysInsideThePicture) {
    const BoardScene scene = ShippedScene(job());
    const double half = scene.pathWidth / 2;
    const QRectF inside =
        QRectF(QPointF(0, 0), QSizeF(job().size)).adjusted(half, half, -half, -half);
    for (const QPointF& sample : scene.geometry.PathSamples()) {
        ASSERT_TRUE(inside.contains(sample)) << sample.x() << "," << sample.y();
    }
}

// A shortcut line runs from the edge of its point's circle straight towards point p + 4 and
// stops short of that circle.
TEST_P(ShippedBoardScene, ShortcutsRunToFourPointsOn) {
    const BoardDescription board = ShippedDescription(job());
    const BoardGeometry geometry = MakeBoardGeometry(board, job().size);
    ASSERT_EQ(geometry.shortcuts.size(), board.shortcutPoints.size());
    for (const ShortcutLine& shortcut : geometry.shortcuts) {
        SCOPED_TRACE(shortcut.from);
        EXPECT_EQ(shortcut.to, shortcut.from + 4);
        const QPointF from = geometry.centre(shortcut.from);
        const QPointF to = geometry.centre(shortcut.to);
        const double r = geometry.circleRadius;
        EXPECT_GT(QLineF(from, shortcut.line.p1()).length(), r);
        EXPECT_LT(QLineF(from, shortcut.line.p1()).length(), r + 0.15 * geometry.diameter);
        EXPECT_GT(QLineF(to, shortcut.line.p2()).length(), r);
        EXPECT_LT(QLineF(to, shortcut.line.p2()).length(), r + 0.15 * geometry.diameter);
        EXPECT_NEAR(shortcut.line.angleTo(QLineF(from, to)), 0.0, 0.01);
    }
}

// Numbers are at least 45% of the token diameter high, all in one size, and each fits inside
// its circle's ring.
TEST_P(ShippedBoardScene, NumbersAreLargeAndFitTheirRing) {
    const BoardScene scene = ShippedScene(job());
    const QFontMetricsF metrics(TestFonts().Bold(scene.numberPixelSize));
    EXPECT_GE(metrics.tightBoundingRect(QStringLiteral("0123456789")).height(),
              0.45 * scene.geometry.diameter);
    for (int p = 1; p <= scene.geometry.pointCount(); ++p) {
        const QRectF ink = metrics.tightBoundingRect(QString::number(p));
        EXPECT_LE(std::hypot(ink.width() / 2, ink.height() / 2), InnerRadius(scene.geometry))
            << "point " << p;
    }
}

// Start, finish and every bomb get their word on a plate that lies inside the picture, clear
// of every circle, every other plate and the bomb's fuse, close to its own circle and with a
// pointer that reaches that circle without crossing another.
TEST_P(ShippedBoardScene, PlatesNameTheirPointsAndKeepClear) {
    const BoardScene scene = ShippedScene(job());
    const BoardGeometry& geometry = scene.geometry;
    ASSERT_EQ(scene.plates.size(), 2 + geometry.bombPoints.size());
    EXPECT_EQ(scene.plates[0].text, QStringLiteral("СТАРТ"));
    EXPECT_EQ(scene.plates[0].point, 1);
    EXPECT_EQ(scene.plates[1].text, QStringLiteral("ФИНИШ"));
    EXPECT_EQ(scene.plates[1].point, geometry.pointCount());
    EXPECT_EQ(scene.plates[2].text, QStringLiteral("БОМБА"));
    EXPECT_EQ(scene.plates[2].point, geometry.bombPoints[0]);

    const QRectF picture(QPointF(0, 0), QSizeF(geometry.pictureSize));
    const double r = geometry.circleRadius;
    for (const WordPlate& plate : scene.plates) {
        SCOPED_TRACE(plate.text.toStdString());
        EXPECT_TRUE(picture.contains(plate.rect));
        for (int p = 1; p <= geometry.pointCount(); ++p) {
            EXPECT_FALSE(DiscMeetsRect(geometry.centre(p), r, plate.rect)) << "point " << p;
        }
        EXPECT_TRUE(
            DiscMeetsRect(geometry.centre(plate.point), r + 1.5 * geometry.diameter, plate.rect));
        for (int bomb : geometry.bombPoints) {
            EXPECT_FALSE(plate.rect.intersects(geometry.FuseArea(bomb)));
        }
        for (const WordPlate& other : scene.plates) {
            EXPECT_TRUE(&other == &plate || !other.rect.intersects(plate.rect));
        }

        const QPolygonF pointer = PlatePointer(plate, geometry);
        ASSERT_EQ(pointer.size(), 3);
        EXPECT_NEAR(QLineF(pointer[1], geometry.centre(plate.point)).length(), r, 0.5);
        EXPECT_TRUE(plate.rect.contains(pointer[0]) && plate.rect.contains(pointer[2]));
        for (int p = 1; p <= geometry.pointCount(); ++p) {
            for (const QLineF& side :
                 {QLineF(pointer[0], pointer[1]), QLineF(pointer[2], pointer[1])}) {
                for (int step = 0; step <= 20 && p != plate.point; ++step) {
                    EXPECT_GT(QLineF(side.pointAt(step / 20.0), geometry.centre(p)).length(), r)
                        << "pointer crosses point " << p;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ShippedBoardScene, testing::Values(1, 2, 3, 4));

// A small board of three points in a row along the right edge of a narrow picture.
BoardGeometry EdgeBoard(QSize pictureSize) {
    BoardDescription board;
    board.pointCount = 3;
    board.tokenDiameter = 100;
    board.corners = {QPoint(pictureSize.width() - 110, 10), QPoint(pictureSize.width() - 110, 210),
                     QPoint(pictureSize.width() - 110, 410)};
    return MakeBoardGeometry(board, pictureSize);
}

// Beside a circle that touches the picture's right edge the plate goes to its left, level
// with it, off the path that runs up and down.
TEST(PlaceLabel, MovesAwayFromThePictureEdge) {
    const BoardGeometry geometry = EdgeBoard(QSize(800, 520));
    const auto place = PlaceLabel(geometry, 2, QSizeF(200, 60), {});
    ASSERT_TRUE(place);
    EXPECT_LT(place->rect.right(), geometry.centre(2).x() - geometry.circleRadius);
    EXPECT_NEAR(place->rect.center().y(), geometry.centre(2).y(), 0.25 * geometry.diameter);
}

// When no place beside the circle keeps clear of the edges and the other circles, there is
// no place at all rather than an overlapping one.
TEST(PlaceLabel, NoPlaceWhenCrowded) {
    const BoardGeometry geometry = EdgeBoard(QSize(150, 520));
    EXPECT_FALSE(PlaceLabel(geometry, 2, QSizeF(200, 60), {}));
}

// A plate already taken is kept clear of: the second plate for the same point goes elsewhere.
TEST(PlaceLabel, AvoidsTakenPlates) {
    const BoardGeometry geometry = EdgeBoard(QSize(800, 520));
    const auto first = PlaceLabel(geometry, 2, QSizeF(200, 60), {});
    ASSERT_TRUE(first);
    const auto second = PlaceLabel(geometry, 2, QSizeF(200, 60), {first->rect});
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->rect.intersects(first->rect));
}

}  // namespace
}  // namespace pelunda
