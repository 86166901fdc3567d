/*
 * Decides which connections keep a place when places run short. Admit holds the newcomer's address
 * and the total against the limits and, when one is reached, has FirstToGiveWay pick an entry to
 * remove before Insert books the new one. perAddress_ and strangers_ leave out entries at
 * Standing::Phone: Advance takes an entry out of both when it gets there. ConnectionRate judges
 * how often an address connects, and the last functions compare descriptors with the process
 * limit.
 */
#include "remote/connection_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>
#include <tuple>

namespace pelunda {

ConnectionBudget::Admission ConnectionBudget::Admit(int id, const QString& address, qint64 order,
                                                    bool trusted, bool mayDisplace, bool quiet) {
    const int own = StrangersFrom(address);
    int displaced = 0;
    const bool full = own >= limits_.perAddress || strangers_ >= limits_.strangers;
    if (full && !mayDisplace)
        return {};
    if (own >= limits_.perAddress) {
        // An address at its share makes room only among its own, and never at the cost of a
        // request the host has before him.
        displaced = FirstToGiveWay(Among::Address, address, Standing::Opened);
        if (displaced == 0)
            return {};
    } else if (strangers_ >= limits_.strangers) {
        // A trusted newcomer may displace an untrusted entry whatever the shares are. Another must
        // hold less than the fullest untrusted address: with 1 against 3 an entry of the fullest
        // goes, with 3 against 3 the newcomer is refused.
        if (trusted) {
            displaced = FirstToGiveWay(Among::Untrusted, QString(), Standing::Asking);
        } else if (MostFromUntrusted() > own) {
            displaced = FirstToGiveWay(Among::Fullest, QString(), Standing::Asking);
        }
        if (displaced == 0)
            return {};
    }
    if (displaced != 0)
        Remove(displaced);
    Insert(id, address, order, trusted, quiet);
    return {true, displaced};
}

int ConnectionBudget::MostFromUntrusted() const {
    int most = 0;
    for (auto it = perAddress_.cbegin(); it != perAddress_.cend(); ++it) {
        if (!trusted_.contains(it.key()))
            most = std::max(most, *it);
    }
    return most;
}

// Returns 0 for nobody, so no connection may have the id 0. When several addresses tie for the
// fullest, the entries of all of them compete.
int ConnectionBudget::FirstToGiveWay(Among among, const QString& address, Standing highest) const {
    const int most = among == Among::Fullest ? MostFromUntrusted() : 0;
    int chosen = 0;
    bool chosenQuiet = true;
    Standing chosenStanding = Standing::Phone;
    qint64 chosenOrder = std::numeric_limits<qint64>::max();
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const Entry& entry = *it;
        if (entry.standing > highest)
            continue;
        const bool ofThem = among == Among::Address
                                ? entry.address == address
                                : !entry.trusted && (among == Among::Untrusted ||
                                                     perAddress_.value(entry.address) == most);
        if (!ofThem)
            continue;
        // Loud before quiet, then the least far, then the oldest.
        if (chosen == 0 || std::tie(entry.quiet, entry.standing, entry.order) <
                               std::tie(chosenQuiet, chosenStanding, chosenOrder)) {
            chosen = it.key();
            chosenQuiet = entry.quiet;
            chosenStanding = entry.standing;
            chosenOrder = entry.order;
        }
    }
    return chosen;
}

void ConnectionBudget::Insert(int id, const QString& address, qint64 order, bool trusted,
                              bool quiet) {
    // The id must be new: a second insert would replace the entry yet raise both counts again.
    entries_.insert(id, Entry{address, Standing::Bare, order, trusted, quiet});
    ++perAddress_[address];
    ++strangers_;
    if (trusted)
        trusted_.insert(address);
}

bool ConnectionBudget::Advance(int id, Standing standing) {
    const auto it = entries_.find(id);
    if (it == entries_.end() || it->standing == Standing::Phone)
        return it != entries_.end() && standing == Standing::Phone;
    if (standing == Standing::Phone) {
        // Tested before any count changes, so a refused entry keeps its standing and its place
        // among the strangers.
        if (Phones() >= limits_.phones)
            return false;
        if (--perAddress_[it->address] == 0) {
            perAddress_.remove(it->address);
            trusted_.remove(it->address);
        }
        --strangers_;
    }
    it->standing = standing;
    return true;
}

void ConnectionBudget::Remove(int id) {
    const auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    // An entry at Phone left both counts in Advance; lowering them here again would take away
    // another connection's place.
    if (it->standing != Standing::Phone) {
        if (--perAddress_[it->address] == 0) {
            perAddress_.remove(it->address);
            trusted_.remove(it->address);
        }
        --strangers_;
    }
    entries_.erase(it);
}

bool ConnectionRate::Quiet(const QString& address, qint64 now) {
    auto it = windows_.find(address);
    if (it == windows_.end()) {
        // Expired windows are swept only when the table is full.
        if (windows_.size() >= kAddresses) {
            windows_.removeIf(
                [now](const auto& entry) { return now - entry.value().since >= kWindowMs; });
            // So many addresses at once: none of them is told apart as quiet.
            if (windows_.size() >= kAddresses)
                return false;
        }
        it = windows_.insert(address, Window{now, 0});
    }
    if (now - it->since >= kWindowMs)
        *it = Window{now, 0};
    // The count includes this call, so call number kQuiet in a window still passes and the next
    // does not.
    return ++it->connections <= kQuiet;
}

bool DescriptorInReserve(qintptr descriptor, qint64 limit, int reserve) {
    // The system hands out the lowest free number, so a high one means those below are taken. With
    // limit 1024 and reserve 24, 999 is outside the reserve and 1000 is in it.
    return descriptor >= limit - reserve;
}

qint64 OpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    // Capped before the cast, which could otherwise turn a huge limit negative.
    if (limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > static_cast<rlim_t>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(limit.rlim_cur);
}

}  // namespace pelunda
