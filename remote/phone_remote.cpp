/*
 * Joins the pairing, the server and the window behind one switch. Whether the remote is on is
 * asked of the server each time, so no separate flag can disagree with it. Turning on shows the
 * window even when the port could not be opened, with an empty address list and the off state
 * passed to it.
 */
#include "remote/phone_remote.h"

#include <QNetworkInterface>
#include <QSettings>
#include <QWidget>

#include "app/show_above.h"
#include "remote/pairing.h"
#include "remote/remote_server.h"
#include "remote/remote_window.h"

namespace pelunda {

namespace {

QSettings RemoteSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelunda"),
                     QStringLiteral("remote"));
}

quint16 SettingsPort() {
    QSettings settings = RemoteSettings();
    // The first call stores the default, so the settings hold a port entry that can be edited.
    if (!settings.contains(QStringLiteral("port")))
        settings.setValue(QStringLiteral("port"), PhoneRemote::kDefaultPort);
    bool ok = false;
    const int port = settings.value(QStringLiteral("port")).toInt(&ok);
    // Text that is not a number, or a port outside 1024 to 65535 such as 80, gives the default for
    // this call; the stored value is left as it is.
    return ok && port >= 1024 && port <= 65535 ? static_cast<quint16>(port)
                                               : PhoneRemote::kDefaultPort;
}

}  // namespace

PhoneRemote::PhoneRemote(Game& game, QWidget* console, QHostAddress listen)
    : QObject(nullptr),
      listen_(std::move(listen)),
      pairing_(std::make_unique<Pairing>()),
      console_(console) {
    // The server and the window both take the pairing, so it has to exist first. Being declared
    // before server_, it is also destroyed after it.
    server_ = std::make_unique<RemoteServer>(game, *pairing_);
    window_ = new RemoteWindow(*pairing_, console);
    connect(window_, &RemoteWindow::turnOffRequested, this, &PhoneRemote::TurnOff);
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
    // When the remote is already on, this step is skipped: the window is shown again and switched
    // is not emitted a second time.
    if (!IsOn()) {
        // The port kept is the one asked for; a busy one gives way for this time only.
        if (server_->Open(listen_, SettingsPort()) != 0)
            emit switched(true);
    }
    window_->ShowAddresses(Addresses(), IsOn());
    // Over the window the host sees (F10 may come from the board window, the host's hidden),
    // fitted to its screen.
    QWidget* board = console_ != nullptr ? console_->parentWidget() : nullptr;
    ShowAbove(window_, WindowInSight(console_, board));
}

void PhoneRemote::TurnOff() {
    if (!IsOn())
        return;
    server_->Close();
    pairing_->Clear();
    window_->hide();
    emit switched(false);
}

RemoteWindow& PhoneRemote::Window() {
    return *window_;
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
    // The port is the one the server really has, which differs from the settings when the one
    // asked for was busy.
    const auto address = [this](const QHostAddress& host) {
        return QStringLiteral("http://%1:%2/").arg(host.toString()).arg(server_->Port());
    };
    // The loop below leaves loopback out, so a server listening there has to give its own address
    // here.
    if (listen_.isLoopback())
        return {address(listen_)};
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        // An interface must be both up and running to count. One machine can give several
        // addresses, for example one for its cable and one for its wireless network.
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
