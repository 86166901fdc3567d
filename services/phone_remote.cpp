/*
 * Opens and closes the server's port for phones and builds the URLs that lead to it. The on state
 * is not stored here: IsOn asks the server each time, and the other methods act on its answer. A
 * change of state emits switched, while each TurnOn ends with offered, even when nothing changed.
 */
#include "services/phone_remote.h"

#include <QNetworkInterface>

#include "remote/pairing.h"
#include "remote/remote_server.h"
#include "settings/settings.h"

namespace pelunda {

PhoneRemote::PhoneRemote(Game& game, QHostAddress listen)
    : QObject(nullptr), listen_(std::move(listen)), pairing_(std::make_unique<Pairing>()) {
    // The server gets a reference to the pairing, which is declared before it and so is destroyed
    // after it.
    server_ = std::make_unique<RemoteServer>(game, *pairing_);
    connect(server_.get(), &RemoteServer::crowdingChanged, this, &PhoneRemote::crowded);
}

PhoneRemote::~PhoneRemote() {
    server_->Close();
}

void PhoneRemote::Toggle() {
    if (IsOn())
        TurnOff();
    else
        TurnOn();
}

void PhoneRemote::TurnOn() {
    if (!IsOn()) {
        // The port kept is the one asked for; a busy one gives way for this time only.
        if (server_->Open(listen_, Settings().RemotePort()) != 0)
            emit switched(true);
    }
    // If the port did not open, this sends an empty list and false.
    emit offered(Addresses(), IsOn());
}

void PhoneRemote::TurnOff() {
    if (!IsOn())
        return;
    server_->Close();
    pairing_->Clear();
    emit switched(false);
}

bool PhoneRemote::IsOn() const {
    return server_->IsOpen();
}

quint16 PhoneRemote::Port() const {
    return server_->Port();
}

QStringList PhoneRemote::Addresses() const {
    QStringList addresses;
    if (!IsOn())
        return addresses;
    const auto address = [this](const QHostAddress& host) {
        return QStringLiteral("http://%1:%2/").arg(host.toString()).arg(server_->Port());
    };
    // The loop below skips loopback addresses, so a server listening there has its single URL
    // built here.
    if (listen_.isLoopback())
        return {address(listen_)};
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                addresses << address(entry.ip());
        }
    }
    return addresses;
}

}  // namespace pelunda
