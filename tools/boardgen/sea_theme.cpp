// Board 2: a sea with sandy islands, waves and a compass rose, and the path as a light
// sea route.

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

// Starts the single sequence that the water, islands, palms and waves draw from in turn, so an
// extra draw in one of them alters those painted later.
constexpr std::uint64_t kSeed = 0x7365615F69736CULL;

void PaintWater(QPainter& painter, const QSize& size, SeededRandom& random) {
    QLinearGradient water(0, 0, size.width(), size.height());
    water.setColorAt(0.0, QColor(52, 110, 138));
    water.setColorAt(1.0, QColor(30, 76, 106));
    painter.fillRect(QRect(QPoint(0, 0), size), water);
    // The values are the count, the smallest and largest radius, and the light and dark tones. The
    // low alphas, 30 and 34 of 255, keep the patches faint even where a few overlap.
    PaintSoftPatches(painter, size, random,
                     {50, 150, 420, QColor(110, 170, 190, 30), QColor(18, 50, 80, 34)});
}

// A round blob with a wavy outline: a few low harmonics of the radius.
QPainterPath Blob(const QPointF& centre, double radius, const double (&wobble)[6]) {
    QPainterPath blob;
    constexpr int kSteps = 72;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = i * 2 * std::numbers::pi / kSteps;
        double r = 1;
        for (int k = 0; k < 3; ++k) {
            // The wobble holds three pairs of amplitude and phase, for waves that go round the
            // outline 2, 3 and 4 times. With amplitudes up to 0.09 the factor r stays between 0.73
            // and 1.27.
            r += wobble[2 * k] * std::sin((k + 2) * angle + wobble[2 * k + 1]);
        }
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * (radius * r);
        if (i == 0) {
            blob.moveTo(at);
        } else {
            blob.lineTo(at);
        }
    }
    blob.closeSubpath();
    return blob;
}

void PaintPalm(QPainter& painter, const QPointF& top, double size, SeededRandom& random) {
    const double turn = random.Uniform(0, std::numbers::pi);
    painter.setPen(Qt::NoPen);
    // Six fronds 60 degrees apart, seen from above; the random turn keeps the palms from all
    // pointing the same way.
    for (int frond = 0; frond < 6; ++frond) {
        const double angle = turn + frond * std::numbers::pi / 3;
        const QPointF tip = top + QPointF(std::cos(angle), std::sin(angle)) * size;
        const QPointF side = QPointF(-std::sin(angle), std::cos(angle)) * (0.2 * size);
        QPainterPath leaf(top);
        // The two edges bend by different amounts, which gives the leaf a curve. A quadratic curve
        // passes halfway to its control point, so they lie 0.1 and 0.03 of the size from the
        // middle line.
        leaf.quadTo((top + tip) / 2 + side, tip);
        leaf.quadTo((top + tip) / 2 - side * 0.3, top);
        painter.setBrush(frond % 2 == 0 ? QColor(70, 112, 60) : QColor(92, 134, 70));
        painter.drawPath(leaf);
    }
    // The trunk is painted last to cover the point where the fronds meet.
    painter.setBrush(QColor(120, 90, 56));
    painter.drawEllipse(top, 0.12 * size, 0.12 * size);
}

// Paints shallow water, sand and grass as three blobs from largest to smallest, each covering the
// middle of the one before. They share one wobble, so the shores run alongside each other: radius
// 100 gives mean radii of 128, 100 and 70.
void PaintIsland(QPainter& painter, const QPointF& centre, double radius, SeededRandom& random) {
    double wobble[6];
    for (int k = 0; k < 3; ++k) {
        wobble[2 * k] = random.Uniform(0.02, 0.09);
        wobble[2 * k + 1] = random.Uniform(0, 2 * std::numbers::pi);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 158, 170, 110));
    painter.drawPath(Blob(centre, 1.28 * radius, wobble));
    painter.setBrush(QColor(230, 212, 162));
    painter.drawPath(Blob(centre, radius, wobble));
    QRadialGradient grass(centre - QPointF(0.2 * radius, 0.25 * radius), 0.9 * radius);
    grass.setColorAt(0.0, QColor(140, 170, 98));
    grass.setColorAt(1.0, QColor(104, 140, 76));
    painter.setBrush(grass);
    painter.drawPath(Blob(centre, 0.7 * radius, wobble));
    const int palms = random.Between(1, 3);
    for (int palm = 0; palm < palms; ++palm) {
        const double angle = random.Uniform(0, 2 * std::numbers::pi);
        // A palm stands at most 0.35 radii from the centre, while the grass reaches at least 0.7 *
        // 0.73, about 0.51, so the trunk stands on grass even where the outline dips in.
        const QPointF at =
            centre + QPointF(std::cos(angle), std::sin(angle)) * (random.Uniform(0, 0.35) * radius);
        PaintPalm(painter, at, random.Uniform(0.3, 0.42) * radius, random);
    }
}

