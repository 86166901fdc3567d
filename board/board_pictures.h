#pragma once
// The board pictures of the set, kept compressed and decoded as the host needs them: the board
// on show, and, while the host flips through the boards, its neighbours ahead of time so that
// the next flip either way finds its picture ready. Once a game runs only its board is decoded.

#include <QImage>
#include <vector>

#include "board/lazy_picture.h"

namespace pelunda {

class BoardPictures {
  public:
    BoardPictures() = default;
    explicit BoardPictures(std::vector<LazyPicture> pictures);

    std::size_t size() const { return pictures_.size(); }
    LazyPicture& operator[](std::size_t k) { return pictures_[k]; }

    // Board k (0-based) is on show: its pixels, decoded now unless held. The pixels of boards
    // other than k and its neighbours are let go.
    const QImage& Choose(std::size_t k);
    // Decodes the neighbours of board k in the background, unless a game runs.
    void PrefetchAround(std::size_t k);
    // A game runs on board k from now on: its pixels, and no other board's.
    const QImage& Keep(std::size_t k);

  private:
    std::vector<LazyPicture> pictures_;
    bool kept_ = false;
};

}  // namespace pelunda
