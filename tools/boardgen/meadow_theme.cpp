// Board 1: a green meadow seen from above, with trees, flowers and grass, and the path as a
// light dirt track.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "boardart/path_overlay.h"
#include "tools/boardgen/board_theme.h"
#include "tools/boardgen/seeded_random.h"
#include "tools/boardgen/soft_patches.h"

namespace pelunda {

namespace {

// Fixed, so each run starts the same random sequence. The painters share one generator, so an
// extra draw in any of them changes what is painted after it.
constexpr std::uint64_t kSeed = 0x6D6561646F77ULL;

void PaintGround(QPainter& painter, const QSize& size, SeededRandom& random) {
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0.0, QColor(160, 196, 122));
    ground.setColorAt(1.0, QColor(128, 172, 100));
    painter.fillRect(QRect(QPoint(0, 0), size), ground);
    // Faint patches of lighter and darker grass keep the green from looking flat.
    PaintSoftPatches(painter, size, random,
                     {70, 120, 380, QColor(200, 226, 150, 36), QColor(90, 130, 70, 30)});
}

// The shadow goes first, shifted right and down, and the crown is painted over it.
void PaintTree(QPainter& painter, const QPointF& centre, double radius, SeededRandom& random) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 80, 36, 45));
    painter.drawEllipse(centre + QPointF(0.18 * radius, 0.22 * radius), radius, radius);
    const QColor dark(100, 146, 76);
    const QColor light(136, 178, 100);
    // A crown of a few overlapping blobs.
    for (int blob = 0; blob < 6; ++blob) {
        // The turn of up to 0.5 radians makes the crown uneven without opening it: neighbouring
        // centres are at most about 0.59 radius apart, while each blob is 0.58 in radius. The
        // blobs reach 0.42 + 0.58 = 1 radius from the centre.
        const double angle = blob * std::numbers::pi / 3 + random.Uniform(0, 0.5);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * (0.42 * radius);
        painter.setBrush(dark);
        painter.drawEllipse(at, 0.58 * radius, 0.58 * radius);
    }
    // The light spot sits up and to the left, opposite the shadow. At the lower right edge of the
    // top disc the distance from it is about 1.12 radius, past the gradient's 1.1, so the disc
    // blends into the dark blobs there.
    QRadialGradient crown(centre - QPointF(0.3 * radius, 0.3 * radius), 1.1 * radius);
    crown.setColorAt(0.0, light);
    crown.setColorAt(1.0, dark);
    painter.setBrush(crown);
    painter.drawEllipse(centre, 0.7 * radius, 0.7 * radius);
}

void PaintFlower(QPainter& painter, const QPointF& centre, double size, SeededRandom& random) {
    static const QColor petals[] = {QColor(250, 248, 238), QColor(250, 232, 160),
                                    QColor(240, 206, 216), QColor(222, 214, 244)};
    painter.setPen(Qt::NoPen);
    // The bounds are the first and last index of petals; a colour added to the array needs the
    // upper one raised.
    painter.setBrush(petals[random.Between(0, 3)]);
    const double turn = random.Uniform(0, std::numbers::pi);
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = turn + petal * 2 * std::numbers::pi / 5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * (0.3 * size);
        painter.drawEllipse(at, 0.24 * size, 0.24 * size);
    }
    painter.setBrush(QColor(226, 180, 60));
    // Painted last to close the middle: the petals begin 0.3 - 0.24 = 0.06 size from the centre,
    // and this disc covers 0.17.
    painter.drawEllipse(centre, 0.17 * size, 0.17 * size);
}

void PaintTuft(QPainter& painter, const QPointF& base, double size, SeededRandom& random) {
    const bool light = random.Between(0, 2) == 0;
    painter.setPen(QPen(light ? QColor(186, 214, 140) : QColor(92, 134, 68), 0.09 * size,
                        Qt::SolidLine, Qt::RoundCap));
    for (int blade = -2; blade <= 2; ++blade) {
        // The lean is an angle from the vertical. Steps of 0.22 with a shift of at most 0.08
        // either way keep neighbouring blades at least 0.06 radians apart, so they fan out in
        // order.
        const double lean = blade * 0.22 + random.Uniform(-0.08, 0.08);
        painter.drawLine(base, base + QPointF(std::sin(lean), -std::cos(lean)) *
                                          (size * random.Uniform(0.6, 1.0)));
    }
}

