#include "remote/connection_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace pelunda {

ConnectionBudget::Admission ConnectionBudget::Admit(int id, const QString& address, qint64 order) {
    const int own = StrangersFrom(address);
    int displaced = 0;
    if (own >= limits_.perAddress) {
        // An address at its share makes room only among its own, and never at the cost of a
        // request the host has before him.
        displaced = FirstToGiveWay(address, Standing::Opened);
        if (displaced == 0)
            return {};
    } else if (strangers_ >= limits_.strangers) {
        int most = 0;
        for (auto it = perAddress_.cbegin(); it != perAddress_.cend(); ++it)
            most = std::max(most, *it);
        if (most <= own)
            return {};
        displaced = FirstToGiveWay(QString(), Standing::Asking);
    }
    if (displaced != 0)
        Remove(displaced);
    Insert(id, address, order);
    return {true, displaced};
}

int ConnectionBudget::FirstToGiveWay(const QString& address, Standing highest) const {
    int most = 0;
    if (address.isEmpty()) {
        for (auto it = perAddress_.cbegin(); it != perAddress_.cend(); ++it)
            most = std::max(most, *it);
    }
    int chosen = 0;
    Standing chosenStanding = Standing::Phone;
    qint64 chosenOrder = std::numeric_limits<qint64>::max();
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const Entry& entry = *it;
        if (entry.standing > highest)
            continue;
        const bool ofThem =
            address.isEmpty() ? perAddress_.value(entry.address) == most : entry.address == address;
        if (!ofThem)
            continue;
        if (entry.standing < chosenStanding ||
            (entry.standing == chosenStanding && entry.order < chosenOrder)) {
            chosen = it.key();
            chosenStanding = entry.standing;
            chosenOrder = entry.order;
        }
    }
    return chosen;
}

void ConnectionBudget::Insert(int id, const QString& address, qint64 order) {
    entries_.insert(id, Entry{address, Standing::Bare, order});
    ++perAddress_[address];
    ++strangers_;
}

bool ConnectionBudget::Advance(int id, Standing standing) {
    const auto it = entries_.find(id);
    if (it == entries_.end() || it->standing == Standing::Phone)
        return it != entries_.end() && standing == Standing::Phone;
    if (standing == Standing::Phone) {
        if (Phones() >= limits_.phones)
            return false;
        if (--perAddress_[it->address] == 0)
            perAddress_.remove(it->address);
        --strangers_;
    }
    it->standing = standing;
    return true;
}

void ConnectionBudget::Remove(int id) {
    const auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    if (it->standing != Standing::Phone) {
        if (--perAddress_[it->address] == 0)
            perAddress_.remove(it->address);
        --strangers_;
    }
    entries_.erase(it);
}

bool DescriptorInReserve(qintptr descriptor, qint64 limit, int reserve) {
    return descriptor >= limit - reserve;
}

qint64 OpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > static_cast<rlim_t>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(limit.rlim_cur);
}

}  // namespace pelunda
