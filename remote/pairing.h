#pragma once
// Who may drive the game from a phone. A phone asks under a name; the host answers at the
// console, which shows the name with the address it asked from; an allowed phone gets a session
// token that it shows on every connection. The tokens live as long as the remote is on, and the
// host can take any of them back.
//
//   Ask        the requests wait in line, one for each address; an address may ask once in
//              kAskInterval, so a flood from one address never stands before another phone
//   Allow      the first in line gets a fresh token (128 random bits from the system)
//   Refuse     the first in line gets nothing; blocking its address refuses every connection
//              from it until the remote is turned off (Clear)
//   Remove     one phone's token no longer counts;  Clear  no token, request or block counts

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace pelunda {

struct PairedPhone {
    int id = 0;  // the console names a phone by it; the token never leaves this class's callers
    QString name;
    QString address;
};

class Pairing : public QObject {
    Q_OBJECT

  public:
    enum class Answer { Waiting, Slowed, Blocked };
    struct Asked {
        Answer answer = Answer::Waiting;
        int request = 0;  // Waiting: the request's id, which answered() names
    };

    // An address may ask again only this long after its previous request.
    static constexpr qint64 kAskInterval = 10000;

    explicit Pairing(QObject* parent = nullptr);

    Asked Ask(const QString& address, const QString& name);
    // The request of a phone that went away before the host answered.
    void Withdraw(int request);
    // The first request in line, and how many wait in all.
    std::optional<PairedPhone> Waiting() const;
    int WaitingCount() const { return static_cast<int>(queue_.size()); }
    // The token of the phone allowed; empty when none was waiting.
    QString Allow();
    enum class Refusal { Once, BlockAddress };
    void Refuse(Refusal refusal = Refusal::Once);
    bool Blocked(const QString& address) const { return blocked_.contains(address); }
    QStringList BlockedAddresses() const;
    void Remove(int id);
    void Clear();

    // The phone a token belongs to, or nothing.
    std::optional<PairedPhone> Phone(const QString& token) const;
    // Whether a phone allowed asked from this address.
    bool PhoneAt(const QString& address) const;
    QVector<PairedPhone> Phones() const;

    // For tests: the clock that slows repeated requests.
    void SetNow(std::function<qint64()> now) { now_ = std::move(now); }

  signals:
    void waitingChanged();
    void phonesChanged();
    void phoneRemoved(int id);  // its connections are to be closed
    // The host's answer to a request; an empty token: refused (also when a later request from
    // the same address took its place).
    void answered(int request, const QString& token);
    void addressBlocked(const QString& address);  // its connections are to be closed

  private:
    static QString NewToken();

    std::function<qint64()> now_;
    QElapsedTimer clock_;
    QVector<PairedPhone> queue_;          // the requests, first come first; by their ids
    QHash<QString, PairedPhone> phones_;  // by token
    QHash<QString, qint64> lastAsked_;    // by address: the last request that came in line
    QSet<QString> blocked_;
    int nextId_ = 1;
};

}  // namespace pelunda