void PaintStone(QPainter& painter, const QPointF& centre, double size, SeededRandom& random) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 70, 50, 60));
    painter.drawEllipse(centre + QPointF(0.1 * size, 0.12 * size), 0.5 * size, 0.36 * size);
    const int grey = random.Between(170, 200);
    // Taking a little from green and more from blue warms the grey: 170 gives 170, 166, 156.
    painter.setBrush(QColor(grey, grey - 4, grey - 14));
    painter.drawEllipse(centre, 0.5 * size, 0.36 * size);
}

// Goes from large to small: trees claim their room first, and stones, flowers and tufts fill what
// is left. Swapping the loops would let small things take the places that trees need.
void PaintMeadow(QPainter& painter, const BoardScene& scene, DecorationMask& mask) {
    SeededRandom random(kSeed);
    const QSize size = scene.geometry.pictureSize;
    const double d = scene.geometry.diameter;
    PaintGround(painter, size, random);

    auto somewhere = [&] {
        return QPointF(random.Uniform(0, size.width()), random.Uniform(0, size.height()));
    };
    for (int attempt = 0; attempt < 600; ++attempt) {
        const QPointF at = somewhere();
        const double radius = random.Uniform(0.4, 0.75) * d;
        // Reaches 1.3 radius to the right and down, since the shadow extends to 1.18 and 1.22
        // there; to the left and up, the crown needs just 1.
        const QRectF area(at - QPointF(radius, radius), QSizeF(2.3 * radius, 2.3 * radius));
        if (mask.IsClear(area)) {
            PaintTree(painter, at, radius, random);
            // The wide margin spaces the trees out and also keeps the smaller decorations away
            // from them. With d = 100 it is 60 pixels on each side.
            mask.Block(area.adjusted(-0.6 * d, -0.6 * d, 0.6 * d, 0.6 * d));
        }
    }
    for (int attempt = 0; attempt < 160; ++attempt) {
        const QPointF at = somewhere();
        const double stone = random.Uniform(0.18, 0.3) * d;
        const QRectF area(at - QPointF(stone, stone), QSizeF(2 * stone, 2 * stone));
        if (mask.IsClear(area)) {
            PaintStone(painter, at, stone, random);
            // No margin here, so a later stone or flower may stand close by.
            mask.Block(area);
        }
    }
    for (int attempt = 0; attempt < 1400; ++attempt) {
        const QPointF at = somewhere();
        const double flower = random.Uniform(0.13, 0.2) * d;
        // Twice the room the petals need, as they reach 0.3 + 0.24 = 0.54 flower from the centre;
        // the rest keeps flowers apart.
        const QRectF area(at - QPointF(flower, flower), QSizeF(2 * flower, 2 * flower));
        if (mask.IsClear(area)) {
            PaintFlower(painter, at, flower, random);
            mask.Block(area);
        }
    }
    for (int attempt = 0; attempt < 2600; ++attempt) {
        const QPointF at = somewhere();
        const double tuft = random.Uniform(0.12, 0.2) * d;
        // The blades grow upwards from the base, so the area holds a full length above it and just
        // 0.2 tuft below.
        const QRectF area(at - QPointF(tuft, tuft), QSizeF(2 * tuft, 1.2 * tuft));
        if (mask.IsClear(area)) {
            // Tufts are not blocked in the mask, so they may overlap one another and form denser
            // grass. They come last, so no other decoration lands on them.
            PaintTuft(painter, at, tuft, random);
        }
    }
}

}  // namespace

BoardTheme MeadowTheme() {
    // The meadow's path is the style that the board editor draws over teachers' pictures.
    return {PackagedPathStyle(), PaintMeadow};
}

}  // namespace pelunda
