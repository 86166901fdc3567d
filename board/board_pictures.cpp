#include "board/board_pictures.h"

#include <utility>

namespace pelunda {

BoardPictures::BoardPictures(std::vector<LazyPicture> pictures) : pictures_(std::move(pictures)) {}

const QImage& BoardPictures::Choose(std::size_t k) {
    for (std::size_t other = 0; other < pictures_.size(); ++other) {
        if (other + 1 < k || other > k + 1)
            pictures_[other].Drop(/*unlessBusy=*/true);
    }
    return pictures_[k].Get();
}

void BoardPictures::PrefetchAround(std::size_t k) {
    if (kept_)
        return;
    if (k + 1 < pictures_.size())
        pictures_[k + 1].DecodeInBackground();
    if (k > 0 && k - 1 < pictures_.size())
        pictures_[k - 1].DecodeInBackground();
}

const QImage& BoardPictures::Keep(std::size_t k) {
    kept_ = true;
    for (std::size_t other = 0; other < pictures_.size(); ++other) {
        if (other != k)
            pictures_[other].Drop();
    }
    return pictures_[k].Get();
}

}  // namespace pelunda
