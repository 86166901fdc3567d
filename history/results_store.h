#pragma once
// The results history as the game sees it: store a finished game, list the kept games newest
// first, delete one. Every call reports a fault in one plain line instead of failing the game.

#include <QString>
#include <cstdint>
#include <vector>

#include "history/game_result.h"

namespace pelunda {

struct StoredGame {
    int64_t id = 0;
    GameResult result;
};

class ResultsStore {
  public:
    virtual ~ResultsStore() = default;
    // Stores the game whole or not at all; on failure `fault` says why.
    virtual bool Save(const GameResult& game, QString* fault) = 0;
    // The kept games, the newest first; empty with `fault` set when they cannot be read.
    virtual std::vector<StoredGame> Games(QString* fault) = 0;
    virtual bool Delete(int64_t id, QString* fault) = 0;
    // What the host should be told of a call that still went through (a damaged file set aside
    // and a new one started), once; empty when nothing.
    virtual QString TakeNotice() { return QString(); }
};

}  // namespace pelunda
