#pragma once
// A phone's side of the remote on loopback, for tests: its WebSocket with the messages it got,
// and a plain HTTP request. Every wait ends within kWait.

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <memory>

namespace pelunda::testing {

inline constexpr int kWait = 5000;  // ms; every wait below ends by then

// A phone's page, as its WebSocket sees the program.
struct Phone {
    explicit Phone(quint16 port, QString origin = QString()) {
        const QString own = QStringLiteral("http://127.0.0.1:%1").arg(port);
        socket = std::make_unique<QWebSocket>(origin.isNull() ? own : origin);
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [this](const QString& text) { received << text; });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    bool Open() {
        return QTest::qWaitFor(
            [this] { return socket->state() == QAbstractSocket::ConnectedState; }, kWait);
    }
    void Send(const QByteArray& message) { socket->sendTextMessage(QString::fromUtf8(message)); }
    // The next message from the program, or an empty object when none came in time; the
    // heartbeat's beats passed over.
    QJsonObject Next() {
        for (;;) {
            if (!QTest::qWaitFor([this] { return !received.isEmpty(); }, kWait))
                return QJsonObject();
            const QJsonObject message =
                QJsonDocument::fromJson(received.takeFirst().toUtf8()).object();
            if (!message.contains(QLatin1String("beat")))
                return message;
        }
    }
    // The next message that carries `key`, the others passed over.
    QJsonObject NextWith(const char* key) {
        for (int i = 0; i < 50; ++i) {
            const QJsonObject message = Next();
            if (message.isEmpty() || message.contains(QLatin1String(key)))
                return message;
        }
        return QJsonObject();
    }
    std::unique_ptr<QWebSocket> socket;
    QStringList received;
};

inline QByteArray HttpGet(quint16 port, const QByteArray& path) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(kWait))
        return QByteArray();
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    // Whole when the head is in and as many bytes after it as it announces.
    const auto whole = [&answer] {
        const qsizetype end = answer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QByteArray head = answer.left(end).toLower();
        const qsizetype field = head.indexOf("content-length:");
        const qsizetype length =
            field < 0 ? 0 : head.mid(field + 15).split('\r').first().trimmed().toLongLong();
        return answer.size() >= end + 4 + length;
    };
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return whole() || socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWait);
    return answer;
}

}  // namespace pelunda::testing
