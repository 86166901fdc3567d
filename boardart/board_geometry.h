#pragma once
// Where the parts of a board picture go, in picture pixels: the circles of the points, the
// smooth line through them, the shortcut lines and the bomb's fuse.

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <vector>

#include "boardart/board_description.h"

namespace pelunda {

struct ShortcutLine {
    int from = 0;  // 1-based point numbers
    int to = 0;
    QLineF line;  // from the edge of the first circle to the edge of the second
};

struct BoardGeometry {
    QSize pictureSize;
    double diameter = 0;
    double circleRadius = 0;       // the numbered circle, just inside the token square
    std::vector<QPointF> centres;  // element p-1 is point p
    std::vector<int> bombPoints;
    std::vector<ShortcutLine> shortcuts;
    QPainterPath pathCurve;  // the path from point 1 to point N through every centre

    int pointCount() const { return static_cast<int>(centres.size()); }
    QPointF centre(int point) const { return centres[point - 1]; }
    bool IsBomb(int point) const;

    // The bomb's fuse and spark stick out of the circle towards the upper right; this is
    // the area they take beside the circle of a bomb point.
    QRectF FuseArea(int point) const;
    // Points sampled along the path curve and the shortcut lines, a few pixels apart: each
    // straight piece of them (the curve flattened) in SampleSteps(piece) steps.
    std::vector<QPointF> PathSamples() const;
    std::vector<QPointF> ShortcutSamples() const;
    std::vector<QLineF> PathPieces() const;
    std::vector<QLineF> ShortcutPieces() const;
};

// The number of steps a straight piece is sampled in, and its sample i (0 to steps, both ends
// included).
int SampleSteps(const QLineF& piece);
QPointF SampleOf(const QLineF& piece, int i, int steps);

BoardGeometry MakeBoardGeometry(const BoardDescription& board, QSize pictureSize);

// A smooth curve through the points in order (centripetal Catmull-Rom as cubic Béziers), which
// never loops or overshoots between close points.
QPainterPath SmoothCurveThrough(const std::vector<QPointF>& points);

}  // namespace pelunda
