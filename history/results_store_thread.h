#pragma once
// The results history written on a thread of its own, so that the GUI thread never waits for
// the disk or for a history that another program holds locked. The GUI thread hands a finished
// game over and goes on; the thread stores it, and tries again every few seconds while it
// cannot. Games wait in the order they ended: a later end of the same game (after the end was
// taken back) replaces its waiting results, a later game waits behind it, and the end taken
// back drops the results of that game alone.
// What came of each attempt is told on the thread of a context object (the GUI thread).
//
// Reading and deleting (the history window) run on the same thread while the caller waits: the
// store, and its SQLite connection, is only ever used there. The store is made on the caller's
// thread and ended on its own; at the end a game still waiting is tried once more.

#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "history/results_store.h"

namespace pelunda {

class ResultsStoreThread : public ResultsStore {
  public:
    // stored: whether the attempt stored the game; text: the fault when not, else the store's
    // notice (empty when nothing is to be told); serial: the game's, as Hand gave it.
    using Told = std::function<void(bool stored, const QString& text, uint64_t serial)>;

    ResultsStoreThread(std::unique_ptr<ResultsStore> store, QObject* context, Told told,
                       std::chrono::milliseconds retry);
    ~ResultsStoreThread() override;

    // Stores `game` on the thread, tried again until it is stored; replaces the waiting results
    // of the same game (the same key), never another game's. Returns the serial that what
    // comes of it is told with.
    uint64_t Hand(const GameResult& game);
    // The results handed last, if still waiting, are not stored (being written now, they
    // still are); games that ended before them still are.
    void Forget();
    // Waits until no call or write is running and none is due before its retry; false after
    // `timeout`. What the attempts told is then posted to the context, not yet delivered.
    bool WaitUntilSettled(std::chrono::milliseconds timeout);

    // The store's own calls, run on the thread while the caller waits.
    bool Save(const GameResult& game, QString* fault) override;
    std::vector<StoredGame> Games(QString* fault) override;
    bool Delete(int64_t id, QString* fault) override;
    QString TakeNotice() override;

  private:
    using Clock = std::chrono::steady_clock;
    void Run();
    void Write(std::unique_lock<std::mutex>& lock);
    void Call(std::function<void()> call);  // runs `call` on the thread and waits for it
    bool Settled() const;

    std::unique_ptr<ResultsStore> store_;
    QObject* context_;
    Told told_;
    std::chrono::milliseconds retry_;

    std::mutex mutex_;
    std::condition_variable wake_;     // work came, or the end
    std::condition_variable settled_;  // a call or a write is over
    std::deque<std::function<void()>> calls_;
    struct Waiting {
        GameResult game;
        uint64_t serial = 0;
    };
    std::deque<Waiting> waiting_;  // the oldest first
    uint64_t lastSerial_ = 0;
    Clock::time_point due_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace pelunda
