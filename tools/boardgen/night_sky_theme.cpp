// Board 3: a night sky with stars, a faint nebula and planets, and the path as a pale gold
// trail between them.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "boardart/packaged_styles.h"
#include "tools/boardgen/board_theme.h"
#include "tools/boardgen/seeded_random.h"

namespace pelunda {

namespace {

// Every random choice on this board comes from the one sequence started with this seed. A
// different seed, or one draw more or less in a helper, changes what is painted after it.
constexpr std::uint64_t kSeed = 0x6E696768745F736BULL;

void PaintSky(QPainter& painter, const QSize& size, SeededRandom& random) {
    QLinearGradient sky(0, 0, 0.3 * size.width(), size.height());
    sky.setColorAt(0.0, QColor(10, 14, 42));
    sky.setColorAt(1.0, QColor(30, 24, 66));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    // A faint nebula across the sky, on a diagonal.
    painter.setPen(Qt::NoPen);
    // The clouds overlap, so the nebula is denser where several of them fall together. Along 0
    // puts a centre near the bottom left corner and along 1 near the top right; on a 4000 by 3000
    // picture 0.25 gives (1000, 2250) before the shift of up to 200 pixels each way.
    for (int i = 0; i < 40; ++i) {
        const double along = random.Uniform(0, 1);
        const QPointF centre(along * size.width() + random.Uniform(-200, 200),
                             (1 - along) * size.height() + random.Uniform(-200, 200));
        const double radius = random.Uniform(140, 360);
        QColor tone = random.Between(0, 1) == 1 ? QColor(86, 96, 160) : QColor(120, 84, 140);
        tone.setAlpha(26);
        QRadialGradient cloud(centre, radius);
        cloud.setColorAt(0.0, tone);
        // The rim keeps the cloud's own colour at zero alpha, so the cloud fades out without an
        // edge or a change of hue.
        tone.setAlpha(0);
        cloud.setColorAt(1.0, tone);
        painter.setBrush(cloud);
        painter.drawEllipse(centre, radius, radius);
    }
}

void PaintStar(QPainter& painter, const QPointF& at, double radius, SeededRandom& random) {
    static const QColor tints[] = {QColor(255, 255, 255), QColor(255, 244, 214),
                                   QColor(214, 226, 255)};
    QColor tint = tints[random.Between(0, 2)];
    // Alpha never drops below 120, so even the dimmest star stays visible against the dark sky.
    tint.setAlpha(random.Between(120, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(at, radius, radius);
}

void PaintSparkle(QPainter& painter, const QPointF& at, double size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 228, 230));
    QPainterPath sparkle;
    // Eight corners 45 degrees apart alternate between the full reach and 0.16 of it, which gives
    // a star with four thin points: size 10 puts the corners at 10 and 1.6 from the centre.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        const double reach = i % 2 == 0 ? size : 0.16 * size;
        const QPointF p = at + QPointF(std::cos(angle), std::sin(angle)) * reach;
        if (i == 0) {
            sparkle.moveTo(p);
        } else {
            sparkle.lineTo(p);
        }
    }
    sparkle.closeSubpath();
    painter.drawPath(sparkle);
}

struct PlanetLook {
    QColor lit;
    QColor shade;
    bool ringed;
    bool banded;
};

// Paints from back to front: far half of the ring, globe, bands, near half of the ring. The ring
// halves and the bands share one tilt, so they look like parts of the same turned body.
void PaintPlanet(QPainter& painter, const QPointF& centre, double radius, const PlanetLook& look,
                 SeededRandom& random) {
    // Qt turns clockwise for positive angles, so this negative tilt lifts the right side. It is
    // drawn even for a planet with neither ring nor bands.
    const double tilt = random.Uniform(-25, -10);
    QPainterPath body;
    body.addEllipse(centre, radius, radius);
    if (look.ringed) {
        // The back half of the ring lies behind the planet.
        painter.save();
        painter.translate(centre);
        painter.rotate(tilt);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(196, 184, 150, 170), 0.12 * radius));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half of the ellipse.
        painter.drawArc(QRectF(-1.75 * radius, -0.45 * radius, 3.5 * radius, 0.9 * radius), 0,
                        180 * 16);
        painter.restore();
    }
    // The light sits up and to the left of the centre. The farthest point of the rim is about 1.57
    // radii from it, just inside the gradient's 1.6, so the shading runs across the whole globe.
    QRadialGradient light(centre - QPointF(0.4 * radius, 0.4 * radius), 1.6 * radius);
    light.setColorAt(0.0, look.lit);
    light.setColorAt(1.0, look.shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(body);
    if (look.banded) {
        painter.save();
        // The clip is set before the painter is moved and turned because body is in picture
        // coordinates. It trims the straight bands to the round globe, and restore removes it
        // again.
        painter.setClipPath(body);
        painter.translate(centre);
        painter.rotate(tilt);
        // The bands start at -0.8, -0.44, -0.08, 0.28 and 0.64 of the radius from the centre, the
        // even ones darker. Their heights take five draws, so switching bands on or off for one
        // planet also changes the decoration that follows.
        for (int band = -2; band <= 2; ++band) {
            painter.setBrush(QColor(0, 0, 0, band % 2 == 0 ? 34 : 20));
            painter.drawRect(QRectF(-radius, (band * 0.36 - 0.08) * radius, 2 * radius,
                                    random.Uniform(0.1, 0.18) * radius));
        }
        painter.restore();
    }
    if (look.ringed) {
        painter.save();
        painter.translate(centre);
        painter.rotate(tilt);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(214, 202, 166, 210), 0.12 * radius));
        // The lower half of the same ellipse, painted after the globe so that it passes in front.
        painter.drawArc(QRectF(-1.75 * radius, -0.45 * radius, 3.5 * radius, 0.9 * radius),
                        180 * 16, 180 * 16);
        painter.restore();
    }
}

