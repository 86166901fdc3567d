/*
 * Words the time change and carries what was held during a pause into the queue that TakeNext
 * empties from the front.
 */
#include "engine/held_announcements.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace pelunda {

QString TimeChangeText(int64_t minutes) {
    // The count of the plural forms is an int; more minutes than that are never added.
    const auto count = [](int64_t n) {
        return static_cast<int>(std::min<int64_t>(n, std::numeric_limits<int>::max()));
    };
    if (minutes >= 0)
        return QCoreApplication::translate("pelunda::Game", "Игра продлена на %n минут", nullptr,
                                           count(minutes));
    return QCoreApplication::translate("pelunda::Game", "Игра закончится раньше на %n минут",
                                       nullptr, count(-minutes));
}

void HeldAnnouncements::QueueForResume() {
    // Changes that cancel out, such as +5 and -5, give no line.
    if (minutes_ != 0)
        queued_.append(TimeChangeText(minutes_));
    queued_.append(messages_);
    // The held part is emptied once queued, or the next resume would announce it again; a queue
    // not yet shown stays in front.
    messages_.clear();
    minutes_ = 0;
}

std::optional<QString> HeldAnnouncements::TakeNext() {
    if (queued_.isEmpty())
        return std::nullopt;
    return queued_.takeFirst();
}

void HeldAnnouncements::Drop() {
    messages_.clear();
    minutes_ = 0;
    queued_.clear();
}

}  // namespace pelunda
