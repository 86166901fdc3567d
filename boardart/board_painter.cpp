/*
 * Draws the path, shortcuts, points, bombs and plates with a QPainter, taking places from the
 * scene and colours from the style. Parts are built from the bottom up: a shadow or a wide edge
 * first, then the narrower fill on top. PaintPoints hands bomb points to PaintBomb and writes the
 * number over the result. Pen, brush and font stay changed on the painter afterwards, so each
 * function sets what it needs before drawing.
 */
#include "boardart/board_painter.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "boardart/circle_metrics.h"

namespace pelunda {

namespace {

QPen RoundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws text so that the middle of its ink lies on centre.
void DrawCentredText(QPainter& painter, const QPointF& centre, const QString& text,
                     const QFont& font, const QColor& colour) {
    // The ink box is relative to the text's origin on the baseline. Ink from (1, -10) to (9, 0)
    // has its middle at (5, -5), so for a centre of (50, 50) the text is drawn at (45, 55).
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(centre - ink.center(), text);
}

// The dashes of a line, each as a short line of its own, so that a dash and its wider edge
// line up exactly.
std::vector<QLineF> Dashes(const QLineF& line, double dash, double gap) {
    std::vector<QLineF> dashes;
    const double length = line.length();
    // n dashes have only n - 1 gaps, hence the extra gap in the sum. Length 100 with dash and gap
    // 13 gives 113 / 26, so 4 dashes; the gaps widen to 16 and the dashes start at 0, 29, 58 and
    // 87, the last ending at 100.
    const int count = std::max(1, static_cast<int>((length + gap) / (dash + gap)));
    // Spread the spare length over the gaps so the line starts and ends with a dash.
    const double spread = count > 1 ? (length - count * dash) / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const double start = i * (dash + spread);
        // The limit matters for a line shorter than one dash, which becomes a single dash of the
        // line's own length.
        dashes.emplace_back(line.pointAt(start / length),
                            line.pointAt(std::min(length, start + dash) / length));
    }
    return dashes;
}

QPolygonF ArrowHead(const QLineF& line, double size) {
    const QPointF tip = line.p2();
    const QPointF back = line.pointAt(1 - size / line.length());
    // The direction turned by a right angle and scaled. For size 30 the back corners lie 18.6 to
    // either side of the line.
    const QPointF across = QPointF(-(tip - back).y(), (tip - back).x()) * 0.62;
    return QPolygonF({tip, back + across, back - across});
}

}  // namespace

void PaintPath(QPainter& painter, const BoardScene& scene, const BoardStyle& style) {
    const double edge = 0.035 * scene.geometry.diameter;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(RoundPen(style.pathEdge, scene.pathWidth));
    painter.drawPath(scene.geometry.pathCurve);
    // Narrower by one edge on each side, so the first stroke shows as a border. With diameter 100
    // and path width 20, a line of 13 leaves 3.5 on either side.
    painter.setPen(RoundPen(style.pathLine, scene.pathWidth - 2 * edge));
    painter.drawPath(scene.geometry.pathCurve);
}

void PaintShortcuts(QPainter& painter, const BoardScene& scene, const BoardStyle& style) {
    const double d = scene.geometry.diameter;
    const double width = 0.075 * d;
    const double edge = 0.03 * d;
    const double arrow = 0.3 * d;
    for (const ShortcutLine& shortcut : scene.geometry.shortcuts) {
        const QLineF& line = shortcut.line;
        // The dashes stop short of the arrow head, which sits on the circle of the target.
        const QLineF shaft(line.p1(), line.pointAt(1 - 0.8 * arrow / line.length()));
        const auto dashes = Dashes(shaft, 0.13 * d, 0.13 * d);
        const QPolygonF head = ArrowHead(line, arrow);
        painter.setBrush(Qt::NoBrush);
        // The edges of dashes and head all go down before any fill. The shaft reaches 0.2 of the
        // arrow's length under the head, so a head edge painted after the dashes' fill would cut
        // across the last dash.
        painter.setPen(RoundPen(style.shortcutEdge, width + 2 * edge));
        for (const QLineF& dash : dashes) {
            painter.drawLine(dash);
        }
        // The pen is centred on the outline, so half of it, one edge width, shows outside the head
        // once the fill covers the inside.
        painter.setPen(RoundPen(style.shortcutEdge, 2 * edge));
        painter.setBrush(style.shortcutEdge);
        painter.drawPolygon(head);
        painter.setPen(RoundPen(style.shortcutLine, width));
        for (const QLineF& dash : dashes) {
            painter.drawLine(dash);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shortcutLine);
        painter.drawPolygon(head);
    }
}

void PaintPoints(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                 const PictureFonts& fonts) {
    const BoardGeometry& geometry = scene.geometry;
    const double r = geometry.circleRadius;
    const double ring = RingWidth(geometry);
    const QPointF shadowOffset(0.03 * geometry.diameter, 0.045 * geometry.diameter);
    const QFont font = fonts.Bold(scene.numberPixelSize);
    for (int point = 1; point <= geometry.pointCount(); ++point) {
        const QPointF c = geometry.centre(point);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shadow);
        painter.drawEllipse(c + shadowOffset, r, r);
        // A bomb point shares the shadow above but skips the styled circle and ring, since the
        // bomb fills the whole circle itself.
        if (geometry.IsBomb(point)) {
            PaintBomb(painter, geometry, point);
            DrawCentredText(painter, c, QString::number(point), font, Qt::white);
            continue;
        }
        painter.setBrush(style.circleFill);
        painter.setPen(QPen(style.circleRing, ring));
        // The pen straddles the ellipse, so the radius is cut by half the ring to keep the outer
        // rim at r. With r 19 and a ring of 2, the ellipse has radius 18 and the ring covers 17 to
        // 19.
        painter.drawEllipse(c, r - ring / 2, r - ring / 2);
        DrawCentredText(painter, c, QString::number(point), font, style.number);
    }
}

