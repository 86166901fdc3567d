#pragma once
// The board pictures of the set, kept compressed and decoded as the host needs them: the board
// on show and, while the host flips through the boards, its neighbours, decoded ahead of time so
// that the next flip either way finds its picture ready. Where the three together would pass a
// memory budget, only the larger neighbour is held: the smaller one decodes faster on the
// click. Once a game runs its board's pixels belong to the game, and no board is decoded.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/lazy_picture.h"

namespace pelunda {

class BoardPictures {
  public:
    // Decoded pixels of the board on show and both neighbours together, above which only the
    // larger neighbour is held.
    static constexpr std::int64_t kBudgetBytes = 32LL * 1024 * 1024;

    BoardPictures() = default;
    explicit BoardPictures(std::vector<LazyPicture> pictures);

    std::size_t size() const { return pictures_.size(); }
    LazyPicture& operator[](std::size_t k) { return pictures_[k]; }

    // Board k (0-based) is on show: its pixels, decoded now unless held. The pixels of boards
    // other than k and the neighbours held with it are let go.
    const QImage& Choose(std::size_t k);
    // Decodes the neighbours held with board k in the background, unless a game runs.
    void PrefetchAround(std::size_t k);
    // A game runs on board k from now on: its pixels, handed over, and no board stays decoded.
    QImage Take(std::size_t k);
    // The game is over and a new one is set up: the boards are the host's to flip through again.
    void GiveBack() { taken_ = false; }
    // The boards from `first` on replaced by `pictures` (the boards from disk read again).
    void ReplaceFrom(std::size_t first, std::vector<LazyPicture> pictures);

  private:
    // The boards to hold while board k is on show: k and its neighbours, or only the larger
    // one (the next the host's way when both are as large) where the three pass the budget.
    std::vector<std::size_t> Wanted(std::size_t k) const;
    static std::int64_t DecodedBytes(const LazyPicture& picture);

    std::vector<LazyPicture> pictures_;
    std::size_t shown_ = 0;
    bool forward_ = true;  // the way of the last flip
    bool taken_ = false;
};

}  // namespace pelunda
