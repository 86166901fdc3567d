/*
 * Moves each phone's request from a waiting line into a table of session tokens, or drops it. Ask
 * queues a request under a fresh id, and Allow or Refuse then settles the first in line; an
 * allowed phone keeps its request's id, which Remove later takes. Each method changes its state
 * before it emits, so a slot that calls back sees the new state.
 */
#include "remote/pairing.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace pelunda {

Pairing::Pairing(QObject* parent) : QObject(parent) {
    clock_.start();
    now_ = [this] { return clock_.elapsed(); };
}

Pairing::Asked Pairing::Ask(const QString& address, const QString& name) {
    if (blocked_.contains(address))
        return {Answer::Blocked, 0};
    const qint64 now = now_();
    const auto last = lastAsked_.constFind(address);
    // A slowed attempt does not restart the wait: after a request at 0, tries at 4000 and 9000 are
    // slowed, and one at 10000 goes through.
    if (last != lastAsked_.constEnd() && now - *last < kAskInterval)
        return {Answer::Slowed, 0};
    lastAsked_.insert(address, now);
    const PairedPhone request{nextId_++, name, address};
    // One request an address: a newer one takes the older one's place in line.
    const auto same = std::find_if(queue_.begin(), queue_.end(),
                                   [&](const PairedPhone& p) { return p.address == address; });
    // Ids start at 1, so 0 can mean that nothing was replaced. The new request is written over the
    // old one and keeps its position.
    int replaced = 0;
    if (same != queue_.end()) {
        replaced = same->id;
        *same = request;
    } else {
        queue_.append(request);
    }
    emit waitingChanged();
    if (replaced != 0)
        emit answered(replaced, QString());
    return {Answer::Waiting, request.id};
}

// An id already answered or replaced is ignored. The address's last asking time stays, so
// withdrawing does not shorten its wait.
void Pairing::Withdraw(int request) {
    const auto it = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const PairedPhone& p) { return p.id == request; });
    if (it == queue_.end())
        return;
    queue_.erase(it);
    emit waitingChanged();
}

std::optional<PairedPhone> Pairing::Waiting() const {
    if (queue_.isEmpty())
        return std::nullopt;
    return queue_.first();
}

QString Pairing::Allow() {
    if (queue_.isEmpty())
        return QString();
    const PairedPhone phone = queue_.takeFirst();
    const QString token = NewToken();
    phones_.insert(token, phone);
    emit waitingChanged();
    emit phonesChanged();
    emit answered(phone.id, token);
    return token;
}

void Pairing::Refuse(Refusal refusal) {
    if (queue_.isEmpty())
        return;
    const PairedPhone phone = queue_.takeFirst();
    // Blocked before the signals go out, so a slot that checks the address already finds it
    // refused.
    if (refusal == Refusal::BlockAddress)
        blocked_.insert(phone.address);
    emit waitingChanged();
    emit answered(phone.id, QString());
    if (refusal == Refusal::BlockAddress)
        emit addressBlocked(phone.address);
}

QStringList Pairing::BlockedAddresses() const {
    QStringList addresses(blocked_.cbegin(), blocked_.cend());
    addresses.sort();
    return addresses;
}

void Pairing::Remove(int id) {
    for (auto it = phones_.begin(); it != phones_.end(); ++it) {
        if (it->id == id) {
            // Erasing invalidates the iterator, so the method must return here; ids are unique,
            // and no second match can follow.
            phones_.erase(it);
            emit phoneRemoved(id);
            emit phonesChanged();
            return;
        }
    }
}

void Pairing::Clear() {
    const bool had = !phones_.isEmpty() || !queue_.isEmpty() || !blocked_.isEmpty();
    // Copied before the tables are emptied, since the signals below still need the ids. nextId_ is
    // not reset, so an old id never names a later phone.
    QVector<PairedPhone> gone = Phones();
    phones_.clear();
    queue_.clear();
    lastAsked_.clear();
    blocked_.clear();
    for (const PairedPhone& phone : gone)
        emit phoneRemoved(phone.id);
    if (had) {
        emit waitingChanged();
        emit phonesChanged();
    }
}

std::optional<PairedPhone> Pairing::Phone(const QString& token) const {
    const auto it = phones_.constFind(token);
    if (it == phones_.constEnd())
        return std::nullopt;
    return *it;
}

bool Pairing::PhoneAt(const QString& address) const {
    return std::any_of(phones_.cbegin(), phones_.cend(),
                       [&](const PairedPhone& phone) { return phone.address == address; });
}

// The hash has no useful order; sorting by id lists the phones in the order of their requests, not
// of their approval.
QVector<PairedPhone> Pairing::Phones() const {
    QVector<PairedPhone> phones(phones_.cbegin(), phones_.cend());
    std::sort(phones.begin(), phones.end(),
              [](const PairedPhone& a, const PairedPhone& b) { return a.id < b.id; });
    return phones;
}

QString Pairing::NewToken() {
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    QString token;
    // Each word is padded to eight hex digits, so 0x2f becomes "0000002f" and a token always has
    // 32 characters. It is never empty, which leaves the empty string free to mean a refusal in
    // answered().
    for (quint32 word : bits)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}

}  // namespace pelunda
