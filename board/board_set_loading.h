#pragma once
// The load and check of a board set (BoardSet::LoadAndCheck) begun on a thread of its own, so
// that the board window is built meanwhile; the result is taken where the load belongs.

#include <QString>
#include <future>
#include <optional>
#include <utility>

#include "board/board_set.h"

namespace pelunda {

class BoardSetLoading {
  public:
    BoardSetLoading() = default;
    BoardSetLoading(const BoardSetLoading&) = delete;
    BoardSetLoading& operator=(const BoardSetLoading&) = delete;
    ~BoardSetLoading();

    // Begins loading `set` (a copy of it: the thread shares nothing with the caller).
    void Start(const BoardSet& set);
    // The result of LoadAndCheck on `set`: the one begun by Start, waited for, or else loaded now.
    std::optional<LoadedBoardSet> Take(const BoardSet& set, QString* fault);

  private:
    std::future<std::pair<std::optional<LoadedBoardSet>, QString>> result_;
};

}  // namespace pelunda
