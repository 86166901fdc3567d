#include <QImage>
#include <QRect>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// Random pixels of one kind for comparing the scaling loops.
enum class Pixels {
    Mixed,       // premultiplied: opaque, clear and translucent, channels often 0 or their alpha
    BlackWhite,  // every pixel 0 or 0xffffffff, so the sums reach their largest values
    Opaque,      // an RGB32 picture
};

QImage RandomPicture(const QSize& size, Pixels kind, std::mt19937& random) {
    QImage picture(
        size, kind == Pixels::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    std::uniform_int_distribution<int> byte(0, 255), quarter(0, 3);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (kind == Pixels::BlackWhite) {
                line[x] = quarter(random) < 2 ? 0u : 0xffffffffu;
                continue;
            }
            const int pick = quarter(random);
            const int alpha = kind == Pixels::Opaque || pick == 0 ? 255
                              : pick == 1                         ? 0
                                                                  : byte(random);
            const auto channel = [&] {
                switch (quarter(random)) {
                    case 0:
                        return 0;
                    case 1:
                        return alpha;
                    default:
                        return std::uniform_int_distribution<int>(0, alpha)(random);
                }
            };
            const int red = channel(), green = channel(), blue = channel();
            line[x] = qRgba(red, green, blue, alpha);
        }
    }
    return picture;
}

// Where two pictures of one size first differ, or nothing when they are the same.
std::string FirstDifference(const QImage& got, const QImage& want) {
    if (got == want)
        return {};
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) {
                return QStringLiteral("at %1,%2: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(want.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
            }
        }
    }
    return {};
}

// Scale gives the reference loop's pixels bit for bit: whole targets and parts at every
// offset, with the parts at the right and bottom edges, into the target and into buffers of
// their own, for down, up, same and odd sizes and one-pixel sources and targets.
TEST(FrameScaler, ScaleMatchesTheReferenceLoop) {
    struct Case {
        QSize source, target;
    };
    const Case cases[] = {
        {{900, 600}, {517, 311}},   {{37, 23}, {301, 199}}, {{64, 48}, {64, 48}},
        {{13, 7}, {5, 3}},          {{3, 3}, {7, 11}},      {{2, 5}, {11, 3}},
        {{1, 40}, {9, 17}},         {{40, 1}, {17, 9}},     {{1, 1}, {5, 5}},
        {{50, 30}, {1, 13}},        {{50, 30}, {13, 1}},    {{50, 30}, {1, 1}},
        {{1203, 757}, {1564, 983}},
    };
    const std::uint32_t seed = 20261220;
    std::mt19937 random(seed);
    for (const Case& c : cases) {
        for (const Pixels kind : {Pixels::Mixed, Pixels::BlackWhite, Pixels::Opaque}) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", " << c.source.width() << "x" << c.source.height()
                         << " to " << c.target.width() << "x" << c.target.height() << ", pixels "
                         << static_cast<int>(kind));
            FrameScaler scaler;
            scaler.SetSizes(c.source, c.target);
            const QImage source = RandomPicture(c.source, kind, random);
            const QRect all(QPoint(), c.target);
            QImage want(c.target, QImage::Format_ARGB32_Premultiplied);
            want.fill(0x12345678u);
            scaler.ScaleReference(source, want.bits(), want.bytesPerLine(), all);
            QImage got(c.target, QImage::Format_ARGB32_Premultiplied);
            got.fill(0x9abcdef0u);
            scaler.Scale(source, got, all);
            ASSERT_EQ(FirstDifference(got, want), "");

            // Parts of every width up to nine at the right edge, then random ones, some
            // reaching the bottom edge.
            std::vector<QRect> parts;
            for (int width = 1; width <= std::min(9, c.target.width()); ++width) {
                const int height = std::min(3, c.target.height());
                parts.push_back(
                    QRect(c.target.width() - width, c.target.height() - height, width, height));
            }
            for (int round = 0; round < 20; ++round) {
                std::uniform_int_distribution<int> x(0, c.target.width() - 1),
                    y(0, c.target.height() - 1);
                const int x1 = x(random), y1 = y(random);
                const int x2 = round % 3 == 0 ? c.target.width() - 1 : x(random);
                const int y2 = round % 4 == 0 ? c.target.height() - 1 : y(random);
                parts.push_back(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                      QPoint(std::max(x1, x2), std::max(y1, y2))));
            }
            for (const QRect& part : parts) {
                SCOPED_TRACE(::testing::Message() << "part " << part.x() << "," << part.y() << " "
                                                  << part.width() << "x" << part.height());
                // Rows three pixels apart from the part's width; the gaps must stay untouched.
                const qsizetype stride = part.width() + 3;
                std::vector<quint32> own(static_cast<size_t>(stride * part.height()), 0xa5a5a5a5u);
                std::vector<quint32> reference = own;
                scaler.Scale(source, reinterpret_cast<uchar*>(own.data()), stride * 4, part);
                scaler.ScaleReference(source, reinterpret_cast<uchar*>(reference.data()),
                                      stride * 4, part);
                ASSERT_TRUE(own == reference);
                QImage into(c.target, QImage::Format_ARGB32_Premultiplied);
                into.fill(0u);
                scaler.Scale(source, into, part);
                ASSERT_EQ(FirstDifference(into.copy(part), want.copy(part)), "");
                const QImage ownPicture(reinterpret_cast<const uchar*>(own.data()), part.width(),
                                        part.height(), stride * 4,
                                        QImage::Format_ARGB32_Premultiplied);
                ASSERT_EQ(FirstDifference(ownPicture, want.copy(part)), "");
            }
        }
    }
}

}  // namespace
}  // namespace pelunda
