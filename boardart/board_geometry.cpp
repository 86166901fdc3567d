/*
 * Turns a board description into picture coordinates: circle centres, trimmed shortcut lines and a
 * smooth path. MakeBoardGeometry fills the structure, and the other methods only read it. Path and
 * shortcuts are both offered as straight pieces and as points sampled from those pieces.
 */
#include "boardart/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace pelunda {

namespace {

constexpr double kSampleSpacing = 4.0;

// Includes both ends, so a joint between two pieces appears twice in the samples of a path.
std::vector<QPointF> SampleLine(const QLineF& line) {
    std::vector<QPointF> samples;
    const int steps = SampleSteps(line);
    for (int i = 0; i <= steps; ++i) {
        samples.push_back(SampleOf(line, i, steps));
    }
    return samples;
}

}  // namespace

// Rounding down spaces samples 4 to 8 pixels apart on longer pieces: a length of 10 gives 2 steps
// of 5. The minimum of 1 keeps SampleOf from dividing by zero.
int SampleSteps(const QLineF& piece) {
    return std::max(1, static_cast<int>(piece.length() / kSampleSpacing));
}

QPointF SampleOf(const QLineF& piece, int i, int steps) {
    return piece.pointAt(static_cast<double>(i) / steps);
}

bool BoardGeometry::IsBomb(int point) const {
    return std::find(bombPoints.begin(), bombPoints.end(), point) != bombPoints.end();
}

QRectF BoardGeometry::FuseArea(int point) const {
    const QPointF c = centre(point);
    const double r = circleRadius;
    // Sized to what PaintBomb draws: the spark's centre lies 1.2 r out, its rays add 0.46 r and
    // half their pen 0.0375 r, which stays within the 1.7 r reached here.
    return QRectF(c.x() + 0.35 * r, c.y() - 1.7 * r, 1.35 * r, 1.35 * r);
}

std::vector<QLineF> BoardGeometry::PathPieces() const {
    std::vector<QLineF> pieces;
    // Qt flattens the curve into polygons here; a polygon of n corners gives n - 1 pieces.
    for (const QPolygonF& polygon : pathCurve.toSubpathPolygons()) {
        for (int i = 0; i + 1 < polygon.size(); ++i) {
            pieces.emplace_back(polygon[i], polygon[i + 1]);
        }
    }
    return pieces;
}

std::vector<QLineF> BoardGeometry::ShortcutPieces() const {
    std::vector<QLineF> pieces;
    for (const ShortcutLine& shortcut : shortcuts) {
        pieces.push_back(shortcut.line);
    }
    return pieces;
}

std::vector<QPointF> BoardGeometry::PathSamples() const {
    std::vector<QPointF> samples;
    for (const QLineF& line : PathPieces()) {
        const auto piece = SampleLine(line);
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

std::vector<QPointF> BoardGeometry::ShortcutSamples() const {
    std::vector<QPointF> samples;
    for (const QLineF& line : ShortcutPieces()) {
        const auto piece = SampleLine(line);
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

QPainterPath SmoothCurveThrough(const std::vector<QPointF>& points) {
    QPainterPath curve;
    if (points.empty()) {
        return curve;
    }
    curve.moveTo(points.front());
    const int n = static_cast<int>(points.size());
    // Mirrored end points give the first and last pieces a natural tangent.
    auto at = [&](int i) {
        // Needs two points, which holds because the loop below does not run for a single one.
        if (i < 0) {
            return 2 * points[0] - points[1];
        }
        if (i >= n) {
            return 2 * points[n - 1] - points[n - 2];
        }
        return points[i];
    };
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The square roots of the distances are the centripetal weights. When all three are equal,
        // b1 comes to p1 + (p2 - p0) / 6. Neighbouring points have to differ, since equal ones
        // make a divisor zero.
        const double d1 = std::sqrt(QLineF(p0, p1).length());
        const double d2 = std::sqrt(QLineF(p1, p2).length());
        const double d3 = std::sqrt(QLineF(p2, p3).length());
        const QPointF b1 =
            (d1 * d1 * p2 - d2 * d2 * p0 + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1) /
            (3 * d1 * (d1 + d2));
        const QPointF b2 =
            (d3 * d3 * p1 - d2 * d2 * p3 + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2) /
            (3 * d3 * (d3 + d2));
        curve.cubicTo(b1, b2, p2);
    }
    return curve;
}

BoardGeometry MakeBoardGeometry(const BoardDescription& board, QSize pictureSize) {
    BoardGeometry geometry;
    geometry.pictureSize = pictureSize;
    geometry.diameter = board.tokenDiameter;
    geometry.circleRadius = board.tokenDiameter / 2.0 - 1.0;
    for (const QPoint& corner : board.corners) {
        geometry.centres.emplace_back(corner.x() + board.tokenDiameter / 2.0,
                                      corner.y() + board.tokenDiameter / 2.0);
    }
    geometry.bombPoints = board.bombPoints;
    for (int from : board.shortcutPoints) {
        const QPointF a = geometry.centre(from);
        const QPointF b = geometry.centre(from + 4);
        QLineF line(a, b);
        const double length = line.length();
        // The line ends slightly outside both circles. With diameter 40 the radius is 19 and the
        // trim 21.4, so for centres 100 apart the line runs from fraction 0.214 to 0.786.
        const double trim = geometry.circleRadius + 0.06 * board.tokenDiameter;
        line = QLineF(line.pointAt(trim / length), line.pointAt(1 - trim / length));
        geometry.shortcuts.push_back({from, from + 4, line});
    }
    // Has to follow the loop over the corners, as the curve is built from the finished centres.
    geometry.pathCurve = SmoothCurveThrough(geometry.centres);
    return geometry;
}

}  // namespace pelunda
