#pragma once
// A client of the remote's server at the level of bytes, for what a browser does not do: a
// connection from another loopback address (127.0.0.2, 127.0.0.3, ...), a request cut short or
// never sent, frames unmasked or broken, a WebSocket that never answers. Every wait ends within
// kWait (phone_client.h).

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <vector>

#include "remote/phone_client.h"

namespace pelunda::testing {

struct ServerFrame {
    quint8 opcode = 0;
    QByteArray payload;
    quint16 Code() const {  // a close frame's
        return payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : 0;
    }
};

struct RawClient {
    explicit RawClient(quint16 serverPort, const QString& from = QStringLiteral("127.0.0.1"))
        : port(serverPort) {
        socket.bind(QHostAddress(from), 0);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            received += socket.readAll();
            if (upgraded)
                TakeFrames();
        });
        QObject::connect(&socket, &QTcpSocket::connected, [this] { connected = true; });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] { failed = true; });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // The connection was made (the server may have closed it since).
    bool Connected() {
        return QTest::qWaitFor([this] { return connected || failed; }, kWait) && connected;
    }
    // Closed by the server within `ms`.
    bool Closed(int ms = kWait) {
        return QTest::qWaitFor(
            [this] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    bool Open() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void Write(const QByteArray& bytes) {
        socket.write(bytes);
        socket.flush();
    }
    QString Own() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    // The whole answer to a plain request: its head and as many bytes as it announces, or all
    // until the server closed.
    QByteArray Answer() {
        (void)QTest::qWaitFor(
            [this] {
                const qsizetype end = received.indexOf("\r\n\r\n");
                if (end < 0)
                    return socket.state() == QAbstractSocket::UnconnectedState;
                const QByteArray head = received.left(end).toLower();
                const qsizetype field = head.indexOf("content-length:");
                const qsizetype length =
                    field < 0 ? 0 : head.mid(field + 15).split('\r').first().trimmed().toLongLong();
                return received.size() >= end + 4 + length ||
                       socket.state() == QAbstractSocket::UnconnectedState;
            },
            kWait);
        return received;
    }

    // The page's handshake, under `host` with `origin` (the page's own unless given); true once
    // the server switched protocols, the rest of what came kept for the frames.
    bool Upgrade(QString host = QString(), QString origin = QString()) {
        if (host.isNull())
            host = Own();
        if (origin.isNull())
            origin = QStringLiteral("http://") + host;
        Write("GET /ws HTTP/1.1\r\nHost: " + host.toLatin1() +
              "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
              "Origin: " +
              origin.toLatin1() + "\r\n\r\n");
        const bool answered =
            QTest::qWaitFor([this] { return received.contains("\r\n\r\n") || !Open(); }, kWait);
        if (!answered || !received.startsWith("HTTP/1.1 101 "))
            return false;
        received.remove(0, received.indexOf("\r\n\r\n") + 4);
        upgraded = true;
        TakeFrames();
        return true;
    }

    // A client's frame: masked unless told otherwise, whole unless told otherwise.
    void SendFrame(quint8 opcode, const QByteArray& payload, bool masked = true, bool fin = true,
                   quint8 reserved = 0) {
        QByteArray frame;
        frame += static_cast<char>((fin ? 0x80 : 0) | (reserved << 4) | opcode);
        const quint8 mask = masked ? 0x80 : 0;
        if (payload.size() < 126) {
            frame += static_cast<char>(mask | payload.size());
        } else {
            frame += static_cast<char>(mask | 126);
            char length[2];
            qToBigEndian(static_cast<quint16>(payload.size()), length);
            frame.append(length, 2);
        }
        QByteArray body = payload;
        if (masked) {
            const quint32 key = QRandomGenerator::global()->generate();
            char bytes[4];
            qToBigEndian(key, bytes);
            frame.append(bytes, 4);
            for (qsizetype i = 0; i < body.size(); ++i)
                body[i] = static_cast<char>(body[i] ^ bytes[i % 4]);
        }
        Write(frame + body);
    }
    void SendText(const QByteArray& text) { SendFrame(0x1, text); }

    // The next frame the server sent (its pings answered at once, as a browser does, unless
    // answerPings is off), or nothing within `ms`.
    std::optional<ServerFrame> NextFrame(int ms = kWait) {
        if (frames.empty() && !QTest::qWaitFor([&] { return !frames.empty(); }, ms))
            return std::nullopt;
        ServerFrame frame = frames.front();
        frames.erase(frames.begin());
        return frame;
    }
    // The next text message (pings and beats passed over), parsed; a frame of another kind as
    // {"opcode": N}.
    QJsonObject NextMessage(int ms = kWait) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const std::optional<ServerFrame> frame =
                NextFrame(static_cast<int>(std::max<qint64>(0, ms - clock.elapsed())));
            if (!frame)
                return QJsonObject();
            if (frame->opcode == 0x9)
                continue;
            if (frame->opcode != 0x1)
                return QJsonObject{{QStringLiteral("opcode"), frame->opcode}};
            const QJsonObject message = QJsonDocument::fromJson(frame->payload).object();
            if (!message.contains(QLatin1String("beat")))
                return message;
        }
    }
    // The close frame the server sent before closing, passing over everything else.
    quint16 CloseCode(int ms = kWait) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const std::optional<ServerFrame> frame =
                NextFrame(static_cast<int>(std::max<qint64>(0, ms - clock.elapsed())));
            if (!frame)
                return 0;
            if (frame->opcode == 0x8)
                return frame->Code();
        }
    }

    void TakeFrames() {
        while (std::optional<ServerFrame> frame = TakeFrame()) {
            if (frame->opcode == 0x9 && answerPings)
                SendFrame(0xA, frame->payload);
            frames.push_back(*frame);
        }
    }
    std::optional<ServerFrame> TakeFrame() {
        if (received.size() < 2)
            return std::nullopt;
        qsizetype length = static_cast<quint8>(received[1]) & 0x7F;
        qsizetype at = 2;
        if (length == 126) {
            if (received.size() < 4)
                return std::nullopt;
            length = qFromBigEndian<quint16>(received.constData() + 2);
            at = 4;
        } else if (length == 127) {
            if (received.size() < 10)
                return std::nullopt;
            length = static_cast<qsizetype>(qFromBigEndian<quint64>(received.constData() + 2));
            at = 10;
        }
        if (received.size() < at + length)
            return std::nullopt;
        ServerFrame frame{static_cast<quint8>(received[0] & 0x0F), received.mid(at, length)};
        received.remove(0, at + length);
        return frame;
    }

    quint16 port;
    QTcpSocket socket;
    QByteArray received;  // the bytes not yet taken as frames
    bool connected = false;
    bool failed = false;
    bool upgraded = false;
    bool answerPings = true;
    std::vector<ServerFrame> frames;
};

}  // namespace pelunda::testing
