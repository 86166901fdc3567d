#include "boardart/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pelunda {

namespace {

double DistanceToRect(const QPointF& p, const QRectF& rect) {
    const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
    const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

double LabelClearance(const BoardGeometry& geometry) {
    return std::max(8.0, 0.06 * geometry.diameter);
}

namespace {

// Whether a plate at `rect` keeps its clearance from every circle, every plate placed before
// and every bomb's fuse.
bool PlateIsClear(const BoardGeometry& geometry, const QRectF& rect,
                  const std::vector<QRectF>& taken, double clearance) {
    bool clear = true;
    for (int other = 1; other <= geometry.pointCount() && clear; ++other) {
        clear = DistanceToRect(geometry.centre(other), rect) > geometry.circleRadius + clearance;
    }
    for (const QRectF& plate : taken) {
        clear =
            clear && !plate.adjusted(-clearance, -clearance, clearance, clearance).intersects(rect);
    }
    for (int bomb : geometry.bombPoints) {
        clear = clear && !geometry.FuseArea(bomb).intersects(rect);
    }
    return clear;
}

// What a clear plate at `rect` (around `middle`), `gap` away from its circle in direction `u`,
// costs: lines it covers, height above or below, and circles it could be read as naming.
double PlateCost(const BoardGeometry& geometry, int point, const QRectF& rect,
                 const QPointF& middle, double gap, const QPointF& u, const LineSamples& path,
                 const LineSamples& shortcuts) {
    const double d = geometry.diameter;
    // Lines count as hit when they pass within about half their width of the plate.
    const double lineReach = 0.12 * d;
    const QPointF anchor = geometry.centre(point);
    const QRectF reach = rect.adjusted(-lineReach, -lineReach, lineReach, lineReach);
    double cost = gap + 40.0 * path.CountInside(reach) + 40.0 * shortcuts.CountInside(reach) +
                  0.15 * d * std::abs(u.y());
    // A plate about as near to another circle as to its own could name either. Nearness counts
    // both the closest corner and the plate's middle, as the eye does.
    auto nearness = [&](const QPointF& centre) {
        return DistanceToRect(centre, rect) + 0.5 * QLineF(centre, middle).length() -
               1.5 * geometry.circleRadius;
    };
    const double own = nearness(anchor);
    for (int other = 1; other <= geometry.pointCount(); ++other) {
        if (other != point) {
            cost += 3.0 * std::max(0.0, own + 0.2 * d - nearness(geometry.centre(other)));
        }
    }
    return cost;
}

// Every place PlaceLabel tries for a plate of `size` beside the circle of `point`, with the
// reach of the lines around it, lies inside this square: its middle is at most the radius, the
// largest gap (1.4 d) and its own extent from the centre, and the reach 0.12 d beyond its edge.
// The square has room to spare for rounding.
QRectF TriedArea(const BoardGeometry& geometry, int point, QSizeF size) {
    const double d = geometry.diameter;
    const double half = geometry.circleRadius + 2 * d + 2 * (size.width() + size.height()) + 1;
    return QRectF(geometry.centre(point) - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

}  // namespace

PlateLines::PlateLines(const BoardGeometry& geometry)
    : path(geometry.PathPieces()), shortcuts(geometry.ShortcutPieces()) {}

std::optional<LabelPlace> PlaceLabel(const BoardGeometry& geometry, int point, QSizeF size,
                                     const std::vector<QRectF>& taken) {
    return PlaceLabel(geometry, point, size, taken, PlateLines(geometry));
}

std::optional<LabelPlace> PlaceLabel(const BoardGeometry& geometry, int point, QSizeF size,
                                     const std::vector<QRectF>& taken, const PlateLines& lines) {
    const double clearance = LabelClearance(geometry);
    const double d = geometry.diameter;
    const QRectF allowed = QRectF(QPointF(0, 0), QSizeF(geometry.pictureSize))
                               .adjusted(clearance, clearance, -clearance, -clearance);
    // Only the pieces of line near the circle can lie under a plate placed beside it.
    const QRectF tried = TriedArea(geometry, point, size);
    const LineSamples path = lines.path.Near(tried);
    const LineSamples shortcuts = lines.shortcuts.Near(tried);
    const QPointF anchor = geometry.centre(point);

    std::optional<LabelPlace> best;
    for (int gapStep = 1; gapStep <= 14; ++gapStep) {
        const double gap = 0.1 * d * gapStep;
        for (int angleStep = 0; angleStep < 48; ++angleStep) {
            const double angle = angleStep * std::numbers::pi / 24;
            const QPointF u(std::cos(angle), std::sin(angle));
            // Pushing the plate out by its own extent along u keeps every corner of it at
            // least the gap away from the circle.
            const double extent =
                std::abs(u.x()) * size.width() / 2 + std::abs(u.y()) * size.height() / 2;
            const QPointF middle = anchor + u * (geometry.circleRadius + gap + extent);
            QRectF rect(QPointF(0, 0), size);
            rect.moveCenter(middle);
            if (!allowed.contains(rect) || !PlateIsClear(geometry, rect, taken, clearance)) {
                continue;
            }
            const double cost = PlateCost(geometry, point, rect, middle, gap, u, path, shortcuts);
            if (!best || cost < best->cost) {
                best = LabelPlace{rect, cost};
            }
        }
    }
    return best;
}

}  // namespace pelunda
