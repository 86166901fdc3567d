// Numbered tokens: with the numbers on, each token carries its slot's key in the colour that
// reads on it, inside its own disc or slice; the board around stays as it was; off again, the
// frame is exactly the frame of tokens without numbers.

#include <QColor>
#include <QImage>
#include <QRect>
#include <array>

#include <gtest/gtest.h>

#include "render/frame_painter.h"
#include "render/frame_shapes.h"
#include "render/readable_text.h"
#include "support/frame_shape_builders.h"

namespace pelunda {
namespace {

// The slot colours of the board: a light one (black digits) and dark ones (white digits).
const std::array<QColor, kTeamSlots> kColors = {
    QColor(128, 128, 128), QColor(139, 69, 19),  QColor(205, 92, 92), QColor(255, 140, 0),
    QColor(50, 205, 50),   QColor(0, 100, 0),    QColor(0, 0, 255),   QColor(0, 191, 255),
    QColor(148, 0, 211),   QColor(255, 105, 180)};

QImage Board() {
    QImage board(400, 300, QImage::Format_ARGB32);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x)
            board.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, 77));
    }
    return board;
}

// How many pixels of `rect` have the colour that reads on the slot's colour.
int DigitPixels(const QImage& image, const QRect& rect, int slot) {
    const QRgb digit = ReadableTextOn(kColors[static_cast<size_t>(slot)]).rgb();
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixel(x, y) == digit ? 1 : 0;
    }
    return count;
}

TEST(TokenNumbers, EachTokenCarriesItsKeyInsideItselfAndOffIsThePlainFrame) {
    struct Case {
        const char* name;
        FrameShapes shapes;
    };
    const Case cases[] = {
        {"a moving disc of slot 1", Shapes({FrameShape{true, 0, 100, 60, 120, 0, 0}})},
        {"the tenth slot alone on its point", Shapes({FrameShape{false, 9, 100, 60, 120, 0, 360}})},
        {"three slices of one point", Shapes({FrameShape{false, 2, 100, 60, 120, 0, 120},
                                              FrameShape{false, 5, 100, 60, 120, 120, 120},
                                              FrameShape{false, 7, 100, 60, 120, 240, 120}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePainter plain;
        plain.Prepare(Board());
        plain.Draw(c.shapes, kColors);
        const QImage without = plain.Foreground().copy();

        FramePainter numbered;
        numbered.Prepare(Board());
        numbered.Draw(c.shapes, kColors);
        numbered.SetNumbered(true);
        numbered.Draw(c.shapes, kColors);
        const QImage with = numbered.Foreground().copy();
        const QRect token(100, 60, 120, 120);
        for (int k = 0; k < c.shapes.count; ++k) {
            const int slot = c.shapes.items[static_cast<size_t>(k)].slot;
            EXPECT_GT(DigitPixels(with, token, slot), DigitPixels(without, token, slot) + 20)
                << "slot " << slot;
        }
        // Outside the tokens' square nothing changed.
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (!token.contains(x, y) && with.pixel(x, y) != without.pixel(x, y)) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " outside the tokens changed";
                    y = with.height();
                    break;
                }
            }
        }
        numbered.SetNumbered(false);
        numbered.Draw(c.shapes, kColors);
        EXPECT_TRUE(numbered.Foreground() == without) << "off is not the plain frame";
    }
}

}  // namespace
}  // namespace pelunda
