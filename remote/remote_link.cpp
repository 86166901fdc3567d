/*
 * Takes one accepted socket through its stages, which only move forward from Request. Bytes gather
 * in head_ until the request head is whole; it is then answered and closed, or the connection
 * becomes a WebSocket, whose frames are drawn from reader_ and whose texts go out as signals.
 * Write() can end the link through Abort(), and so can a slot that a signal runs, so stage_ or
 * gone_ is looked at again before a step that needs the link alive. The end comes through Gone(),
 * whichever side closed.
 */
#include "remote/remote_link.h"

#include <QHostAddress>

#include "remote/http_request.h"
#include "remote/page_answers.h"
#include "remote/remote_message.h"

namespace pelunda {

namespace {

// What Qt reads ahead from the system for one connection; beyond it the peer waits.
constexpr qint64 kReadAhead = 16 * 1024;
constexpr qint64 kReadPiece = 4096;

}  // namespace

RemoteLink::RemoteLink(qintptr descriptor, const PageFiles& files, quint16 port,
                       std::function<qint64()> now, QObject* parent)
    : QObject(parent),
      files_(files),
      port_(port),
      now_(std::move(now)),
      reader_(kRemoteMessageLimit) {
    opened_ = socket_.setSocketDescriptor(descriptor);
    if (!opened_)
        return;
    socket_.setReadBufferSize(kReadAhead);
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    address_ = socket_.peerAddress().toString();
    stageSince_ = lastSent_ = lastPinged_ = now_();
    connect(&socket_, &QTcpSocket::readyRead, this, &RemoteLink::Read);
    connect(&socket_, &QTcpSocket::disconnected, this, &RemoteLink::Gone);
}

void RemoteLink::Read() {
    switch (stage_) {
        case Stage::Request:
            ReadRequest();
            return;
        case Stage::WebSocket:
            ReadFrames();
            return;
        case Stage::Answered:
        case Stage::Closing:
            // Nothing more is read; what comes is let go, so the socket's buffer stays empty.
            socket_.readAll();
            return;
    }
}

void RemoteLink::ReadRequest() {
    const bool first = head_.isEmpty();
    // Never asks for more than the room left under the limit, so head_ cannot outgrow
    // kHttpHeadLimit however the head is split into packets.
    head_ += socket_.read(kHttpHeadLimit - head_.size());
    if (first && !head_.isEmpty())
        emit progressed();
    if (stage_ != Stage::Request)
        return;
    const HttpHead head = ReadHttpHead(head_);
    switch (head.state) {
        case HttpHead::State::Incomplete:
            return;
        case HttpHead::State::Refused:
            Answer(RefusalAnswer(head.status).bytes);
            return;
        case HttpHead::State::Complete:
            break;
    }
    const QString reached =
        QStringLiteral("http://%1:%2").arg(socket_.localAddress().toString()).arg(port_);
    const PageAnswer answer = AnswerRequest(head.request, files_, reached);
    if (answer.kind != PageAnswer::Kind::Upgrade) {
        Answer(answer.bytes);
        return;
    }
    // Frames the client sent right behind its head are the WebSocket's first.
    reader_.Feed(QByteArrayView(head_).sliced(head.length));
    head_ = QByteArray();
    Write(answer.bytes);
    if (stage_ != Stage::Request)
        return;
    Enter(Stage::WebSocket);
    lastPinged_ = lastSent_ = now_();
    emit upgraded();
    // Frames fed from behind the head may bring no further readyRead, so they are looked at now,
    // after upgraded() has let the server mark the peer as opened.
    ReadFrames();
}

void RemoteLink::ReadFrames() {
    using websocket::Opcode;
    // A slot of textReceived() may close the link, hence the test on every round. With 10000 bytes
    // waiting and no whole frame among them, the reader is fed 4096, 4096 and 1808.
    while (stage_ == Stage::WebSocket) {
        std::optional<websocket::Received> received = reader_.Next();
        if (!received) {
            if (reader_.Fault() != 0) {
                Close(reader_.Fault());
                return;
            }
            // More is read only once the frames held are done: at most a frame and a piece.
            if (socket_.bytesAvailable() <= 0)
                return;
            reader_.Feed(socket_.read(kReadPiece));
            continue;
        }
        switch (received->opcode) {
            case Opcode::Text:
                emit textReceived(received->payload);
                break;
            case Opcode::Ping:
                Write(websocket::Frame(Opcode::Pong, received->payload));
                break;
            case Opcode::Pong:
                pingUnanswered_ = -1;
                break;
            // 1005 stands for a close frame that carried no code and may not be sent itself, so it
            // is answered as a normal closure.
            case Opcode::Close:
                // Answered with its own code, as the closing handshake asks.
                Write(websocket::CloseFrame(received->code == 1005 ? websocket::kNormalClosure
                                                                   : received->code));
                Enter(Stage::Closing);
                socket_.disconnectFromHost();
                return;
            case Opcode::Binary:
            case Opcode::Continuation:
                Close(websocket::kUnsupportedData);
                return;
        }
    }
}

void RemoteLink::Answer(const QByteArray& bytes) {
    Write(bytes);
    if (stage_ != Stage::Request)
        return;
    Enter(Stage::Answered);
    // Sent with the stage already Answered, which is how the server tells this progress from the
    // first bytes of a request.
    emit progressed();
    if (stage_ == Stage::Answered)
        socket_.disconnectFromHost();
}

void RemoteLink::Enter(Stage stage) {
    stage_ = stage;
    stageSince_ = now_();
}

// Queues the bytes and then looks at the backlog: a peer with more than kUnsentLimit waiting is
// cut off here, in the middle of the caller's work.
void RemoteLink::Write(const QByteArray& bytes) {
    if (gone_)
        return;
    socket_.write(bytes);
    if (socket_.bytesToWrite() > kUnsentLimit)
        Abort();
}

void RemoteLink::SendText(const QByteArray& utf8) {
    if (stage_ != Stage::WebSocket)
        return;
    lastSent_ = now_();
    Write(websocket::Frame(websocket::Opcode::Text, utf8));
}

void RemoteLink::Ping() {
    if (stage_ != Stage::WebSocket)
        return;
    lastPinged_ = now_();
    // Only the first ping without a pong sets the time: after pings at 1000 and 6000 it is still
    // 1000, so further pings cannot push the deadline back.
    if (pingUnanswered_ < 0)
        pingUnanswered_ = lastPinged_;
    Write(websocket::Frame(websocket::Opcode::Ping, QByteArrayView()));
}

void RemoteLink::Close(quint16 code) {
    switch (stage_) {
        case Stage::Request:
            Answer(RefusalAnswer(408).bytes);
            return;
        case Stage::WebSocket:
            Write(websocket::CloseFrame(code));
            if (gone_)
                return;
            Enter(Stage::Closing);
            socket_.disconnectFromHost();
            return;
        case Stage::Answered:
        case Stage::Closing:
            return;
    }
}

void RemoteLink::Abort() {
    if (gone_)
        return;
    socket_.flush();  // what was written last (a close frame) goes out if it can at once
    socket_.abort();
    // Aborting the socket can already have run this through disconnected; gone_ makes the second
    // call do nothing.
    Gone();
}

void RemoteLink::Gone() {
    if (gone_)
        return;
    gone_ = true;
    Enter(Stage::Closing);
    emit gone();
}

}  // namespace pelunda
