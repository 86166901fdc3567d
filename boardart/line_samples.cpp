/*
 * Counts the samples of a set of line pieces that fall in a rectangle. The constructor stores each
 * piece with its step count and extent, Near copies the pieces whose extent touches an area, and
 * CountInside adds up CountOn over the pieces. CountOn first tries to drop a piece by its extent,
 * then bisects for the run of indices that fits in x and the run that fits in y, and counts their
 * overlap.
 */
#include "boardart/line_samples.h"

#include <algorithm>
#include <optional>

#include "boardart/board_geometry.h"

namespace pelunda {

namespace {

// The first index in [0, steps + 1) at which `past` holds, where `past` is false up to some
// index and true from there on (steps + 1 when it never holds).
template <typename Past>
int FirstPast(int steps, const Past& past) {
    // With steps = 4 and past true from 3 on, the search starts with [0, 5), tries 2, 4 and 3, and
    // returns 3. Index steps + 1 is never passed to past, as it is no sample.
    int low = 0;
    int high = steps + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (past(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// The run [first, end) of sample indices whose coordinate (`at`) lies in [low, high]; `rising`
// says which way the coordinate runs along the piece.
template <typename At>
std::pair<int, int> RunWithin(int steps, bool rising, double low, double high, const At& at) {
    // The end of the run is the first sample strictly beyond the bound, so one exactly on it
    // counts. Falling coordinates 9, 7, 5, 3 within [4, 7] give the run [1, 3), the samples 7 and
    // 5.
    if (rising) {
        return {FirstPast(steps, [&](int i) { return at(i) >= low; }),
                FirstPast(steps, [&](int i) { return at(i) > high; })};
    }
    return {FirstPast(steps, [&](int i) { return at(i) <= high; }),
            FirstPast(steps, [&](int i) { return at(i) < low; })};
}

// The bounds of `rect` exactly as QRectF::contains takes them; nothing for a rectangle of no
// width or height, which contains no point.
std::optional<std::pair<QPointF, QPointF>> ClosedBounds(const QRectF& rect) {
    // A negative size extends to the left or upwards: x = 10 with width -4 gives the bounds 6 and
    // 10.
    double left = rect.x();
    double right = rect.x();
    if (rect.width() < 0) {
        left += rect.width();
    } else {
        right += rect.width();
    }
    double top = rect.y();
    double bottom = rect.y();
    if (rect.height() < 0) {
        top += rect.height();
    } else {
        bottom += rect.height();
    }
    // Compares the sums, not the sizes, so a width too small to change the coordinate also counts
    // as none.
    if (left == right || top == bottom) {
        return std::nullopt;
    }
    return std::make_pair(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

LineSamples::LineSamples(const std::vector<QLineF>& pieces) {
    pieces_.reserve(pieces.size());
    for (const QLineF& line : pieces) {
        Piece piece;
        piece.line = line;
        piece.steps = SampleSteps(line);
        // The extent comes from SampleOf, not from the line's end points, so it agrees with the
        // values CountOn tests.
        const QPointF first = SampleOf(line, 0, piece.steps);
        const QPointF last = SampleOf(line, piece.steps, piece.steps);
        piece.left = std::min(first.x(), last.x());
        piece.right = std::max(first.x(), last.x());
        piece.top = std::min(first.y(), last.y());
        piece.bottom = std::max(first.y(), last.y());
        pieces_.push_back(piece);
    }
}

bool LineSamples::MayMeet(const Piece& piece, const Bounds& bounds) {
    // Touching edges still pass. True means only that samples may lie inside: a slanting piece can
    // pass a corner of the bounds without entering.
    return !(piece.right < bounds.left || piece.left > bounds.right || piece.bottom < bounds.top ||
             piece.top > bounds.bottom);
}

LineSamples LineSamples::Near(const QRectF& area) const {
    LineSamples near;
    const auto closed = ClosedBounds(area);
    if (!closed) {
        return near;
    }
    const Bounds bounds{closed->first.x(), closed->second.x(), closed->first.y(),
                        closed->second.y()};
    // Pieces are copied whole, not clipped, so a rectangle within area gets the same count from
    // the copy as from the full set.
    std::copy_if(pieces_.begin(), pieces_.end(), std::back_inserter(near.pieces_),
                 [&](const Piece& piece) { return MayMeet(piece, bounds); });
    return near;
}

int LineSamples::CountOn(const Piece& piece, const Bounds& bounds) {
    if (!MayMeet(piece, bounds)) {
        return 0;
    }
    const QPointF first = SampleOf(piece.line, 0, piece.steps);
    const QPointF last = SampleOf(piece.line, piece.steps, piece.steps);
    // A piece with constant x counts as rising, and its run is then all of the samples or empty.
    const auto [xFirst, xEnd] =
        RunWithin(piece.steps, first.x() <= last.x(), bounds.left, bounds.right,
                  [&](int i) { return SampleOf(piece.line, i, piece.steps).x(); });
    if (xFirst >= xEnd) {
        return 0;
    }
    const auto [yFirst, yEnd] =
        RunWithin(piece.steps, first.y() <= last.y(), bounds.top, bounds.bottom,
                  [&](int i) { return SampleOf(piece.line, i, piece.steps).y(); });
    // Runs [2, 7) and [5, 9) share [5, 7), which is 2 samples; runs that do not meet give a
    // negative difference, raised to 0.
    return std::max(0, std::min(xEnd, yEnd) - std::max(xFirst, yFirst));
}

int LineSamples::CountInside(const QRectF& rect) const {
    const auto closed = ClosedBounds(rect);
    if (!closed) {
        return 0;
    }
    const Bounds bounds{closed->first.x(), closed->second.x(), closed->first.y(),
                        closed->second.y()};
    int count = 0;
    for (const Piece& piece : pieces_) {
        count += CountOn(piece, bounds);
    }
    return count;
}

}  // namespace pelunda
