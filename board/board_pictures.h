#pragma once
// The board pictures of the set, kept compressed and decoded as the host needs them: the board
// on show and, while the host flips through the boards, the next one the way the host is going
// (the only one there is at either end), decoded ahead of time so that the next flip finds its
// picture ready. The board behind is kept too while the three together stay within a memory
// budget. Once a game runs its board's pixels belong to the game, and no board is decoded.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/lazy_picture.h"

namespace pelunda {

class BoardPictures {
  public:
    // Decoded pixels of the boards on show, ahead and behind together, above which the board
    // behind is let go.
    static constexpr std::int64_t kBudgetBytes = 32LL * 1024 * 1024;

    BoardPictures() = default;
    explicit BoardPictures(std::vector<LazyPicture> pictures);

    std::size_t size() const { return pictures_.size(); }
    LazyPicture& operator[](std::size_t k) { return pictures_[k]; }

    // Board k (0-based) is on show: its pixels, decoded now unless held. A flip sets the way the
    // host is going; the pixels of boards other than k, the board ahead and the board behind
    // within the budget are let go.
    const QImage& Choose(std::size_t k);
    // Decodes the board ahead of board k, and the board behind within the budget, in the
    // background, unless a game runs.
    void PrefetchAround(std::size_t k);
    // A game runs on board k from now on: its pixels, handed over, and no board stays decoded.
    QImage Take(std::size_t k);

  private:
    // The boards to hold while board k is on show: k, the one ahead, and the one behind unless
    // over the budget (none where there is none).
    std::vector<std::size_t> Wanted(std::size_t k) const;
    static std::int64_t DecodedBytes(const LazyPicture& picture);

    std::vector<LazyPicture> pictures_;
    std::size_t shown_ = 0;
    bool forward_ = true;  // the way of the last flip
    bool taken_ = false;
};

}  // namespace pelunda
