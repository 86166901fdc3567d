#pragma once
// The save file's writer: a thread of its own that the GUI thread hands each new save to, so
// that neither the write nor the wait for the disk ever holds up the animation. Only the newest
// save handed over is written; one handed over while another is written follows it. A line of
// the clock's journal is appended once its save is in place (the journal emptied as the save
// came), and only the newest line waits; a line of a save that was not written is let go,
// the save after it holding a newer clock anyway. A failed write is told to `onFault` (on the
// writer's thread) with its reason.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "services/save_file.h"

namespace pelunda {

class SaveWriter {
  public:
    SaveWriter(SaveFile& file, std::function<void(const QString&)> onFault);
    // Writes what is still handed over, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The next whole save, written with `key`; replaces one not yet written.
    void Hand(QByteArray bytes, QString key = QString());
    // The next line of the journal of the save written with `key`; replaces one not yet
    // appended.
    void HandClockLine(QString key, QByteArray line);
    // Returns once everything handed over is written (or failed).
    void Wait();

  private:
    struct Piece {
        QString key;
        QByteArray bytes;
    };
    void Run();
    void Write(const Piece& save);
    void Append(const Piece& line);

    SaveFile& file_;
    std::function<void(const QString&)> onFault_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Piece> pendingSave_;
    std::optional<Piece> pendingLine_;
    QString writtenKey_;  // of the save on the disk; the writer's thread alone
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace pelunda