// The point at is the left end of the wave. Its two crests are each half the size wide and rise by
// half the control height, so a wave of size 50 is 7 high.
void PaintWave(QPainter& painter, const QPointF& at, double size) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 196, 214, 150), 0.08 * size, Qt::SolidLine, Qt::RoundCap));
    QPainterPath wave(at);
    wave.quadTo(at + QPointF(0.25 * size, -0.28 * size), at + QPointF(0.5 * size, 0));
    wave.quadTo(at + QPointF(0.75 * size, -0.28 * size), at + QPointF(size, 0));
    painter.drawPath(wave);
}

void PaintCompassRose(QPainter& painter, const QPointF& centre, double radius) {
    painter.setPen(QPen(QColor(200, 222, 228, 150), 0.025 * radius));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 0.78 * radius, 0.78 * radius);
    for (int arm = 0; arm < 8; ++arm) {
        // Arm 0 points straight up, since y grows downwards. Even arms have the full length and
        // cross the ring at 0.78, while the odd ones between them stop inside it at 0.6.
        const double angle = arm * std::numbers::pi / 4 - std::numbers::pi / 2;
        const double length = arm % 2 == 0 ? radius : 0.6 * radius;
        const QPointF u(std::cos(angle), std::sin(angle));
        // A quarter turn of u, across the arm. For the arm pointing up, u is (0, -1) and side is
        // (1, 0), so the point called left is on the right of the screen. The pale and dark halves
        // meet along the arm and make it look folded.
        const QPointF side(-u.y(), u.x());
        const QPointF tip = centre + u * length;
        const QPointF left = centre + side * (0.14 * radius);
        const QPointF right = centre - side * (0.14 * radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(226, 236, 236, 170));
        painter.drawPolygon(QPolygonF({centre, left, tip}));
        painter.setBrush(QColor(120, 160, 176, 170));
        painter.drawPolygon(QPolygonF({centre, tip, right}));
    }
}

// Goes from the rose through the islands to the waves, so that larger pieces get their places
// first. What is painted is also blocked in the mask with a margin, which keeps later pieces at a
// distance.
void PaintSea(QPainter& painter, const BoardScene& scene, DecorationMask& mask) {
    SeededRandom random(kSeed);
    const QSize size = scene.geometry.pictureSize;
    const double d = scene.geometry.diameter;
    PaintWater(painter, size, random);

    auto somewhere = [&] {
        return QPointF(random.Uniform(0, size.width()), random.Uniform(0, size.height()));
    };
    // The compass rose takes the first free corner it finds.
    const double rose = 0.85 * d;
    // Tried in the order bottom right, bottom left, top left, top right; if none is clear, the
    // board has no rose. With d = 100 the rose has radius 85 and its centre is 119 from the edges,
    // which leaves 34 free beyond its tips.
    for (const QPointF& corner :
         {QPointF(size.width() - 1.4 * rose, size.height() - 1.4 * rose),
          QPointF(1.4 * rose, size.height() - 1.4 * rose), QPointF(1.4 * rose, 1.4 * rose),
          QPointF(size.width() - 1.4 * rose, 1.4 * rose)}) {
        const QRectF area(corner - QPointF(rose, rose), QSizeF(2 * rose, 2 * rose));
        if (mask.IsClear(area)) {
            PaintCompassRose(painter, corner, rose);
            mask.Block(area.adjusted(-0.2 * d, -0.2 * d, 0.2 * d, 0.2 * d));
            break;
        }
    }
    // There is no target number of islands: every try that finds a clear area adds one, so the
    // diameter and the free space decide how many there are.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const QPointF at = somewhere();
        const double radius = random.Uniform(0.35, 1.3) * d;
        const double reach = 1.45 * radius;
        const QRectF area(at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        if (mask.IsClear(area)) {
            PaintIsland(painter, at, radius, random);
            mask.Block(area.adjusted(-0.15 * d, -0.15 * d, 0.15 * d, 0.15 * d));
        }
    }
    for (int attempt = 0; attempt < 1500; ++attempt) {
        const QPointF at = somewhere();
        const double wave = random.Uniform(0.22, 0.34) * d;
        // The area follows the wave's shape instead of being centred on at: it runs from 0.1
        // before the left end to 0.1 past the right end, with more room above than below, as the
        // crests rise.
        const QRectF area(at - QPointF(0.1 * wave, 0.4 * wave), QSizeF(1.2 * wave, 0.6 * wave));
        if (mask.IsClear(area)) {
            PaintWave(painter, at, wave);
            mask.Block(area.adjusted(-0.5 * wave, -0.5 * wave, 0.5 * wave, 0.5 * wave));
        }
    }
}

}  // namespace

BoardTheme SeaTheme() {
    const BoardStyle style = PackagedBoardStyle(2);
    return {style, PaintSea};
}

}  // namespace pelunda
