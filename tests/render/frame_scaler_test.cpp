#include <QImage>
#include <QRect>
#include <random>

#include <gtest/gtest.h>

#include "render/frame_scaler.h"

namespace pelunda {
namespace {

// A premultiplied picture whose neighbouring pixels all differ, translucent in its top rows.
QImage Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y,
                             qRgba((x * 7) % 256, (y * 5 + x / 256) % 256, (x + y) % 256,
                                   y < 15 ? 60 + y : 255));
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ScaledWhole(const FrameScaler& scaler, const QImage& source) {
    QImage whole(scaler.Target(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    scaler.Scale(source, whole, QRect(QPoint(), scaler.Target()));
    return whole;
}

// Any part scaled again, over an older picture's scaling, gives the pixels of the whole scaled
// again, in every part that reads the changed source pixels: down, up and odd sizes.
TEST(FrameScaler, PartsGiveTheWholeScaling) {
    const std::uint32_t seed = 4242;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    struct Case {
        QSize source, target;
    };
    for (const Case& c : {Case{{900, 600}, {517, 311}}, Case{{300, 200}, {1111, 777}},
                          Case{{640, 480}, {640, 480}}, Case{{3001, 1689}, {1564, 880}}}) {
        SCOPED_TRACE(::testing::Message() << c.source.width() << "x" << c.source.height() << " to "
                                          << c.target.width() << "x" << c.target.height());
        FrameScaler scaler;
        scaler.SetSizes(c.source, c.target);
        QImage source = Picture(c.source.width(), c.source.height());
        QImage kept = ScaledWhole(scaler, source);
        for (int round = 0; round < 12; ++round) {
            std::uniform_int_distribution<int> x(0, c.source.width() - 1),
                y(0, c.source.height() - 1), size(1, 160);
            const QRect changed =
                QRect(x(random), y(random), size(random), size(random)) & source.rect();
            source = Picture(c.source.width(), c.source.height());
            for (int py = changed.top(); py <= changed.bottom(); ++py) {
                for (int px = changed.left(); px <= changed.right(); ++px)
                    source.setPixel(px, py, qRgba(255, (px * 3) % 256, 0, 255));
            }
            scaler.Scale(source, kept, scaler.TargetOf(changed));
            ASSERT_TRUE(kept == ScaledWhole(scaler, source)) << "round " << round;
            kept = ScaledWhole(scaler, Picture(c.source.width(), c.source.height()));
        }
    }
}

// A part written to a buffer of its own holds the same pixels as that part of the whole.
TEST(FrameScaler, PartIntoItsOwnBuffer) {
    FrameScaler scaler;
    scaler.SetSizes(QSize(700, 500), QSize(401, 287));
    const QImage source = Picture(700, 500);
    const QImage whole = ScaledWhole(scaler, source);
    const QRect part(37, 101, 150, 64);
    QImage own(part.size(), QImage::Format_ARGB32_Premultiplied);
    scaler.Scale(source, own.bits(), own.bytesPerLine(), part);
    EXPECT_TRUE(own == whole.copy(part));
}

// The same size scales to the picture itself; a uniform picture stays uniform at any size.
TEST(FrameScaler, IdentityAndUniform) {
    FrameScaler scaler;
    const QImage source = Picture(320, 200);
    scaler.SetSizes(source.size(), source.size());
    EXPECT_TRUE(ScaledWhole(scaler, source) == source);
    QImage plain(320, 200, QImage::Format_ARGB32_Premultiplied);
    plain.fill(QColor(10, 200, 30));
    scaler.SetSizes(plain.size(), QSize(999, 211));
    const QImage scaled = ScaledWhole(scaler, plain);
    for (int y = 0; y < scaled.height(); y += 7) {
        for (int x = 0; x < scaled.width(); x += 7)
            ASSERT_EQ(scaled.pixel(x, y), QColor(10, 200, 30).rgba()) << x << "," << y;
    }
}

// TargetOf covers every target pixel whose value changes when the area changes.
TEST(FrameScaler, TargetOfCoversEveryChangedPixel) {
    FrameScaler scaler;
    scaler.SetSizes(QSize(500, 400), QSize(233, 517));
    QImage before = Picture(500, 400);
    const QImage scaledBefore = ScaledWhole(scaler, before);
    const QRect area(120, 80, 33, 47);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            before.setPixel(x, y, qRgba(0, 0, 0, 255));
    }
    const QImage scaledAfter = ScaledWhole(scaler, before);
    const QRect covered = scaler.TargetOf(area);
    int changed = 0;
    for (int y = 0; y < scaledAfter.height(); ++y) {
        for (int x = 0; x < scaledAfter.width(); ++x) {
            if (scaledAfter.pixel(x, y) == scaledBefore.pixel(x, y))
                continue;
            ++changed;
            ASSERT_TRUE(covered.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace pelunda
