/*
 * Passes saves from the calling thread to a worker through a one-place slot guarded by mutex_.
 * Hand fills the slot and wakes Run, which empties it, writes with the lock released and then
 * signals idle_ for Wait.
 */
#include "host/save_writer.h"

namespace pelunda {

SaveWriter::SaveWriter(SaveFile& file, std::function<void(const QString&)> onFault)
    : file_(file), onFault_(std::move(onFault)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::Hand(QByteArray bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(bytes);
    }
    wake_.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_)
            return;  // stopped with nothing left to write
        QByteArray bytes = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that empties pending_, so Wait cannot find both clear while the
        // write is still ahead.
        writing_ = true;
        lock.unlock();
        QString fault;
        const bool written = file_.Write(bytes, &fault);
        if (!written && onFault_)
            onFault_(fault);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace pelunda
