/*
 * Settles the sizes of the lettering, finds places for the word plates and marks the area closed
 * to decorations. MakeBoardScene tries several lettering sizes and keeps the cheapest complete set
 * of places. PlatePointer derives a pointer from a placed plate, for the painter and the mask
 * alike, so both use the same shape. MakeDecorationMask needs a finished scene, because it reads
 * the plates and the path width from it.
 */
#include "boardart/board_scene.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "boardart/circle_metrics.h"
#include "boardart/label_placement.h"

namespace pelunda {

// Goes down a pixel at a time until every number on the board fits, so all circles share one size.
// If nothing above 8 fits, the size at which the loop stops is returned unmeasured.
double NumberPixelSize(const BoardGeometry& geometry, const PictureFonts& fonts) {
    const double room = InnerRadius(geometry) - 0.01 * geometry.diameter;
    double size = 0.8 * geometry.diameter;
    for (; size > 8; size -= 1) {
        const QFontMetricsF metrics(fonts.Bold(size));
        bool fits = true;
        for (int point = 1; point <= geometry.pointCount() && fits; ++point) {
            const QRectF box = metrics.tightBoundingRect(QString::number(point));
            // A box centred in a circle fits when its half diagonal does: a 24 by 18 box needs a
            // room of 15.
            fits = std::hypot(box.width() / 2, box.height() / 2) <= room;
        }
        if (fits) {
            break;
        }
    }
    return size;
}

QPolygonF PlatePointer(const WordPlate& plate, const BoardGeometry& geometry) {
    const QPointF c = geometry.centre(plate.point);
    const QRectF& rect = plate.rect;
    const double halfBase = 0.22 * rect.height();
    // The base stays clear of the plate's rounded corners.
    const double inset = 0.25 * rect.height() + halfBase;
    // The distance from the centre to the plate along each axis, negative while the centre is
    // within the plate's span. For a plate from x 100 to 200 and a centre at x 80, dx is 20.
    const double dx = std::max(rect.left() - c.x(), c.x() - rect.right());
    const double dy = std::max(rect.top() - c.y(), c.y() - rect.bottom());
    const double sink = 0.1 * rect.height();
    QPointF base;
    QPointF along;
    // The pointer leaves from the side facing the larger distance. Its base lies a tenth of the
    // height inside the plate, so that the two shapes overlap when united.
    if (dx >= dy) {
        const bool left = c.x() < rect.left();
        base = QPointF(left ? rect.left() + sink : rect.right() - sink,
                       std::clamp(c.y(), rect.top() + inset, rect.bottom() - inset));
        along = QPointF(0, halfBase);
    } else {
        const bool above = c.y() < rect.top();
        base = QPointF(std::clamp(c.x(), rect.left() + inset, rect.right() - inset),
                       above ? rect.top() + sink : rect.bottom() - sink);
        along = QPointF(halfBase, 0);
    }
    const QLineF towardsCircle(c, base);
    // pointAt takes a fraction of the line, so this lands on the circle's rim: radius 19 on a line
    // of 38 gives 0.5.
    const QPointF tip = towardsCircle.pointAt(geometry.circleRadius / towardsCircle.length());
    return QPolygonF({base + along, tip, base - along});
}

// Capitals 20 high give a plate 40 high, with 10 free above and below the letters and 14 at either
// end.
QSizeF PlateSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double capHeight = metrics.capHeight();
    return QSizeF(metrics.horizontalAdvance(text) + 1.4 * capHeight, 2.0 * capHeight);
}

std::optional<BoardScene> MakeBoardScene(const BoardGeometry& geometry, const PictureFonts& fonts,
                                         QString* error) {
    return MakeBoardScene(geometry, fonts, NumberPixelSize(geometry, fonts), error);
}

