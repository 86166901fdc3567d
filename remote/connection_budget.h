#pragma once
// How many connections the remote's server holds, and whose. Connections that are not paired
// phones ("strangers": a page's file being fetched, a WebSocket before its pairing) share a
// budget, a few from each address; the paired phones have slots of their own that no stranger
// can take. A newcomer the budget has no room for takes the place of a stranger from an address
// that holds more than its own does (the one that has come least far, the oldest of those), so
// an address that floods the port crowds out only itself, and a phone arriving in a flood from
// many addresses still gets in. Nothing else is refused; the descriptors' reserve is the
// server's to check (DescriptorInReserve).

#include <QHash>
#include <QString>

namespace pelunda {

struct BudgetLimits {
    int strangers = 32;
    int perAddress = 4;
    int phones = 16;
};

class ConnectionBudget {
  public:
    // How far a stranger has come; the least far are the first to give way.
    enum class Standing {
        Bare,    // its request not yet read
        Opened,  // a WebSocket that has not asked to pair
        Asking,  // a WebSocket whose request waits for the host
        Phone    // paired: in the phones' slots
    };
    struct Admission {
        bool admitted = false;
        int displaced = 0;  // the connection to close for it; 0 for none
    };

    explicit ConnectionBudget(BudgetLimits limits = {}) : limits_(limits) {}

    // A new connection `id` from `address`; `order` grows with every call (its age).
    Admission Admit(int id, const QString& address, qint64 order);
    // Further along; to Phone only while a phone's slot is free (false, unchanged, when not).
    bool Advance(int id, Standing standing);
    void Remove(int id);

    int Strangers() const { return strangers_; }
    int Phones() const { return static_cast<int>(entries_.size()) - strangers_; }
    int StrangersFrom(const QString& address) const { return perAddress_.value(address); }
    const BudgetLimits& Limits() const { return limits_; }

  private:
    struct Entry {
        QString address;
        Standing standing = Standing::Bare;
        qint64 order = 0;
    };
    // The stranger of `address` (any address when empty) that gives way first, 0 for none;
    // only those standing at most `highest`.
    int FirstToGiveWay(const QString& address, Standing highest) const;
    void Insert(int id, const QString& address, qint64 order);

    BudgetLimits limits_;
    QHash<int, Entry> entries_;
    QHash<QString, int> perAddress_;  // strangers
    int strangers_ = 0;
};

// Whether a new descriptor falls in the last `reserve` the process may open: descriptors come
// lowest first, so at or above `limit - reserve` fewer than `reserve` are left for the rest of
// the program (the save, the windows, the sound).
bool DescriptorInReserve(qintptr descriptor, qint64 limit, int reserve);

// The process's soft limit of open files.
qint64 OpenFileLimit();

}  // namespace pelunda
