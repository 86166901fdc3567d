// The history's own thread: games wait in the order they ended while the history cannot take
// them, a later end of the same game replaces its results, and the end taken back drops only
// that game's.

#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "history/results_store_thread.h"

namespace pelunda::testing {
namespace {

using namespace std::chrono_literals;

// A history that refuses every game while `refusing` is set, and keeps the ones it took.
class RefusingStore : public ResultsStore {
  public:
    RefusingStore(std::shared_ptr<std::atomic<bool>> refusing,
                  std::shared_ptr<std::vector<GameResult>> kept, std::shared_ptr<std::mutex> m)
        : refusing_(std::move(refusing)), kept_(std::move(kept)), mutex_(std::move(m)) {}
    bool Save(const GameResult& game, QString* fault) override {
        if (*refusing_) {
            *fault = QStringLiteral("locked");
            return false;
        }
        std::lock_guard<std::mutex> lock(*mutex_);
        kept_->push_back(game);
        return true;
    }
    std::vector<StoredGame> Games(QString*) override { return {}; }
    bool Delete(int64_t, QString*) override { return false; }

  private:
    std::shared_ptr<std::atomic<bool>> refusing_;
    std::shared_ptr<std::vector<GameResult>> kept_;
    std::shared_ptr<std::mutex> mutex_;
};

GameResult Game(const char* key, int seconds) {
    GameResult game;
    game.gameKey = QString::fromLatin1(key);
    game.secondsPlayed = seconds;
    return game;
}

class ResultsStoreThreadTest : public ::testing::Test {
  protected:
    ResultsStoreThreadTest()
        : thread_(
              std::make_unique<RefusingStore>(refusing_, kept_, mutex_), &context_,
              [](bool, const QString&, uint64_t) {}, 20ms) {}

    // The keys and seconds of the games the history holds, in the order it took them.
    std::vector<std::pair<QString, int64_t>> Kept() {
        std::lock_guard<std::mutex> lock(*mutex_);
        std::vector<std::pair<QString, int64_t>> kept;
        for (const GameResult& game : *kept_)
            kept.emplace_back(game.gameKey, game.secondsPlayed);
        return kept;
    }
    // Lets the history take games again; gives the thread time for `count` games and for
    // retries beyond them (a game wrongly kept waiting would come within a few retries).
    void Unlock(std::size_t count) {
        *refusing_ = false;
        for (int i = 0; i < 500 && Kept().size() < count; ++i)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms);
        EXPECT_TRUE(thread_.WaitUntilSettled(5s));
    }

    std::shared_ptr<std::atomic<bool>> refusing_ = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::vector<GameResult>> kept_ = std::make_shared<std::vector<GameResult>>();
    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    QObject context_;
    ResultsStoreThread thread_;
};

TEST_F(ResultsStoreThreadTest, GamesEndedWhileTheHistoryRefusesAreAllStoredInTheirOrder) {
    thread_.Hand(Game("a", 10));
    std::this_thread::sleep_for(50ms);  // a has been refused at least once
    thread_.Hand(Game("b", 20));
    thread_.Hand(Game("c", 30));
    Unlock(3);
    const std::vector<std::pair<QString, int64_t>> expected = {
        {QStringLiteral("a"), 10}, {QStringLiteral("b"), 20}, {QStringLiteral("c"), 30}};
    EXPECT_EQ(Kept(), expected);
}

TEST_F(ResultsStoreThreadTest, ALaterEndOfTheSameGameReplacesItsResultsInTheirPlace) {
    thread_.Hand(Game("a", 10));
    thread_.Hand(Game("b", 20));
    std::this_thread::sleep_for(50ms);
    thread_.Hand(Game("b", 25));  // the end of b taken back, b ended again
    Unlock(2);
    const std::vector<std::pair<QString, int64_t>> expected = {{QStringLiteral("a"), 10},
                                                               {QStringLiteral("b"), 25}};
    EXPECT_EQ(Kept(), expected);
}

TEST_F(ResultsStoreThreadTest, TheEndTakenBackDropsThatGameAlone) {
    thread_.Hand(Game("a", 10));
    thread_.Hand(Game("b", 20));
    thread_.Forget();  // b's end taken back
    Unlock(1);
    const std::vector<std::pair<QString, int64_t>> expected = {{QStringLiteral("a"), 10}};
    EXPECT_EQ(Kept(), expected);
}

}  // namespace
}  // namespace pelunda::testing
