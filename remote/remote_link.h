#pragma once
// One connection to the remote's server, from its accepted descriptor to its end: the request
// read (page_answers.h answers it, and an answer closes the connection), or the upgrade to a
// WebSocket, whose client frames are read (websocket_frames.h) and whose text messages go to the
// server. The link keeps the times the server's deadlines and heartbeat look at; the server
// decides. Nothing it reads grows without bound: the socket's buffer, the head and a message
// are capped, and a peer that does not take what is sent to it is cut off.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <functional>

#include "remote/websocket_frames.h"

namespace pelunda {

class PageFiles;

class RemoteLink : public QObject {
    Q_OBJECT

  public:
    enum class Stage {
        Request,    // its request not yet whole
        Answered,   // its answer going out, then closed
        WebSocket,  // upgraded
        Closing     // a close frame sent, or the socket being closed
    };
    // What may wait to be sent to a peer before it is cut off as one that does not read.
    static constexpr qint64 kUnsentLimit = 256 * 1024;

    RemoteLink(qintptr descriptor, const PageFiles& files, quint16 port,
               std::function<qint64()> now, QObject* parent = nullptr);

    bool Opened() const { return opened_; }
    const QString& Address() const { return address_; }
    Stage CurrentStage() const { return stage_; }
    qint64 StageSince() const { return stageSince_; }  // ms of the server's clock

    void SendText(const QByteArray& utf8);
    void Ping();
    // The oldest ping not yet answered (its time), or -1; and when a text last went out.
    qint64 PingUnanswered() const { return pingUnanswered_; }
    qint64 LastPinged() const { return lastPinged_; }
    qint64 LastSent() const { return lastSent_; }

    // A WebSocket's close frame with its code, the socket closed once it has gone out; an
    // unfinished request is answered 408 and closed. Then Closing.
    void Close(quint16 code);
    // At once, and gone() follows.
    void Abort();

    // A request has begun to come (nothing had been received before).
    bool Requesting() const { return stage_ == Stage::Request && !head_.isEmpty(); }

  signals:
    void progressed();  // its request began to come, or its answer went out
    void upgraded();
    void textReceived(const QByteArray& utf8);
    void gone();  // the socket is closed, by either side; once

  private:
    void Read();
    void ReadRequest();
    void ReadFrames();
    void Answer(const QByteArray& bytes);
    void Enter(Stage stage);
    void Write(const QByteArray& bytes);
    void Gone();

    QTcpSocket socket_;
    const PageFiles& files_;
    quint16 port_;
    std::function<qint64()> now_;
    bool opened_ = false;
    bool gone_ = false;
    QString address_;
    Stage stage_ = Stage::Request;
    qint64 stageSince_ = 0;
    QByteArray head_;
    websocket::Reader reader_;
    qint64 pingUnanswered_ = -1;
    qint64 lastPinged_ = 0;
    qint64 lastSent_ = 0;
};

}  // namespace pelunda
