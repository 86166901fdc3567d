#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdlib>

#include <gtest/gtest.h>

#include "render/large_text.h"

namespace pelunda {
namespace {

constexpr QRgb kBackground = 0xff3a6ea5;

QImage Canvas() {
    QImage canvas(2600, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kBackground);
    return canvas;
}

QFont FontOfPixels(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// The text's ink: the bounding box of the pixels that differ from the background, and their
// summed difference.
struct Ink {
    QRect box;
    long long amount = 0;
};

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference = std::abs(qRed(pixel) - qRed(kBackground)) +
                                   std::abs(qGreen(pixel) - qGreen(kBackground)) +
                                   std::abs(qBlue(pixel) - qBlue(kBackground));
            if (difference == 0)
                continue;
            ink.amount += difference;
            ink.box = ink.box.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

QImage Drawn(int pixels, int flags, const QString& text, LargeText* large) {
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(FontOfPixels(pixels));
    painter.setPen(Qt::white);
    const QRect rect(20, 10, 2560, 180);
    if (large != nullptr) {
        large->Draw(painter, rect, flags, text);
    } else {
        painter.drawText(rect, flags | Qt::TextSingleLine, text);
    }
    return canvas;
}

// Large text lands where QPainter::drawText puts it, within a pixel, with the same ink to a few
// per cent, for every alignment; its glyph pictures are kept and drawn again without new ones.
TEST(LargeText, LandsWhereQtDrawsIt) {
    const QString text = QStringLiteral("Игра началась! Всем удачи :)");
    for (const int flags : {int{Qt::AlignCenter}, int{Qt::AlignLeft | Qt::AlignTop},
                            int{Qt::AlignRight | Qt::AlignBottom}}) {
        SCOPED_TRACE(::testing::Message() << "alignment " << flags);
        LargeText large;
        const Ink ours = InkOf(Drawn(96, flags, text, &large));
        const Ink qt = InkOf(Drawn(96, flags, text, nullptr));
        ASSERT_FALSE(qt.box.isEmpty());
        EXPECT_LE(std::abs(ours.box.left() - qt.box.left()), 1);
        EXPECT_LE(std::abs(ours.box.right() - qt.box.right()), 1);
        EXPECT_LE(std::abs(ours.box.top() - qt.box.top()), 1);
        EXPECT_LE(std::abs(ours.box.bottom() - qt.box.bottom()), 1);
        EXPECT_NEAR(static_cast<double>(ours.amount) / static_cast<double>(qt.amount), 1.0, 0.03);
        const int kept = large.GlyphsKept();
        EXPECT_GT(kept, 10);
        Drawn(96, flags, text, &large);
        EXPECT_EQ(large.GlyphsKept(), kept);
    }
}

// Text that Qt's own cache serves is drawn by Qt, pixel for pixel, and keeps nothing here.
TEST(LargeText, SmallTextIsQtsOwn) {
    LargeText large;
    const QString text = QStringLiteral("Команда «Совы» вырвалась вперёд");
    EXPECT_TRUE(Drawn(LargeText::kQtCachedPixels, Qt::AlignCenter, text, &large) ==
                Drawn(LargeText::kQtCachedPixels, Qt::AlignCenter, text, nullptr));
    EXPECT_EQ(large.GlyphsKept(), 0);
}

}  // namespace
}  // namespace pelunda
