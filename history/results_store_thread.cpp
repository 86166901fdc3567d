#include "history/results_store_thread.h"

#include <QMetaObject>
#include <future>
#include <utility>

namespace pelunda {

ResultsStoreThread::ResultsStoreThread(std::unique_ptr<ResultsStore> store, QObject* context,
                                       Told told, std::chrono::milliseconds retry)
    : store_(std::move(store)), context_(context), told_(std::move(told)), retry_(retry) {
    thread_ = std::thread([this] { Run(); });
}

ResultsStoreThread::~ResultsStoreThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t ResultsStoreThread::Hand(const GameResult& game) {
    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = game;
        waitingSerial_ = serial = ++lastSerial_;
        due_ = Clock::now();
    }
    wake_.notify_all();
    return serial;
}

void ResultsStoreThread::Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.reset();
    settled_.notify_all();
}

bool ResultsStoreThread::Settled() const {
    return !busy_ && calls_.empty() && !(waiting_ && Clock::now() >= due_);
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
        if (waiting_ && (stop_ || Clock::now() >= due_)) {
            Write(lock);
            continue;
        }
        if (stop_)
            break;
        settled_.notify_all();
        if (waiting_)
            wake_.wait_until(lock, due_);
        else
            wake_.wait(lock);
    }
    lock.unlock();
    store_.reset();  // on the thread that used it
}

void ResultsStoreThread::Write(std::unique_lock<std::mutex>& lock) {
    const GameResult game = std::move(*waiting_);
    const uint64_t serial = waitingSerial_;
    waiting_.reset();
    const bool last = stop_;
    busy_ = true;
    lock.unlock();
    QString fault;
    const bool stored = store_->Save(game, &fault);
    const QString text = stored ? store_->TakeNotice() : fault;
    lock.lock();
    busy_ = false;
    // Tried again later unless a newer game came meanwhile, or the end came.
    if (!stored && !waiting_ && !last) {
        waiting_ = game;
        waitingSerial_ = serial;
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
