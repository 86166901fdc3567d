#pragma once
// The save file's writer: a thread of its own that the GUI thread hands each new save to, so
// that neither the write nor the wait for the disk ever holds up the animation. Only the newest
// save handed over is written; one handed over while another is written follows it. A failed
// write is told to `onFault` (on the writer's thread) with its reason.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "host/save_file.h"

namespace pelunda {

class SaveWriter {
  public:
    SaveWriter(SaveFile& file, std::function<void(const QString&)> onFault);
    // Writes what is still handed over, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The next whole save; replaces one not yet written.
    void Hand(QByteArray bytes);
    // Returns once everything handed over is written (or failed).
    void Wait();

  private:
    void Run();

    SaveFile& file_;
    std::function<void(const QString&)> onFault_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<QByteArray> pending_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace pelunda
