#pragma once
// Stand-ins for the results history: one keeps the games in memory, one refuses every write,
// one keeps its writes waiting until it is let go.

#include <future>
#include <memory>
#include <vector>

#include "history/results_store.h"

namespace pelunda::testing {

class MemoryResultsStore : public ResultsStore {
  public:
    explicit MemoryResultsStore(std::shared_ptr<std::vector<StoredGame>> games)
        : games_(std::move(games)) {}
    bool Save(const GameResult& game, QString*) override {
        if (!game.gameKey.isEmpty()) {
            std::erase_if(*games_, [&](const StoredGame& stored) {
                return stored.result.gameKey == game.gameKey;
            });
        }
        games_->insert(games_->begin(), StoredGame{++lastId_, game});
        return true;
    }
    std::vector<StoredGame> Games(QString*) override { return *games_; }
    bool Delete(int64_t id, QString*) override {
        std::erase_if(*games_, [id](const StoredGame& stored) { return stored.id == id; });
        return true;
    }

  private:
    std::shared_ptr<std::vector<StoredGame>> games_;
    int64_t lastId_ = 0;
};

class FailingResultsStore : public ResultsStore {
  public:
    explicit FailingResultsStore(std::shared_ptr<int> attempts) : attempts_(std::move(attempts)) {}
    bool Save(const GameResult&, QString* fault) override {
        *attempts_ += 1;
        *fault = QStringLiteral("диск только для чтения");
        return false;
    }
    std::vector<StoredGame> Games(QString* fault) override {
        *fault = QStringLiteral("диск только для чтения");
        return {};
    }
    bool Delete(int64_t, QString* fault) override {
        *fault = QStringLiteral("диск только для чтения");
        return false;
    }

  private:
    std::shared_ptr<int> attempts_;
};

// Keeps the games in memory, but each write waits until `go` is set (a disk that hangs).
class StuckResultsStore : public MemoryResultsStore {
  public:
    StuckResultsStore(std::shared_future<void> go, std::shared_ptr<std::vector<StoredGame>> games)
        : MemoryResultsStore(std::move(games)), go_(std::move(go)) {}
    bool Save(const GameResult& game, QString* fault) override {
        go_.wait();
        return MemoryResultsStore::Save(game, fault);
    }

  private:
    std::shared_future<void> go_;
};

}  // namespace pelunda::testing
