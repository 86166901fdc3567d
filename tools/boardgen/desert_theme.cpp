// Board 4: a desert with dune ripples, rocks and cacti, and the path as a trodden trail.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "boardart/packaged_styles.h"
#include "tools/boardgen/board_theme.h"
#include "tools/boardgen/seeded_random.h"
#include "tools/boardgen/soft_patches.h"

namespace pelunda {

namespace {

// The random sequence starts from this constant on each run. Adding, dropping or reordering a draw
// shifts the values of all that follow.
constexpr std::uint64_t kSeed = 0x6465736572745F74ULL;

void PaintSand(QPainter& painter, const QSize& size, SeededRandom& random) {
    QLinearGradient sand(0, 0, 0.4 * size.width(), size.height());
    sand.setColorAt(0.0, QColor(238, 216, 166));
    sand.setColorAt(1.0, QColor(220, 190, 134));
    painter.fillRect(QRect(QPoint(0, 0), size), sand);
    PaintSoftPatches(painter, size, random,
                     {60, 200, 600, QColor(250, 236, 200, 40), QColor(196, 160, 104, 34)});
}

// Long wavy ripple lines across the whole picture, kept off the path and the points.
void PaintRipples(QPainter& painter, const QSize& size, double d, const DecorationMask& mask,
                  SeededRandom& random) {
    // The ripples get a layer of their own, so that cutting them away near the path leaves the
    // sand beneath untouched.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter ripples(&layer);
        ripples.setRenderHint(QPainter::Antialiasing);
        ripples.setBrush(Qt::NoBrush);
        const double spacing = 0.55 * d;
        // Neighbouring lines stay apart: an amplitude is at most 0.25 d, so two of them use up at
        // most 0.5 d of the 0.55 d spacing. With d = 100 that is 50 of 55 pixels.
        for (double y0 = -spacing; y0 < size.height() + spacing; y0 += spacing) {
            const double wave = random.Uniform(2.5, 4.0) * d;
            const double height = random.Uniform(0.12, 0.25) * d;
            const double phase = random.Uniform(0, 2 * std::numbers::pi);
            QPainterPath line;
            // Running up to 8 pixels past the width puts the last point at or beyond the right
            // edge: for a width of 3001 it is 3008.
            for (double x = 0; x <= size.width() + 8; x += 8) {
                const double y =
                    y0 + height * std::sin(x / wave * 2 * std::numbers::pi + phase) + 0.05 * x;
                if (x == 0) {
                    line.moveTo(x, y);
                } else {
                    line.lineTo(x, y);
                }
            }
            ripples.setPen(QPen(QColor(186, 146, 90, 70), 0.05 * d, Qt::SolidLine, Qt::RoundCap));
            // The dark line goes first and a little lower; the light one then covers part of it,
            // which gives the ripple a shaded lower side.
            ripples.drawPath(line.translated(0, 0.04 * d));
            ripples.setPen(
                QPen(QColor(252, 240, 212, 110), 0.035 * d, Qt::SolidLine, Qt::RoundCap));
            ripples.drawPath(line);
        }
    }
    // The inner scope has ended the layer's painter by now, so the image can be changed and drawn.
    mask.CutOut(layer);
    painter.drawImage(QPointF(0, 0), layer);
}

void PaintRock(QPainter& painter, const QPointF& centre, double size, SeededRandom& random) {
    QPolygonF outline;
    const int corners = random.Between(6, 9);
    for (int i = 0; i < corners; ++i) {
        // The shift keeps the corners in order. With 9 corners the step is about 0.70 radians, and
        // two neighbours moving 0.2 towards each other still leave about 0.30, so the outline does
        // not cross itself.
        const double angle = i * 2 * std::numbers::pi / corners + random.Uniform(-0.2, 0.2);
        const double reach = size * random.Uniform(0.75, 1.0);
        outline << centre + QPointF(std::cos(angle) * reach, std::sin(angle) * 0.75 * reach);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 90, 50, 70));
    painter.drawPolygon(outline.translated(0.15 * size, 0.2 * size));
    QLinearGradient stone(centre - QPointF(size, size), centre + QPointF(size, size));
    stone.setColorAt(0.0, QColor(196, 180, 156));
    stone.setColorAt(1.0, QColor(128, 110, 88));
    painter.setBrush(stone);
    painter.drawPolygon(outline);
}

