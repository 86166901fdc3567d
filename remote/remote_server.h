#pragma once
// The remote's server: the page's own files over HTTP and one WebSocket per open page, on one
// port that is open only while the remote is on. A connection controls nothing until it shows a
// token the host allowed (Pairing); then every message is checked, run as the console's command
// would be, and answered with its verdict. Every paired page gets the whole game after any change.

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <memory>

class QHttpServer;
class QWebSocket;

namespace pelunda {

class Game;
class Pairing;
struct RemoteMessage;

class RemoteServer : public QObject {
    Q_OBJECT

  public:
    // The ports tried after the one asked for, when it is taken.
    static constexpr int kPortsTried = 20;
    // More open connections than this are closed as they come.
    static constexpr int kConnectionLimit = 64;

    RemoteServer(Game& game, Pairing& pairing, QObject* parent = nullptr);
    ~RemoteServer() override;

    // Opens the port (or the next free one); the port open, or 0 when none could be.
    quint16 Open(const QHostAddress& address, quint16 port);
    void Close();
    bool IsOpen() const { return port_ != 0; }
    quint16 Port() const { return port_; }
    int Connections() const { return static_cast<int>(connections_.size()); }

  private:
    struct Connection {
        QString address;
        int phone = 0;  // the paired phone it speaks for; 0 before a valid hello
        QByteArray stateSent;
    };

    void Route();
    void Accept();
    void Receive(QWebSocket* socket, const QString& text);
    void Hello(QWebSocket* socket, Connection& connection, const QString& token);
    void Pair(QWebSocket* socket, Connection& connection, const QString& name);
    void Answered(const QString& address, const QString& token);
    void Drop(QWebSocket* socket);
    void DropPhone(int id);
    void ScheduleState();
    void SendState();
    void SendStateTo(QWebSocket* socket, Connection& connection, const QByteArray& state);

    Game& game_;
    Pairing& pairing_;
    std::unique_ptr<QHttpServer> http_;
    quint16 port_ = 0;
    QHash<QWebSocket*, Connection> connections_;
    QWebSocket* waiting_ = nullptr;  // the connection whose request the host has before him
    QTimer stateTimer_;
};

}  // namespace pelunda
