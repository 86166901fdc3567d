#pragma once
// How many connections the remote's server holds, and whose. Connections that are not paired
// phones ("strangers": a page's file being fetched, a WebSocket before its pairing) share a
// budget, a few from each address; the paired phones have slots of their own that no stranger
// can take. A newcomer the budget has no room for takes the place of a stranger from an address
// that holds more than its own does (the one that has come least far, the oldest of those), so
// an address that floods the port crowds out only itself, and a phone arriving in a flood from
// many addresses still gets in, its connections outlasting those that send nothing. An address
// a paired phone speaks from is trusted: its newcomers take the place of any other stranger,
// and no other address's take theirs, so a paired phone reloading its page is never shut out.
// Strangers from addresses that were loud when they came give way before those from quiet ones,
// so a phone's page still being read is not the one a loud newcomer pushes out.
// The descriptors' reserve is the server's to check (DescriptorInReserve).

#include <QHash>
#include <QSet>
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
        Bare,        // nothing received yet
        Requesting,  // its request coming
        Answered,    // its answer going out, then closed
        Opened,      // a WebSocket that has not asked to pair
        Asking,      // a WebSocket whose request waits for the host
        Phone        // paired: in the phones' slots
    };
    struct Admission {
        bool admitted = false;
        int displaced = 0;  // the connection to close for it; 0 for none
    };

    explicit ConnectionBudget(BudgetLimits limits = {}) : limits_(limits) {}

    // A new connection `id` from `address`; `order` grows with every call (its age). With
    // `mayDisplace` false it is admitted only where there is room; `quiet`: its address is
    // (ConnectionRate), so it gives way after every loud address's stranger.
    Admission Admit(int id, const QString& address, qint64 order, bool trusted = false,
                    bool mayDisplace = true, bool quiet = false);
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
        bool trusted = false;
        bool quiet = false;
    };
    enum class Among {
        Address,   // the strangers of `address`
        Fullest,   // those of the untrusted addresses that hold the most
        Untrusted  // those of every untrusted address
    };
    // The stranger that gives way first, 0 for none; only those standing at most `highest`.
    int FirstToGiveWay(Among among, const QString& address, Standing highest) const;
    void Insert(int id, const QString& address, qint64 order, bool trusted, bool quiet);

    int MostFromUntrusted() const;

    BudgetLimits limits_;
    QHash<int, Entry> entries_;
    QHash<QString, int> perAddress_;  // strangers
    QSet<QString> trusted_;           // addresses with a trusted stranger
    int strangers_ = 0;
};

// How often each address has connected lately. A phone connects a few times to load its page;
// an address that floods the port connects again and again, so a newcomer from a quiet address
// may take a stranger's place when a loud one must wait its turn.
class ConnectionRate {
  public:
    static constexpr qint64 kWindowMs = 10000;
    static constexpr int kQuiet = 8;         // connections in a window of a quiet address
    static constexpr int kAddresses = 4096;  // addresses remembered at most

    // Notes a connection from `address`; whether the address is quiet, this one counted.
    bool Quiet(const QString& address, qint64 now);

  private:
    struct Window {
        qint64 since = 0;
        int connections = 0;
    };
    QHash<QString, Window> windows_;
};

// Whether a new descriptor falls in the last `reserve` the process may open: descriptors come
// lowest first, so at or above `limit - reserve` fewer than `reserve` are left for the rest of
// the program (the save, the windows, the sound).
bool DescriptorInReserve(qintptr descriptor, qint64 limit, int reserve);

// The process's soft limit of open files.
qint64 OpenFileLimit();

}  // namespace pelunda
