/*
 * Runs a results store on one worker thread fed by two queues: calls whose caller waits for the
 * answer, and finished games written in the background. Run takes calls first, then a due game,
 * and sleeps otherwise; Write makes one attempt and posts the outcome to the context object's
 * thread. One mutex guards the queues and flags and is released while the store works, so handing
 * a game over does not wait for the disk.
 */
#include "history/results_store_thread.h"

#include <QMetaObject>
#include <algorithm>
#include <future>
#include <utility>

namespace pelunda {

ResultsStoreThread::ResultsStoreThread(std::unique_ptr<ResultsStore> store, QObject* context,
                                       Told told, std::chrono::milliseconds retry)
    : store_(std::move(store)), context_(context), told_(std::move(told)), retry_(retry) {
    // Started in the body, once the members that Run reads are set up.
    thread_ = std::thread([this] { Run(); });
}

ResultsStoreThread::~ResultsStoreThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Run still empties both queues after this, trying each waiting game without regard to
        // due_, so the join lasts as long as those attempts take.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t ResultsStoreThread::Hand(const GameResult& game) {
    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        serial = ++lastSerial_;
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
            // An empty key matches nothing, so games without one queue separately. A match keeps
            // its place in the queue but takes the new serial.
            return !game.gameKey.isEmpty() && w.game.gameKey == game.gameKey;
        });
        if (same != waiting_.end())
            *same = Waiting{game, serial};
        else
            waiting_.push_back(Waiting{game, serial});
        // One due time serves the whole queue, so a new game also cuts short the retry pause of a
        // failed one ahead of it.
        due_ = Clock::now();
    }
    wake_.notify_all();
    return serial;
}

void ResultsStoreThread::Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [this](const Waiting& w) { return w.serial == lastSerial_; }),
                   waiting_.end());
    settled_.notify_all();
}

// Reads shared state, so mutex_ must be held; wait_for holds it whenever it runs its predicate.
bool ResultsStoreThread::Settled() const {
    return !busy_ && calls_.empty() && !(!waiting_.empty() && Clock::now() >= due_);
}

bool ResultsStoreThread::WaitUntilSettled(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return settled_.wait_for(lock, timeout, [this] { return Settled(); });
}

void ResultsStoreThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!calls_.empty()) {
            std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            busy_ = true;
            lock.unlock();
            call();
            lock.lock();
            busy_ = false;
            settled_.notify_all();
            continue;
        }
        if (!waiting_.empty() && (stop_ || Clock::now() >= due_)) {
            Write(lock);
            continue;
        }
        if (stop_)
            break;
        settled_.notify_all();
        if (!waiting_.empty())
            wake_.wait_until(lock, due_);
        else
            wake_.wait(lock);
    }
    lock.unlock();
    store_.reset();  // on the thread that used it
}

void ResultsStoreThread::Write(std::unique_lock<std::mutex>& lock) {
    Waiting written = std::move(waiting_.front());
    waiting_.pop_front();
    const GameResult& game = written.game;
    // Copied, because `written` may be moved back into the queue before the serial is posted.
    const uint64_t serial = written.serial;
    // Read before the lock is let go: if the end comes during this attempt, a failed game is still
    // put back and Run tries it once more.
    const bool last = stop_;
    busy_ = true;
    lock.unlock();
    QString fault;
    const bool stored = store_->Save(game, &fault);
    const QString text = stored ? store_->TakeNotice() : fault;
    lock.lock();
    busy_ = false;
    // Tried again later, first, unless newer results of the same game came meanwhile, or the
    // end came; the games behind it wait for it, so that the history keeps their order.
    const bool replaced = std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
        return !game.gameKey.isEmpty() && w.game.gameKey == game.gameKey;
    });
    if (!stored && !replaced && !last) {
        waiting_.push_front(std::move(written));
        due_ = Clock::now() + retry_;
    }
    if (context_ != nullptr && told_) {
        QMetaObject::invokeMethod(
            context_, [told = told_, stored, text, serial] { told(stored, text, serial); },
            Qt::QueuedConnection);
    }
    settled_.notify_all();
}

void ResultsStoreThread::Call(std::function<void()> call) {
    std::packaged_task<void()> task(std::move(call));
    std::future<void> done = task.get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The task lives on the caller's stack and is queued by reference, which holds because
        // done.wait() keeps this frame alive until it has run. Called from the worker thread
        // itself, this would wait forever.
        calls_.push_back([&task] { task(); });
    }
    wake_.notify_all();
    done.wait();
}

bool ResultsStoreThread::Save(const GameResult& game, QString* fault) {
    bool stored = false;
    Call([&] { stored = store_->Save(game, fault); });
    return stored;
}

std::vector<StoredGame> ResultsStoreThread::Games(QString* fault) {
    std::vector<StoredGame> games;
    Call([&] { games = store_->Games(fault); });
    return games;
}

bool ResultsStoreThread::Delete(int64_t id, QString* fault) {
    bool deleted = false;
    Call([&] { deleted = store_->Delete(id, fault); });
    return deleted;
}

QString ResultsStoreThread::TakeNotice() {
    QString notice;
    Call([&] { notice = store_->TakeNotice(); });
    return notice;
}

}  // namespace pelunda
