/*
 * Holds one request until it is answered or withdrawn, and a table of allowed phones by token.
 * Only Allow turns the request into a table entry. The state is changed before the signals go out,
 * so a slot that calls back finds the new state.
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

Pairing::Answer Pairing::Ask(const QString& address, const QString& name) {
    const qint64 now = now_();
    const auto last = lastAsked_.constFind(address);
    // Requests at 0, 2000 and 4000 ms leave the second and third slowed, each measured from the
    // one before; the next passes from 7000 on.
    const bool tooSoon = last != lastAsked_.constEnd() && now - *last < kAskInterval;
    // Every request counts, a slowed one too: an address that keeps asking keeps waiting.
    lastAsked_.insert(address, now);
    if (tooSoon)
        return Answer::Slowed;
    if (waiting_)
        return Answer::Busy;
    waiting_ = PairedPhone{nextId_++, name, address};
    emit waitingChanged();
    return Answer::Waiting;
}

void Pairing::Withdraw(const QString& address) {
    if (!waiting_ || waiting_->address != address)
        return;
    waiting_.reset();
    emit waitingChanged();
}

QString Pairing::Allow() {
    if (!waiting_)
        return QString();
    const PairedPhone phone = *waiting_;
    waiting_.reset();
    const QString token = NewToken();
    phones_.insert(token, phone);
    emit waitingChanged();
    emit phonesChanged();
    emit answered(phone.address, token);
    return token;
}

void Pairing::Refuse() {
    if (!waiting_)
        return;
    // Copied before the reset, which destroys the request that the signal still needs.
    const QString address = waiting_->address;
    waiting_.reset();
    emit waitingChanged();
    emit answered(address, QString());
}

void Pairing::Remove(int id) {
    for (auto it = phones_.begin(); it != phones_.end(); ++it) {
        if (it->id == id) {
            phones_.erase(it);
            emit phoneRemoved(id);
            emit phonesChanged();
            // Ids are unique, so the search can end here; a slot may also have changed the table,
            // leaving the iterator unusable.
            return;
        }
    }
}

void Pairing::Clear() {
    const bool had = !phones_.isEmpty() || waiting_;
    // The list is taken before the table is emptied, because the signals below need the ids.
    QVector<PairedPhone> gone = Phones();
    phones_.clear();
    waiting_.reset();
    lastAsked_.clear();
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

QVector<PairedPhone> Pairing::Phones() const {
    QVector<PairedPhone> phones(phones_.cbegin(), phones_.cend());
    // The hash has no useful order; ids grow with each accepted request, so sorting by them gives
    // the order of asking.
    std::sort(phones.begin(), phones.end(),
              [](const PairedPhone& a, const PairedPhone& b) { return a.id < b.id; });
    return phones;
}

QString Pairing::NewToken() {
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    QString token;
    // Padding each word to eight hex digits keeps the token at 32 characters: 31 becomes 0000001f.
    for (quint32 word : bits)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}

}  // namespace pelunda
