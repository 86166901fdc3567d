#include "remote/remote_server.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QHttpServerWebSocketUpgradeResponse>
#endif
#include <QJsonDocument>
#include <QTcpServer>
#include <QWebSocket>

#include "engine/game.h"
#include "remote/pairing.h"
#include "remote/remote_protocol.h"

namespace pelunda {

namespace {

// The page may load its own script and style and talk to its own server, nothing else.
const QByteArray kContentPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

QHttpServerResponse PageFile(const QString& resource, const QByteArray& type) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    QHttpServerResponse response(type, file.readAll());
    return response;
}

// Qt 6.8 (Debian 13) reworked the HTTP server's interface: headers as one QHttpHeaders value,
// handlers that take the responder and the response by reference, each with a context object.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void AddPolicy(QHttpServerResponse& response) {
    QHttpHeaders headers = response.headers();
    headers.append("Content-Security-Policy", kContentPolicy);
    headers.append("X-Content-Type-Options", "nosniff");
    headers.append("Referrer-Policy", "no-referrer");
    headers.append("Cache-Control", "no-store");
    response.setHeaders(std::move(headers));
}

void AnswerMissing(QHttpServerResponder& responder) {
    QHttpHeaders headers;
    headers.append("Content-Type", "text/plain");
    headers.append("Content-Security-Policy", kContentPolicy);
    headers.append("X-Content-Type-Options", "nosniff");
    responder.write(QByteArray(), headers, QHttpServerResponder::StatusCode::NotFound);
}
#else
void AddPolicy(QHttpServerResponse& response) {
    response.setHeader("Content-Security-Policy", kContentPolicy);
    response.setHeader("X-Content-Type-Options", "nosniff");
    response.setHeader("Referrer-Policy", "no-referrer");
    response.setHeader("Cache-Control", "no-store");
}

void AnswerMissing(QHttpServerResponder& responder) {
    responder.write(QByteArray(),
                    {{"Content-Type", "text/plain"},
                     {"Content-Security-Policy", kContentPolicy},
                     {"X-Content-Type-Options", "nosniff"}},
                    QHttpServerResponder::StatusCode::NotFound);
}
#endif

}  // namespace

RemoteServer::RemoteServer(Game& game, Pairing& pairing, QObject* parent)
    : QObject(parent), game_(game), pairing_(pairing) {
    // Changes come in bursts (a move changes a team, the line and the undo at once): one state.
    stateTimer_.setSingleShot(true);
    stateTimer_.setInterval(0);
    connect(&stateTimer_, &QTimer::timeout, this, &RemoteServer::SendState);
    for (auto signal : {&Game::setUpChanged, &Game::clockShown, &Game::noticeChanged,
                        &Game::rulesChanged, &Game::recordApplied})
        connect(&game_, signal, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::phaseChanged, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::teamChanged, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::undoPossibleChanged, this, &RemoteServer::ScheduleState);
    connect(&pairing_, &Pairing::answered, this, &RemoteServer::Answered);
    connect(&pairing_, &Pairing::phoneRemoved, this, &RemoteServer::DropPhone);
}

RemoteServer::~RemoteServer() {
    Close();
}

quint16 RemoteServer::Open(const QHostAddress& address, quint16 port) {
    if (IsOpen())
        return port_;
    for (int tried = 0; tried < kPortsTried && port + tried <= 65535; ++tried) {
        auto tcp = std::make_unique<QTcpServer>();
        if (!tcp->listen(address, static_cast<quint16>(port + tried)))
            continue;
        http_ = std::make_unique<QHttpServer>();
        Route();
        port_ = tcp->serverPort();
        http_->bind(tcp.release());  // the HTTP server owns it and closes it with itself
        connect(http_.get(), &QHttpServer::newWebSocketConnection, this, &RemoteServer::Accept);
        return port_;
    }
    return 0;
}

void RemoteServer::Route() {
    using Method = QHttpServerRequest::Method;
    http_->route("/", Method::Get, [] {
        return PageFile(QStringLiteral(":/remote/index.html"), "text/html; charset=utf-8");
    });
    http_->route("/page.js", Method::Get, [] {
        return PageFile(QStringLiteral(":/remote/page.js"), "text/javascript; charset=utf-8");
    });
    http_->route("/page.css", Method::Get, [] {
        return PageFile(QStringLiteral(":/remote/page.css"), "text/css; charset=utf-8");
    });
    // Qt's server hands an upgrade on to the WebSocket signal only when a route takes the
    // request and answers nothing.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 refuses every upgrade that no verifier accepts: the page's own path is accepted.
    http_->addWebSocketUpgradeVerifier(this, [](const QHttpServerRequest& request) {
        return request.url().path() == QStringLiteral("/ws")
                   ? QHttpServerWebSocketUpgradeResponse::accept()
                   : QHttpServerWebSocketUpgradeResponse::passToNext();
    });
    http_->route("/ws", [](const QHttpServerRequest&, QHttpServerResponder&) {});
    http_->addAfterRequestHandler(this, [](const QHttpServerRequest&,
                                           QHttpServerResponse& response) { AddPolicy(response); });
    http_->setMissingHandler(this, [](const QHttpServerRequest&, QHttpServerResponder& responder) {
        AnswerMissing(responder);
    });
#else
    http_->route("/ws", [](const QHttpServerRequest&, QHttpServerResponder&&) {});
    http_->afterRequest([](QHttpServerResponse&& response) {
        AddPolicy(response);
        return std::move(response);
    });
    http_->setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        AnswerMissing(responder);
    });