// The base is the foot of the trunk. Since y grows downwards, every height is subtracted from it.
void PaintCactus(QPainter& painter, const QPointF& base, double height, SeededRandom& random) {
    const double width = 0.2 * height;
    const double edge = 0.035 * height;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 90, 50, 60));
    painter.drawEllipse(base + QPointF(0.2 * height, 0), 0.42 * height, 0.07 * height);
    // Trunk and two arms as thick round strokes, each arm at its own height, bent upwards.
    const double leftArm = random.Uniform(0.38, 0.55) * height;
    const double rightArm = random.Uniform(0.28, 0.45) * height;
    // The round caps add half the width at both ends, so the centre line is shortened by as much.
    // For a height of 100 and a width of 20 it runs from 10 to 90 above the base, and the green
    // trunk fills 0 to 100.
    QPainterPath cactus(base - QPointF(0, 0.5 * width));
    cactus.lineTo(base - QPointF(0, height - 0.5 * width));
    cactus.moveTo(base + QPointF(0, -leftArm));
    cactus.lineTo(base + QPointF(-0.32 * height, -leftArm));
    cactus.lineTo(base + QPointF(-0.32 * height, -leftArm - 0.3 * height));
    cactus.moveTo(base + QPointF(0, -rightArm));
    cactus.lineTo(base + QPointF(0.3 * height, -rightArm));
    cactus.lineTo(base + QPointF(0.3 * height, -rightArm - 0.26 * height));
    painter.setBrush(Qt::NoBrush);
    // The same path is stroked twice, the wide dark stroke first. For a height of 100, 27 under 20
    // leaves a rim of 3.5 on each side.
    painter.setPen(
        QPen(QColor(70, 96, 54), width + 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cactus);
    painter.setPen(QPen(QColor(112, 144, 88), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cactus);
    painter.setPen(QPen(QColor(140, 170, 110), 0.25 * width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base - QPointF(0.15 * width, 0.6 * width),
                     base - QPointF(0.15 * width, height - 0.6 * width));
}

void PaintDesert(QPainter& painter, const BoardScene& scene, DecorationMask& mask) {
    SeededRandom random(kSeed);
    const QSize size = scene.geometry.pictureSize;
    const double d = scene.geometry.diameter;
    PaintSand(painter, size, random);
    // Nothing has been blocked by decorations yet, so the ripples run on beneath the cacti and
    // rocks painted later.
    PaintRipples(painter, size, d, mask, random);

    auto somewhere = [&] {
        return QPointF(random.Uniform(0, size.width()), random.Uniform(0, size.height()));
    };
    // The count is of attempts, not of cacti: a place that is not clear is skipped. PaintCactus
    // draws further random values only for a clear place, so a changed mask also changes the
    // positions tried afterwards.
    for (int attempt = 0; attempt < 700; ++attempt) {
        const QPointF base = somewhere();
        const double height = random.Uniform(0.5, 0.8) * d;
        // Holds the whole drawing: the shadow reaches 0.62 of the height to the right, where the
        // area allows 0.75, and the rimmed top 1.035 upwards, where it allows 1.05.
        const QRectF area(base - QPointF(0.55 * height, 1.05 * height),
                          QSizeF(1.3 * height, 1.15 * height));
        if (mask.IsClear(area)) {
            PaintCactus(painter, base, height, random);
            // The margin of half a diameter keeps later cacti and rocks from crowding this one.
            mask.Block(area.adjusted(-0.5 * d, -0.5 * d, 0.5 * d, 0.5 * d));
        }
    }
    for (int attempt = 0; attempt < 500; ++attempt) {
        const QPointF at = somewhere();
        const double rock = random.Uniform(0.12, 0.3) * d;
        // Wider to the right and below for the shadow, which reaches at most 1.15 rock across and
        // 0.95 down from the centre; the area allows 1.4 and 1.2.
        const QRectF area(at - QPointF(rock, rock), QSizeF(2.4 * rock, 2.2 * rock));
        if (mask.IsClear(area)) {
            PaintRock(painter, at, rock, random);
            mask.Block(area.adjusted(-0.3 * d, -0.3 * d, 0.3 * d, 0.3 * d));
        }
    }
}

}  // namespace

BoardTheme DesertTheme() {
    const BoardStyle style = PackagedBoardStyle(4);
    return {style, PaintDesert};
}

}  // namespace pelunda