std::optional<BoardScene> MakeBoardScene(const BoardGeometry& geometry, const PictureFonts& fonts,
                                         double numberPixelSize, QString* error) {
    BoardScene scene;
    scene.geometry = geometry;
    const double d = geometry.diameter;
    scene.pathWidth = 0.2 * d;
    scene.numberPixelSize = numberPixelSize;
    const PlateLines lines(geometry);

    // The order gives priority: each placed plate is taken space for the next, so start and finish
    // choose before the bombs.
    std::vector<std::pair<QString, int>> words = {{kStartWord, 1},
                                                  {kFinishWord, geometry.pointCount()}};
    for (int bomb : geometry.bombPoints) {
        words.emplace_back(kBombWord, bomb);
    }
    // The lettering follows the picture's width, so that it looks alike on every board once
    // the picture is fitted to the screen, but does not look lost beside large circles.
    // Smaller lettering only where a crowded board leaves no good place for the large one.
    const double fullSize = std::max(0.03 * geometry.pictureSize.width(), 0.4 * d);
    const double goodEnough = 0.5 * d;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const double scale : {1.0, 0.9, 0.8, 0.7}) {
        const QFont font = fonts.Bold(scale * fullSize);
        std::vector<WordPlate> plates;
        std::vector<QRectF> taken;
        double worst = 0;
        for (const auto& [text, point] : words) {
            const auto place = PlaceLabel(geometry, point, PlateSize(text, font), taken, lines);
            // One word without a place rules out the whole size: the infinite cost can never be
            // below bestCost, and the next smaller size is tried.
            if (!place) {
                worst = std::numeric_limits<double>::infinity();
                break;
            }
            taken.push_back(place->rect);
            plates.push_back({text, point, place->rect});
            worst = std::max(worst, place->cost);
        }
        // Smaller lettering has to earn its place by much better places.
        const double cost = worst + 10 * (1 - scale) * d;
        // With diameter 40 each step down in size costs 40 more. If full size has a worst place of
        // 50 and size 0.9 has 15, the totals are 50 and 55, and the large lettering stays.
        if (cost < bestCost) {
            bestCost = cost;
            scene.plates = plates;
            scene.platePixelSize = scale * fullSize;
        }
        // Judged without the size penalty and after the comparison, so it ends the search but does
        // not make this size the winner.
        if (worst <= goodEnough) {
            break;
        }
    }
    // Start and finish are always among the words, so an empty list means that no size had room
    // for all of them.
    if (scene.plates.empty()) {
        *error = QStringLiteral("no room for the word plates");
        return std::nullopt;
    }
    return scene;
}

// Blocks each part of the board with a margin of 0.15 diameters around it, so that decorations
// keep their distance.
DecorationMask MakeDecorationMask(const BoardScene& scene) {
    const BoardGeometry& geometry = scene.geometry;
    const double room = 0.15 * geometry.diameter;
    DecorationMask mask(geometry.pictureSize);
    for (const QPointF& centre : geometry.centres) {
        QPainterPath circle;
        const double r = geometry.circleRadius + room;
        circle.addEllipse(centre, r, r);
        mask.Block(circle);
    }
    QPainterPathStroker stroker;
    // The margin counts twice because the stroke spreads to both sides: 0.2 d of path plus 0.3 d
    // blocks 0.25 d either side of the middle line. The shortcuts below reuse the same width.
    stroker.setWidth(scene.pathWidth + 2 * room);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    mask.Block(stroker.createStroke(geometry.pathCurve));
    for (const ShortcutLine& shortcut : geometry.shortcuts) {
        QPainterPath line;
        line.moveTo(shortcut.line.p1());
        line.lineTo(shortcut.line.p2());
        mask.Block(stroker.createStroke(line));
    }
    for (int bomb : geometry.bombPoints) {
        mask.Block(geometry.FuseArea(bomb).adjusted(-room, -room, room, room));
    }
    for (const WordPlate& plate : scene.plates) {
        mask.Block(plate.rect.adjusted(-room, -room, room, room));
        QPainterPath pointer;
        pointer.addPolygon(PlatePointer(plate, geometry));
        pointer.closeSubpath();
        // A stroke of twice the margin reaches one margin outwards from the outline; uniting it
        // with the pointer blocks the middle as well.
        mask.Block(
            QPainterPathStroker(QPen(Qt::black, 2 * room)).createStroke(pointer).united(pointer));
    }
    return mask;
}

}  // namespace pelunda
