#pragma once
// The phone remote as the host turns it on and off: the pairing of phones, the server on its
// port and the console's remote window. Off at every start; on, the port is open and the window
// shows where a phone finds the page; off again, the port is closed and every token forgotten.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QWidget;

namespace pelunda {

class Game;
class Pairing;
class RemoteServer;
class RemoteWindow;

class PhoneRemote : public QObject {
    Q_OBJECT

  public:
    // The port asked for first, unless the settings keep another.
    static constexpr quint16 kDefaultPort = 8480;

    // `listen` is the address the server takes: every IPv4 address of the machine in the
    // program; loopback where only this machine may reach it.
    PhoneRemote(Game& game, QWidget* console, QHostAddress listen = QHostAddress::AnyIPv4);
    ~PhoneRemote() override;

    void Toggle();
    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    quint16 Port() const;
    // The addresses a phone can open: http://ADDRESS:PORT/ for each usable IPv4 address.
    QStringList Addresses() const;

    Pairing& Phones() { return *pairing_; }
    RemoteWindow& Window();

  signals:
    void switched(bool on);

  private:
    QHostAddress listen_;
    std::unique_ptr<Pairing> pairing_;
    std::unique_ptr<RemoteServer> server_;
    QPointer<RemoteWindow> window_;  // a window of the console's; goes with the pairing it shows
    QPointer<QWidget> console_;
};

}  // namespace pelunda
