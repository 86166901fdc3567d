#pragma once
// Who may drive the game from a phone. A phone asks under a name; the host answers at the
// console; an allowed phone gets a session token that it shows on every connection. The tokens
// live as long as the remote is on, and the host can take any of them back.
//
//   Ask        one request waits at a time; an address that asked a moment ago waits longer
//   Allow      the waiting phone gets a fresh token (128 random bits from the system)
//   Refuse     the waiting phone gets nothing
//   Remove     one phone's token no longer counts;  Clear  no token counts

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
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
    enum class Answer { Waiting, Busy, Slowed };

    // An address may ask again only this long after its previous request.
    static constexpr qint64 kAskInterval = 3000;

    explicit Pairing(QObject* parent = nullptr);

    Answer Ask(const QString& address, const QString& name);
    // The request of a phone that went away before the host answered.
    void Withdraw(const QString& address);
    std::optional<PairedPhone> Waiting() const { return waiting_; }
    // The token of the phone allowed; empty when none was waiting.
    QString Allow();
    void Refuse();
    void Remove(int id);
    void Clear();

    // The phone a token belongs to, or nothing.
    std::optional<PairedPhone> Phone(const QString& token) const;
    QVector<PairedPhone> Phones() const;

    // For tests: the clock that slows repeated requests.
    void SetNow(std::function<qint64()> now) { now_ = std::move(now); }

  signals:
    void waitingChanged();
    void phonesChanged();
    void phoneRemoved(int id);  // its connections are to be closed
    void answered(const QString& address, const QString& token);  // empty token: refused

  private:
    static QString NewToken();

    std::function<qint64()> now_;
    QElapsedTimer clock_;
    std::optional<PairedPhone> waiting_;
    QHash<QString, PairedPhone> phones_;  // by token
    QHash<QString, qint64> lastAsked_;    // by address
    int nextId_ = 1;
};

}  // namespace pelunda
