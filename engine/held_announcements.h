#pragma once
// What the host tells the room during a pause, held for the resume: the messages in the order
// sent and the time changed (added minus taken away). At the resume they become a queue, the
// time change first (once, as it then stands), that the line shows one after another as it
// frees. The end drops them all; they are never saved.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace pelunda {

// The room's line for a time change: "Игра продлена на …" for minutes added, "Игра закончится
// раньше на …" for minutes taken away.
QString TimeChangeText(int64_t minutes);

class HeldAnnouncements {
  public:
    void HoldMessage(const QString& message) { messages_.append(message); }
    void HoldMinutes(int64_t minutes) { minutes_ += minutes; }
    // At the resume: what was held goes behind whatever is queued, and nothing is held.
    void QueueForResume();
    // The next queued announcement, taken off the queue; nothing when none waits.
    std::optional<QString> TakeNext();
    void Drop();

    const QStringList& Messages() const { return messages_; }

  private:
    QStringList messages_;
    int64_t minutes_ = 0;
    QStringList queued_;
};

}  // namespace pelunda