void PaintMoon(QPainter& painter, const QPointF& centre, double radius) {
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath bite;
    // The bite's centre lies about 0.51 radii up and to the right, so it cuts through that side of
    // the disc and leaves a crescent about 0.61 radii thick at the lower left. Subtracting the
    // path lets the sky show through the gap.
    bite.addEllipse(centre + QPointF(0.45 * radius, -0.25 * radius), 0.9 * radius, 0.9 * radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 232, 200));
    painter.drawPath(moon.subtracted(bite));
}

// Places decorations from large to small, so the planets and the moon choose their places before
// the sparkles and stars take what is left. Each try picks a random place, asks the mask whether
// the area is clear, and paints only then; a failed try still uses up its draws.
void PaintNightSky(QPainter& painter, const BoardScene& scene, DecorationMask& mask) {
    SeededRandom random(kSeed);
    const QSize size = scene.geometry.pictureSize;
    const double d = scene.geometry.diameter;
    PaintSky(painter, size, random);

    auto somewhere = [&] {
        return QPointF(random.Uniform(0, size.width()), random.Uniform(0, size.height()));
    };
    const PlanetLook looks[] = {
        {QColor(214, 180, 140), QColor(96, 66, 52), true, true},
        {QColor(150, 186, 196), QColor(40, 64, 90), false, false},
        {QColor(200, 160, 176), QColor(78, 50, 80), false, true},
        {QColor(220, 206, 160), QColor(100, 84, 56), false, false},
    };
    int planet = 0;
    bool moonDrawn = false;
    // The looks are used in order, and one that finds no place keeps its turn for the next try.
    // The ringed planet comes first, as it needs the widest area. If the tries run out, the board
    // simply has fewer planets.
    for (int attempt = 0; attempt < 1500 && planet < 4; ++attempt) {
        const QPointF at = somewhere();
        const double radius = random.Uniform(0.4, 1.0) * d;
        // The ring reaches 1.75 radii plus half its pen, 1.81 in all, hence 1.9 for a ringed
        // planet. With a radius of 60 the tested area is 228 by 132.
        const double reachX = (looks[planet].ringed ? 1.9 : 1.1) * radius;
        const QRectF area(at - QPointF(reachX, 1.1 * radius), QSizeF(2 * reachX, 2.2 * radius));
        if (mask.IsClear(area)) {
            PaintPlanet(painter, at, radius, looks[planet], random);
            mask.Block(area.adjusted(-0.4 * d, -0.4 * d, 0.4 * d, 0.4 * d));
            ++planet;
        }
    }
    for (int attempt = 0; attempt < 800 && !moonDrawn; ++attempt) {
        const QPointF at = somewhere();
        const double radius = 0.5 * d;
        const QRectF area(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        if (mask.IsClear(area)) {
            PaintMoon(painter, at, radius);
            mask.Block(area.adjusted(-0.3 * d, -0.3 * d, 0.3 * d, 0.3 * d));
            moonDrawn = true;
        }
    }
    for (int attempt = 0; attempt < 160; ++attempt) {
        const QPointF at = somewhere();
        const double sparkle = random.Uniform(0.08, 0.15) * d;
        const QRectF area(at - QPointF(sparkle, sparkle), QSizeF(2 * sparkle, 2 * sparkle));
        if (mask.IsClear(area)) {
            PaintSparkle(painter, at, sparkle);
            // The blocked square is twice as wide as the tested one, which keeps the sparkles
            // spread out.
            mask.Block(area.adjusted(-sparkle, -sparkle, sparkle, sparkle));
        }
    }
    for (int attempt = 0; attempt < 2600; ++attempt) {
        const QPointF at = somewhere();
        // Star sizes are in pixels and do not grow with the diameter d, unlike the other
        // decorations.
        const double radius = random.Uniform(0.8, 2.6);
        const QRectF area(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        // Stars are not entered in the mask, so they may touch or overlap one another.
        if (mask.IsClear(area)) {
            PaintStar(painter, at, radius, random);
        }
    }
}

}  // namespace

BoardTheme NightSkyTheme() {
    const BoardStyle style = PackagedBoardStyle(3);
    return {style, PaintNightSky};
}

}  // namespace pelunda
