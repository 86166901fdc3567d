/*
 * Puts saves and journal lines on the disk from a separate thread. Hand and HandClockLine each
 * fill a slot for one piece under the mutex and wake Run, which takes the pieces out singly and
 * passes them to Write or Append with the mutex released.
 */
#include "services/save_writer.h"

namespace pelunda {

// thread_ is declared last, so Run starts only once the mutex, the slots and the flags exist.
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

void SaveWriter::Hand(QByteArray bytes, QString key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pendingSave_ = Piece{std::move(key), std::move(bytes)};
        // A line of an earlier save is older than this save.
        pendingLine_.reset();
    }
    wake_.notify_all();
}

void SaveWriter::HandClockLine(QString key, QByteArray line) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pendingLine_ = Piece{std::move(key), std::move(line)};
    }
    wake_.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pendingSave_ && !pendingLine_ && !writing_; });
}

void SaveWriter::Write(const Piece& save) {
    QString fault;
    // A failure leaves writtenKey_ and the journal with the previous save: if A was written and B
    // fails, lines keyed B are dropped in Append.
    if (!file_.Write(save.bytes, &fault)) {
        if (onFault_)
            onFault_(fault);
        return;
    }
    writtenKey_ = save.key;
    file_.EmptyJournal();
}

void SaveWriter::Append(const Piece& line) {
    if (line.key.isEmpty() || line.key != writtenKey_)
        return;  // its save is not on the disk
    QString fault;
    if (!file_.AppendToJournal(line.bytes, &fault) && onFault_)
        onFault_(fault);
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pendingSave_ || pendingLine_ || stop_; });
        if (!pendingSave_ && !pendingLine_)
            return;  // stopped with nothing left to write
        // The save first: a line waiting beside it belongs to it.
        const bool save = pendingSave_.has_value();
        Piece piece = save ? std::move(*pendingSave_) : std::move(*pendingLine_);
        if (save)
            pendingSave_.reset();
        else
            pendingLine_.reset();
        // Set before the lock is released: both slots may now be empty while this piece is still
        // on its way to the disk, and Wait must not return yet.
        writing_ = true;
        lock.unlock();
        if (save)
            Write(piece);
        else
            Append(piece);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace pelunda
