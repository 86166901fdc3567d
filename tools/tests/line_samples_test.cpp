#include "boardart/line_samples.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "boardart/board_geometry.h"
#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

int CountByHand(const std::vector<QPointF>& samples, const QRectF& rect) {
    int count = 0;
    for (const QPointF& p : samples) {
        count += rect.contains(p) ? 1 : 0;
    }
    return count;
}

// Rectangles of every kind over a board: from a grid over the whole picture, of many sizes;
// with an edge exactly on a sample, just inside it and just outside it (where a count is
// most easily one off); of negative width or height; and of none.
std::vector<QRectF> TestRects(const BoardGeometry& geometry) {
    std::vector<QRectF> rects;
    const QSizeF picture(geometry.pictureSize);
    for (double w : {3.0, 40.0, 0.7 * geometry.diameter, 2.5 * geometry.diameter}) {
        for (double x = -w / 2; x < picture.width(); x += 0.37 * picture.width() / 8) {
            for (double y = -w / 3; y < picture.height(); y += 0.41 * picture.height() / 8) {
                rects.emplace_back(x, y, w, w / 3);
            }
        }
    }
    const std::vector<QPointF> samples = geometry.PathSamples();
    QRandomGenerator random(4711);
    for (int k = 0; k < 300 && !samples.empty(); ++k) {
        const QPointF at = samples[random.bounded(int(samples.size()))];
        const double w = 1 + random.bounded(3.0 * geometry.diameter);
        const double h = 1 + random.bounded(1.0 * geometry.diameter);
        const double nudge = std::nextafter(at.x(), k % 2 == 0 ? 1e9 : -1e9) - at.x();
        rects.emplace_back(at.x(), at.y(), w, h);
        rects.emplace_back(at.x() - w, at.y() - h, w, h);
        rects.emplace_back(at.x() + nudge, at.y(), w, h);
        rects.emplace_back(at.x() - w + nudge, at.y() + nudge, w, h);
        rects.emplace_back(at.x() + w, at.y() + h, -w, -h);
    }
    rects.emplace_back(samples.empty() ? QPointF() : samples[0], QSizeF(0, 10));
    rects.emplace_back(samples.empty() ? QPointF() : samples[0], QSizeF(10, 0));
    return rects;
}

class ShippedLineSamples : public testing::TestWithParam<int> {};

// The count by runs of indices is the count of a loop over every sample, for every rectangle
// over the path and the shortcut lines of each shipped board; and with only the pieces near
// an area kept, the same inside that area.
TEST_P(ShippedLineSamples, CountEverySampleInside) {
    const BoardPictureJob& job = BoardPictureJobs()[GetParam() - 1];
    const BoardGeometry geometry = MakeBoardGeometry(ShippedDescription(job), job.size);
    const std::vector<QPointF> pathSamples = geometry.PathSamples();
    const std::vector<QPointF> shortcutSamples = geometry.ShortcutSamples();
    const LineSamples path(geometry.PathPieces());
    const LineSamples shortcuts(geometry.ShortcutPieces());
    const QRectF area(geometry.centre(2) - QPointF(300, 200), QSizeF(600, 400));
    const LineSamples near = path.Near(area);
    EXPECT_LT(near.PieceCount(), path.PieceCount());
    int compared = 0;
    int inside = 0;
    for (const QRectF& rect : TestRects(geometry)) {
        const int expected = CountByHand(pathSamples, rect);
        ASSERT_EQ(path.CountInside(rect), expected)
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        ASSERT_EQ(shortcuts.CountInside(rect), CountByHand(shortcutSamples, rect));
        if (area.contains(rect.normalized())) {
            ASSERT_EQ(near.CountInside(rect), expected);
            ++compared;
        }
        inside += expected > 0 ? 1 : 0;
    }
    // The rectangles met the path often, and some lay inside the area.
    EXPECT_GT(inside, 500);
    EXPECT_GT(compared, 10);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShippedLineSamples, testing::Values(1, 2, 3, 4));

// Pieces of every slope and length, down to one of no length, each counted at its ends and
// across them.
TEST(LineSamples, PiecesOfEverySlope) {
    const std::vector<QLineF> pieces = {
        {QPointF(10, 10), QPointF(410, 10)},        {QPointF(410, 30), QPointF(10, 30)},
        {QPointF(50, 400), QPointF(50, 0)},         {QPointF(0.3, 0.7), QPointF(333.3, 171.9)},
        {QPointF(333.3, 171.9), QPointF(0.3, 0.7)}, {QPointF(120, 120), QPointF(120, 120)},
        {QPointF(7, 300), QPointF(9.5, 1.25)},      {QPointF(200, 5), QPointF(202, 6)}};
    const LineSamples samples(pieces);
    std::vector<QPointF> all;
    for (const QLineF& piece : pieces) {
        const int steps = SampleSteps(piece);
        for (int i = 0; i <= steps; ++i) {
            all.push_back(SampleOf(piece, i, steps));
        }
    }
    for (const QPointF& at : all) {
        for (const QSizeF size :
             {QSizeF(0.5, 0.5), QSizeF(30, 3), QSizeF(3, 90), QSizeF(500, 500)}) {
            for (const QRectF& rect :
                 {QRectF(at, size), QRectF(at - QPointF(size.width(), 0), size),
                  QRectF(at - QPointF(0, size.height()), size)}) {
                ASSERT_EQ(samples.CountInside(rect), CountByHand(all, rect))
                    << at.x() << "," << at.y() << " " << size.width() << "x" << size.height();
            }
        }
    }
    EXPECT_EQ(samples.CountInside(QRectF(-1e6, -1e6, 2e6, 2e6)), int(all.size()));
    EXPECT_EQ(samples.CountInside(QRectF(1000, 1000, 10, 10)), 0);
}

}  // namespace
}  // namespace pelunda
