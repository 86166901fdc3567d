// Checks that the benchmarked fast paths show what the slow ones would: frames drawn only where
// they changed against frames drawn whole, the picture box's repaint against a whole rescale,
// the frame painter's change rectangles against the pixels that really changed, and a shared
// opaque board against a copied one. tools/bench.sh runs these before timing anything; the
// whole game in a window is checked by tests/render/damage_drawing_test.cpp.

#include <QApplication>
#include <QImage>
#include <QRect>
#include <random>

#include <gtest/gtest.h>

#include "render/frame_painter.h"
#include "render/frame_shapes.h"
#include "support/frame_shape_builders.h"
#include "widgets/picture_box.h"

namespace pelunda {
namespace {

const std::array<QColor, kTeamSlots> kColors = {
    QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),   QColor(0, 128, 255),
    QColor(255, 128, 0), QColor(0, 0, 0)};

// A board whose neighbouring pixels all differ; `alpha` below 255 makes the top rows translucent.
QImage Board(int width, int height, int alpha = 255) {
    QImage board(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            board.setPixel(
                x, y,
                qRgba((x * 7) % 256, (y * 5 + x / 256) % 256, (x + y) % 256, y < 20 ? alpha : 255));
        }
    }
    return board;
}

// Three resting slices and a disc on its way, as on frame `k` of a move.
FrameShapes MoveFrame(int k) {
    const float step = 7.3f * static_cast<float>(k);
    return Shapes({Slice(0, 100, 100, 120, 0, 120), Slice(3, 100, 100, 120, 120, 120),
                   Slice(7, 100, 100, 120, 240, 120), Disc(5, 300 + step, 200 + step / 2, 150)});
}

QImage Rendered(PictureBox& box) {
    QImage shown(box.size(), QImage::Format_RGB32);
    shown.fill(QColor(20, 40, 60));
    box.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    return shown;
}

// A box shown frame after frame shows exactly what a box that scales each frame whole shows,
// scaled down and up, opaque board or translucent.
TEST(PresentChecks, RepaintMatchesWholeRescale) {
    struct Case {
        QSize box;
        int alpha;
    };
    for (const Case& c : {Case{{517, 311}, 255}, Case{{1400, 1000}, 255}, Case{{517, 311}, 90}}) {
        SCOPED_TRACE(testing::Message()
                     << c.box.width() << "x" << c.box.height() << " alpha " << c.alpha);
        FramePainter painter;
        painter.Prepare(Board(900, 600, c.alpha));
        PictureBox kept;
        kept.resize(c.box);
        for (int k = 0; k < 6; ++k) {
            painter.Draw(MoveFrame(k), kColors);
            kept.SetImage(&painter.Foreground());
            const QImage shown = Rendered(kept);
            PictureBox fresh;
            fresh.resize(c.box);
            fresh.SetImage(&painter.Foreground());
            const QImage whole = Rendered(fresh);
            ASSERT_TRUE(shown == whole) << "frame " << k;
        }
    }
}

// A painter that draws frame after frame, each only where it changed, holds the frame that a
// painter drawing it first (on the bare board, everything) holds: random tokens moving,
// crossing, stopping and appearing, on an opaque board and on a translucent one.
TEST(PresentChecks, DamageDrawingMatchesWholeRedraw) {
    const unsigned seed = 16;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    for (const int alpha : {255, 90}) {
        const QImage board = Board(900, 600, alpha);
        FramePainter running;
        running.Prepare(board);
        std::uniform_real_distribution<float> place(-60, 860), size(20, 200), step(-12, 12);
        std::uniform_int_distribution<int> count(0, 12), slot(0, kTeamSlots - 1), coin(0, 3);
        FrameShapes shapes;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 15 == 0) {
                shapes.count = count(random);
                for (int k = 0; k < shapes.count; ++k) {
                    const float d = size(random);
                    shapes.items[static_cast<size_t>(k)] =
                        coin(random) == 0
                            ? Slice(slot(random), place(random), place(random) / 1.5f, d,
                                    static_cast<float>(30 * k % 360), 120)
                            : Disc(slot(random), place(random), place(random) / 1.5f, d);
                }
            }
            for (int k = 0; k < shapes.count; ++k) {
                FrameShape& shape = shapes.items[static_cast<size_t>(k)];
                if (shape.wholeDisc) {
                    shape.left += step(random);
                    shape.top += step(random);
                }
            }
            running.Draw(shapes, kColors);
            FramePainter whole;
            whole.Prepare(board);
            whole.Draw(shapes, kColors);
            ASSERT_TRUE(running.Foreground() == whole.Foreground())
                << "alpha " << alpha << ", frame " << frame;
        }
    }
}

// Every pixel that differs from the previous frame lies in one of the change's rectangles,
// and the change names the frame before it.
TEST(PresentChecks, ChangeCoversEveryChangedPixel) {
    FramePainter painter;
    painter.Prepare(Board(900, 600));
    FrameChange change;
    painter.Draw(MoveFrame(0), kColors);
    EXPECT_FALSE(FramePainter::ChangeOf(&painter.Foreground(), &change))
        << "the first frame after Prepare has nothing to differ from";
    QImage previous = painter.Foreground().copy();
    qint64 previousKey = painter.Foreground().cacheKey();
    const FrameShapes frames[] = {MoveFrame(1), MoveFrame(2), Shapes({Disc(5, 500, 300, 150)}),
                                  MoveFrame(2), MoveFrame(2)};
    for (const FrameShapes& shapes : frames) {
        painter.Draw(shapes, kColors);
        const QImage& frame = painter.Foreground();
        ASSERT_TRUE(FramePainter::ChangeOf(&frame, &change));
        EXPECT_EQ(change.before, previousKey);
        EXPECT_EQ(change.after, frame.cacheKey());
        int differing = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) == previous.pixel(x, y))
                    continue;
                ++differing;
                bool covered = false;
                for (int r = 0; r < change.count && !covered; ++r)
                    covered = change.rects[static_cast<size_t>(r)].contains(x, y);
                ASSERT_TRUE(covered) << "pixel " << x << "," << y << " changed outside";
            }
        }
        // A frame identical to the last names no rectangle at all.
        if (differing == 0) {
            EXPECT_EQ(change.count, 0);
        }
        previous = frame.copy();
        previousKey = frame.cacheKey();
    }
    const QImage other = previous;
    EXPECT_FALSE(FramePainter::ChangeOf(&other, &change)) << "not a working bitmap";
}

// An opaque board, kept shared, gives the same frames as one converted and copied, and the
// board picture itself stays untouched.
TEST(PresentChecks, SharedOpaqueBoardFramesMatch) {
    const QImage board = Board(400, 300);
    const QImage pristine = board.copy();
    FramePainter shared;
    shared.Prepare(board);
    FramePainter copied;  // a 24-bit picture is always converted
    copied.Prepare(board.convertToFormat(QImage::Format_RGB888));
    for (const FrameShapes& shapes : {MoveFrame(3), FrameShapes{}, MoveFrame(4)}) {
        shared.Draw(shapes, kColors);
        copied.Draw(shapes, kColors);
        EXPECT_EQ(shared.Foreground().format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(shared.Foreground() == copied.Foreground());
    }
    EXPECT_TRUE(board == pristine);
}

}  // namespace
}  // namespace pelunda

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
