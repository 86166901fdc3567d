#pragma once
// The phone remote as the host turns it on and off: the pairing of phones and the server on its
// port. Off at every start; on, the port is open and the host is shown where a phone finds the
// page (offered, which the console's remote window follows); off again, the port is closed and
// every token, request and blocked address forgotten. What the server holds against strangers
// is its own; the host is told only that someone crowds the port (crowded).

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <memory>

namespace pelunda {

class Game;
class Pairing;
class RemoteServer;

class PhoneRemote : public QObject {
    Q_OBJECT

  public:
    // `listen` is the address the server takes: every IPv4 address of the machine in the
    // program; loopback where only this machine may reach it.
    explicit PhoneRemote(Game& game, QHostAddress listen = QHostAddress::AnyIPv4);
    ~PhoneRemote() override;

    void Toggle();
    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    quint16 Port() const;
    // The addresses a phone can open: http://ADDRESS:PORT/ for each usable IPv4 address.
    QStringList Addresses() const;

    Pairing& Phones() { return *pairing_; }

  signals:
    void switched(bool on);
    // The host asked for the remote (turned on, or asked again while on): where a phone finds
    // the page, and whether the port is open at all.
    void offered(const QStringList& addresses, bool on);
    // Connections refused for want of room over the last ten seconds (0: none): someone keeps
    // connecting; the phones allowed are not affected.
    void crowded(int refused);

  private:
    QHostAddress listen_;
    std::unique_ptr<Pairing> pairing_;
    std::unique_ptr<RemoteServer> server_;
};

}  // namespace pelunda
