/*
 * Keeps decoded only the board pictures worth holding. Choose records the flip direction, drops
 * boards outside the set Wanted gives and returns the shown pixels; PrefetchAround then decodes
 * the rest of that set in the background. It should follow Choose for the same board, since the
 * recorded direction breaks ties. Take blocks prefetching until GiveBack.
 */
#include "board/board_pictures.h"

#include <algorithm>
#include <utility>

namespace pelunda {

BoardPictures::BoardPictures(std::vector<LazyPicture> pictures) : pictures_(std::move(pictures)) {}

std::int64_t BoardPictures::DecodedBytes(const LazyPicture& picture) {
    // Widened before multiplying, so a large picture cannot overflow int; four bytes are counted
    // per pixel.
    return std::int64_t{picture.size().width()} * picture.size().height() * 4;
}

std::vector<std::size_t> BoardPictures::Wanted(std::size_t k) const {
    std::vector<std::size_t> wanted{k};
    const bool hasPrevious = k > 0;
    const bool hasNext = k + 1 < pictures_.size();
    if (!hasPrevious || !hasNext) {
        // At either end the one neighbour there is.
        if (hasPrevious)
            wanted.push_back(k - 1);
        if (hasNext)
            wanted.push_back(k + 1);
        return wanted;
    }
    const std::int64_t previous = DecodedBytes(pictures_[k - 1]);
    const std::int64_t next = DecodedBytes(pictures_[k + 1]);
    // Three 2000 x 1400 boards take 33,600,000 bytes, above the 33,554,432 budget, so one
    // neighbour is held; being equal, forward_ picks it.
    if (DecodedBytes(pictures_[k]) + previous + next <= kBudgetBytes) {
        wanted.push_back(k - 1);
        wanted.push_back(k + 1);
    } else if (next > previous || (next == previous && forward_)) {
        wanted.push_back(k + 1);
    } else {
        wanted.push_back(k - 1);
    }
    return wanted;
}

const QImage& BoardPictures::Choose(std::size_t k) {
    // Showing the same board again keeps the last direction.
    if (k != shown_)
        forward_ = k > shown_;
    shown_ = k;
    const std::vector<std::size_t> wanted = Wanted(k);
    for (std::size_t other = 0; other < pictures_.size(); ++other) {
        // A decode still running is not waited for, so the flip does not stall; a later Choose can
        // drop its pixels.
        if (std::find(wanted.begin(), wanted.end(), other) == wanted.end())
            pictures_[other].Drop(/*unlessBusy=*/true);
    }
    return pictures_[k].Get();
}

void BoardPictures::PrefetchAround(std::size_t k) {
    if (taken_ || k >= pictures_.size())
        return;
    for (const std::size_t wanted : Wanted(k)) {
        if (wanted != k)
            pictures_[wanted].DecodeInBackground();
    }
}

void BoardPictures::ReplaceFrom(std::size_t first, std::vector<LazyPicture> pictures) {
    while (pictures_.size() > first)
        pictures_.pop_back();
    for (LazyPicture& picture : pictures)
        pictures_.push_back(std::move(picture));
    // Keeps the index valid when the set shrinks; 0 when it is empty.
    shown_ = std::min(shown_, pictures_.empty() ? 0 : pictures_.size() - 1);
}

QImage BoardPictures::Take(std::size_t k) {
    taken_ = true;
    for (std::size_t other = 0; other < pictures_.size(); ++other) {
        // Unlike in Choose, this waits for running decodes, so none leaves pixels behind.
        if (other != k)
            pictures_[other].Drop();
    }
    return pictures_[k].Take();
}

}  // namespace pelunda