#endif
}

void RemoteServer::Close() {
    const QList<QWebSocket*> sockets = connections_.keys();
    for (QWebSocket* socket : sockets)
        Drop(socket);
    http_.reset();
    port_ = 0;
}

void RemoteServer::Accept() {
    while (http_ && http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> owned = http_->nextPendingWebSocketConnection();
        QWebSocket* socket = owned.release();
        socket->setParent(this);
        // Only the page this server served may open a connection: another site the phone has
        // open cannot drive the game through the phone's browser.
        const QString own = QStringLiteral("http://%1:%2")
                                .arg(socket->localAddress().toString())
                                .arg(socket->localPort());
        if (socket->origin() != own || connections_.size() >= kConnectionLimit) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(kRemoteMessageLimit);
        socket->setMaxAllowedIncomingFrameSize(kRemoteMessageLimit);
        connections_.insert(socket, Connection{socket->peerAddress().toString(), 0, QByteArray()});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { Receive(socket, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { Drop(socket); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { Drop(socket); });
    }
}

void RemoteServer::Receive(QWebSocket* socket, const QString& text) {
    const auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    const std::optional<RemoteMessage> message = ParseRemoteMessage(text.toUtf8());
    if (!message) {
        socket->sendTextMessage(RemoteReply("verdict", QStringLiteral("malformed")));
        return;
    }
    switch (message->kind) {
        case RemoteMessage::Kind::Hello:
            Hello(socket, *it, message->text);
            return;
        case RemoteMessage::Kind::Pair:
            Pair(socket, *it, message->text);
            return;
        case RemoteMessage::Kind::Command:
            break;
    }
    if (it->phone == 0) {
        socket->sendTextMessage(RemoteReply("verdict", QStringLiteral("unpaired")));
        return;
    }
    const bool done = RunRemoteCommand(game_, *message);
    socket->sendTextMessage(
        RemoteReply("verdict", done ? QStringLiteral("done") : QStringLiteral("refused")));
}

void RemoteServer::Hello(QWebSocket* socket, Connection& connection, const QString& token) {
    const std::optional<PairedPhone> phone = pairing_.Phone(token);
    if (!phone) {
        connection.phone = 0;
        socket->sendTextMessage(RemoteReply("verdict", QStringLiteral("unpaired")));
        return;
    }
    connection.phone = phone->id;
    SendStateTo(socket, connection,
                QJsonDocument(RemoteState(game_)).toJson(QJsonDocument::Compact));
}

void RemoteServer::Pair(QWebSocket* socket, Connection& connection, const QString& name) {
    if (connection.phone != 0)
        return;
    switch (pairing_.Ask(connection.address, name)) {
        case Pairing::Answer::Waiting:
            waiting_ = socket;
            socket->sendTextMessage(RemoteReply("pairing", QStringLiteral("waiting")));
            return;
        case Pairing::Answer::Busy:
            socket->sendTextMessage(RemoteReply("pairing", QStringLiteral("busy")));
            return;
        case Pairing::Answer::Slowed:
            socket->sendTextMessage(RemoteReply("pairing", QStringLiteral("slowed")));
            return;
    }
}

void RemoteServer::Answered(const QString& address, const QString& token) {
    QWebSocket* socket = waiting_;
    waiting_ = nullptr;
    const auto it = connections_.find(socket);
    if (it == connections_.end() || it->address != address)
        return;
    if (token.isEmpty()) {
        socket->sendTextMessage(RemoteReply("pairing", QStringLiteral("refused")));
        return;
    }
    socket->sendTextMessage(RemoteReply("token", token));
    Hello(socket, *it, token);
}

void RemoteServer::Drop(QWebSocket* socket) {
    const auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    connections_.erase(it);
    if (waiting_ == socket) {
        waiting_ = nullptr;
        pairing_.Withdraw(socket->peerAddress().toString());
    }
    socket->disconnect(this);
    socket->close();
    socket->deleteLater();
}

void RemoteServer::DropPhone(int id) {
    const QList<QWebSocket*> sockets = connections_.keys();
    for (QWebSocket* socket : sockets) {
        if (connections_.value(socket).phone == id)
            Drop(socket);
    }
}

void RemoteServer::ScheduleState() {
    if (!connections_.isEmpty() && !stateTimer_.isActive())
        stateTimer_.start();
}

void RemoteServer::SendState() {
    const QByteArray state = QJsonDocument(RemoteState(game_)).toJson(QJsonDocument::Compact);
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->phone != 0)
            SendStateTo(it.key(), *it, state);
    }
}

void RemoteServer::SendStateTo(QWebSocket* socket, Connection& connection,
                               const QByteArray& state) {
    if (connection.stateSent == state)
        return;
    connection.stateSent = state;
    socket->sendTextMessage(QStringLiteral("{\"state\":") + QString::fromUtf8(state) +
                            QLatin1Char('}'));
}

}  // namespace pelunda