// Paints in an order that hides the joins: the fuse, the sphere, the cap over the fuse's root,
// then the spark over the fuse's end.
void PaintBomb(QPainter& painter, const BoardGeometry& geometry, int point) {
    const QPointF c = geometry.centre(point);
    const double r = geometry.circleRadius;
    // y grows downwards, so the negative angle points to the upper right.
    const QPointF towardsFuse(std::cos(-std::numbers::pi / 4), std::sin(-std::numbers::pi / 4));

    // The fuse first, so the cap covers its root.
    const QPointF root = c + towardsFuse * (1.05 * r);
    const QPointF end = c + QPointF(1.2 * r, -1.2 * r);
    QPainterPath fuse(root);
    fuse.cubicTo(root + QPointF(0.35 * r, -0.05 * r), end + QPointF(-0.35 * r, 0.25 * r), end);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(RoundPen(QColor(40, 28, 16), 0.16 * r));
    painter.drawPath(fuse);
    painter.setPen(RoundPen(QColor(196, 160, 104), 0.09 * r));
    painter.drawPath(fuse);

    // The highlight sits to the upper left, in keeping with the shadow that PaintPoints drops to
    // the lower right.
    QRadialGradient shine(c + QPointF(-0.38 * r, -0.42 * r), 1.5 * r);
    shine.setColorAt(0.0, QColor(112, 112, 118));
    shine.setColorAt(0.3, QColor(44, 44, 48));
    shine.setColorAt(1.0, QColor(4, 4, 6));
    painter.setBrush(shine);
    painter.setPen(QPen(QColor(230, 226, 214), 0.035 * geometry.diameter));
    painter.drawEllipse(c, r - 0.0175 * geometry.diameter, r - 0.0175 * geometry.diameter);

    // The turned axes are for the cap only; the spark below uses picture coordinates again, so the
    // restore has to come first.
    painter.save();
    // After the turn by 45 degrees the cap's local up points along the fuse. The cap then spans
    // 0.78 r to 1.12 r from the centre and so covers the root at 1.05 r.
    painter.translate(c + towardsFuse * (0.92 * r));
    painter.rotate(45);
    painter.setPen(QPen(QColor(150, 150, 156), 0.04 * r));
    painter.setBrush(QColor(58, 58, 64));
    painter.drawRoundedRect(QRectF(-0.24 * r, -0.2 * r, 0.48 * r, 0.34 * r), 0.05 * r, 0.05 * r);
    painter.restore();

    // The spark: long yellow rays, short orange ones, a white-hot core.
    const double spark = 0.46 * r;
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays stand 30 degrees apart, even ones long and odd ones short; the added 0.13
        // radians turns the star slightly off the axes.
        const double angle = ray * std::numbers::pi / 6 + 0.13;
        const double length = ray % 2 == 0 ? spark : 0.62 * spark;
        const QPointF tip = end + QPointF(std::cos(angle), std::sin(angle)) * length;
        painter.setPen(
            RoundPen(ray % 2 == 0 ? QColor(255, 214, 40) : QColor(255, 140, 20), 0.075 * r));
        painter.drawLine(end, tip);
    }
    painter.setPen(Qt::NoPen);
    // Drawn last, so it covers the point where the rays meet.
    QRadialGradient core(end, 0.3 * spark);
    core.setColorAt(0.0, Qt::white);
    core.setColorAt(0.6, QColor(255, 250, 200));
    core.setColorAt(1.0, QColor(255, 210, 60));
    painter.setBrush(core);
    painter.drawEllipse(end, 0.3 * spark, 0.3 * spark);
}

void PaintPlates(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                 const PictureFonts& fonts) {
    const double d = scene.geometry.diameter;
    const QFont font = fonts.Bold(scene.platePixelSize);
    const QFontMetricsF metrics(font);
    const double edge = 0.045 * d;
    for (const WordPlate& plate : scene.plates) {
        const double corner = 0.25 * plate.rect.height();
        QPainterPath outline;
        // Drawn half an edge inside the rectangle, so the border's outer side falls on the
        // rectangle that was placed.
        outline.addRoundedRect(plate.rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2),
                               corner, corner);
        QPainterPath pointer;
        pointer.addPolygon(PlatePointer(plate, scene.geometry));
        pointer.closeSubpath();
        // Merging both shapes lets one border run round plate and pointer, with no line between
        // them. It relies on PlatePointer sinking the base into the plate.
        outline = outline.united(pointer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shadow);
        painter.drawPath(outline.translated(0.03 * d, 0.045 * d));
        painter.setBrush(style.plateFill);
        painter.setPen(QPen(style.plateEdge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(outline);
        // Centred by advance width and capital height rather than by ink, so a letter reaching
        // below the baseline does not lift the word. With the plate's middle at y 100 and capitals
        // 20 high, the baseline is at 110.
        const QPointF baseline(plate.rect.center().x() - metrics.horizontalAdvance(plate.text) / 2,
                               plate.rect.center().y() + metrics.capHeight() / 2);
        painter.setFont(font);
        painter.setPen(style.plateText);
        painter.drawText(baseline, plate.text);
    }
}

}  // namespace pelunda
