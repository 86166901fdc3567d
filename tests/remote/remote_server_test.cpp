// The remote's server on loopback: the port opened and closed, the page's own files with their
// policy, pairing only through the host's answer, and a connection refused everything until it
// shows a token the host allowed in this run of the remote.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/game.h"
#include "remote/pairing.h"
#include "remote/raw_client.h"
#include "remote/remote_fixture.h"
#include "remote/remote_server.h"

namespace pelunda::testing {
namespace {

class RemoteServerTest : public RemoteFixture {};

// Rule: only the page's own files are served, each with a policy that allows only the page.
TEST_F(RemoteServerTest, ServesOnlyThePageWithItsPolicy) {
    for (const char* path : {"/", "/page.js", "/page.css"}) {
        const QByteArray answer = HttpGet(port, path);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << path << answer.left(60).constData();
        // Header names in any case (Qt 6.8 sends them in lower case).
        EXPECT_TRUE(answer.toLower().contains("content-security-policy: default-src 'none'"))
            << path;
    }
    EXPECT_TRUE(HttpGet(port, "/").contains(R"(<script src="page.js" defer></script>)"));
    EXPECT_TRUE(HttpGet(port, "/page.js").contains("Пелунда: пульт"));
    for (const char* path : {"/index.html/../../etc/passwd", "/../page.js", "/remote/page.js",
                             "/secret", "/ws/../page.js/x"}) {
        const QByteArray answer = HttpGet(port, path);
        EXPECT_FALSE(answer.startsWith("HTTP/1.1 200")) << path;
        EXPECT_FALSE(answer.contains("root:")) << path;
    }
}

// Rule: HEAD is answered as GET without the body, an unknown version with 505, another method
// with 405, a long URL with 414; every answer closes its connection.
TEST_F(RemoteServerTest, AnswersHeadAndRefusesOtherRequests) {
    const QByteArray get = HttpGet(port, "/");
    RawClient head(port);
    ASSERT_TRUE(head.Connected());
    head.Write("HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(head.Closed());
    EXPECT_EQ(head.received, get.left(get.indexOf("\r\n\r\n") + 4));
    const struct {
        QByteArray request;
        QByteArray status;
    } refused[] = {
        {"GET / HTTP/9.9\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 505 "},
        {"GET / HTTP/9.9\r\n", "HTTP/1.1 505 "},  // refused before the rest comes
        {"DELETE / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 405 "},
        {"GET /" + QByteArray(4000, 'a') + " HTTP/1.1\r\n", "HTTP/1.1 414 "},
        {"GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 426 "},
    };
    for (const auto& c : refused) {
        RawClient client(port);
        ASSERT_TRUE(client.Connected());
        client.Write(c.request);
        EXPECT_TRUE(client.Closed()) << c.request.left(40).constData();
        EXPECT_TRUE(client.received.startsWith(c.status)) << client.received.left(60).constData();
    }
}

// Rule: the page's WebSocket works under "localhost" as under the address; a client's frame
// that is not masked closes it with 1002, a binary message with 1003, as RFC 6455 has it.
TEST_F(RemoteServerTest, RefusesFramesNoBrowserSends) {
    RawClient local(port);
    ASSERT_TRUE(local.Connected());
    ASSERT_TRUE(local.Upgrade(QStringLiteral("localhost:%1").arg(port)));
    local.SendText(R"({"command":"end"})");
    EXPECT_EQ(local.NextMessage().value("verdict").toString(), "unpaired");

    const struct {
        quint8 opcode;
        bool masked;
        quint16 code;
    } cases[] = {{0x1, false, 1002}, {0x2, true, 1003}, {0x3, true, 1002}};
    for (const auto& c : cases) {
        RawClient client(port);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Upgrade());
        client.SendFrame(c.opcode, R"({"command":"end"})", c.masked);
        EXPECT_EQ(client.CloseCode(), c.code) << int(c.opcode) << c.masked;
        EXPECT_TRUE(client.Closed());
    }
}

// Rule: a taken port gives way to the next free one; closed, the port takes no connection.
TEST_F(RemoteServerTest, BusyPortFallsBackAndClosedPortRefuses) {
    Pairing otherPairing;
    RemoteServer other(game, otherPairing);
    const quint16 next = other.Open(QHostAddress::LocalHost, port);
    ASSERT_NE(next, 0);
    EXPECT_GT(next, port);
    EXPECT_LT(next, port + RemoteServer::kPortsTried);
    other.Close();
    EXPECT_FALSE(other.IsOpen());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, next);
    EXPECT_FALSE(socket.waitForConnected(1000));
}

// Rule: without the host's allowance a connection controls nothing; pairing waits for the host,
// one request at a time; a refused phone gets no token.
TEST_F(RemoteServerTest, NothingWithoutTheHostsAllowance) {
    Started();
    Phone stranger(port);
    ASSERT_TRUE(stranger.Open());
    stranger.Send(R"({"command":"end"})");
    EXPECT_EQ(stranger.Next().value("verdict").toString(), "unpaired");
    stranger.Send(R"({"hello":"0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(stranger.Next().value("verdict").toString(), "unpaired");
    stranger.Send(R"({"command":"move","slot":1,"steps":4})");
    EXPECT_EQ(stranger.Next().value("verdict").toString(), "unpaired");
    EXPECT_EQ(game.Phase(), GamePhase::Running);
    EXPECT_FALSE(game.Animating());

    stranger.Send(R"({"pair":"Ученик"})");
    EXPECT_EQ(stranger.Next().value("pairing").toString(), "waiting");
    Phone second(port);
    ASSERT_TRUE(second.Open());
    second.Send(R"({"pair":"Ещё один"})");
    // Same address, a moment later: slowed, and the first request stays the one shown.
    EXPECT_EQ(second.Next().value("pairing").toString(), "slowed");
    ASSERT_TRUE(pairing.Waiting());
    EXPECT_EQ(pairing.Waiting()->name, QStringLiteral("Ученик"));
    pairing.Refuse();
    EXPECT_EQ(stranger.Next().value("pairing").toString(), "refused");
    stranger.Send(R"({"command":"end"})");
    EXPECT_EQ(stranger.Next().value("verdict").toString(), "unpaired");
    EXPECT_EQ(game.Phase(), GamePhase::Running);
    EXPECT_TRUE(pairing.Phones().isEmpty());
}

// Rule: an allowed phone drives the game and follows it; its token opens a new connection; the
// token is gone when the host removes the phone or turns the remote off.
TEST_F(RemoteServerTest, TokenOpensUntilRemovedOrTurnedOff) {
    Started();
    Phone phone(port);
    const QString token = Paired(phone);
    ASSERT_EQ(token.size(), 32);
    phone.Send(R"({"command":"move","slot":1,"steps":3})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "done");
    EXPECT_TRUE(game.Animating());
    // A command the phase refuses is answered so, with the game unchanged.
    phone.Send(R"({"command":"resume"})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "refused");
    EXPECT_EQ(game.Phase(), GamePhase::Running);
    phone.Send(R"({"command":"move","slot":7,"steps":1})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "refused");
    phone.Send(R"({"command":"move","slot":1,"steps":9})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "malformed");

    // The console's command reaches the page.
    ASSERT_EQ(game.Pause(), Verdict::Done);
    EXPECT_EQ(phone.NextWith("state").value("state").toObject().value("phase").toString(),
              "paused");

    Phone again(port);
    ASSERT_TRUE(again.Open());
    again.Send(QByteArray(R"({"hello":")") + token.toLatin1() + "\"}");
    EXPECT_EQ(again.NextWith("state").value("state").toObject().value("phase").toString(),
              "paused");
    again.Send(R"({"command":"resume"})");
    EXPECT_EQ(again.NextWith("verdict").value("verdict").toString(), "done");
    EXPECT_EQ(game.Phase(), GamePhase::Running);

    // Removed by the host: its connections close, its token no longer counts.
    pairing.Remove(pairing.Phones().at(0).id);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return phone.socket->state() == QAbstractSocket::UnconnectedState; }, kWait));
    Phone later(port);
    ASSERT_TRUE(later.Open());
    later.Send(QByteArray(R"({"hello":")") + token.toLatin1() + "\"}");
    EXPECT_EQ(later.Next().value("verdict").toString(), "unpaired");

    // Turned off and on: a token from before is refused.
    Phone fresh(port);
    const QString second = Paired(fresh, "Второй");
    server.Close();
    pairing.Clear();
    port = server.Open(QHostAddress::LocalHost, port);
    ASSERT_NE(port, 0);
    Phone afterRestart(port);
    ASSERT_TRUE(afterRestart.Open());
    afterRestart.Send(QByteArray(R"({"hello":")") + second.toLatin1() + "\"}");
    EXPECT_EQ(afterRestart.Next().value("verdict").toString(), "unpaired");
    afterRestart.Send(R"({"command":"end"})");
    EXPECT_EQ(afterRestart.Next().value("verdict").toString(), "unpaired");
    EXPECT_EQ(game.Phase(), GamePhase::Running);
}

// Rule: a WebSocket opened by another site's page, or one too big a message, is closed.
TEST_F(RemoteServerTest, ForeignOriginAndOversizedMessagesAreClosed) {
    Started();
    for (const QString& origin : {QStringLiteral("http://evil.example"),
                                  QStringLiteral("http://127.0.0.1:1"), QStringLiteral("null")}) {
        Phone foreign(port, origin);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return foreign.socket->state() == QAbstractSocket::UnconnectedState; }, kWait))
            << origin.toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Connections() == 0; }, kWait));

    Phone phone(port);
    Paired(phone);
    phone.Send(R"({"command":"message","text":")" + QByteArray(5000, 'a') + "\"}");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return phone.socket->state() == QAbstractSocket::UnconnectedState; }, kWait));
    EXPECT_FALSE(game.Notice().startsWith(QStringLiteral("aaaa")));
}

}  // namespace
}  // namespace pelunda::testing
