// The remote's server against strangers on the network, on loopback from many of its addresses
// (127.0.0.2, 127.0.0.3, ... stand for other devices): the budget of connections while a phone
// pairs and plays, the deadlines with their times shortened, the heartbeat through a relay that
// stops passing bytes, the descriptors' reserve, and a flood of pairing requests.

#include <QSignalSpy>
#include <QTcpServer>
#include <memory>
#include <vector>

#include "remote/raw_client.h"
#include "remote/remote_fixture.h"

namespace pelunda::testing {
namespace {

QString Loopback(int n) {
    return QStringLiteral("127.0.%1.%2").arg(n / 250).arg(2 + n % 250);
}

class RemoteGuard : public RemoteFixture {
  protected:
    // Shortened, so that a deadline passes in a test's moment.
    static RemoteServer::Timing Short() {
        RemoteServer::Timing timing;
        timing.requestMs = 300;
        timing.pairMs = 500;
        timing.pingMs = 200;
        timing.answerMs = 400;
        timing.closingMs = 200;
        timing.sweepMs = 50;
        return timing;
    }
    // A phone from 127.0.0.1 asks, the host allows it, and it moves a team.
    void PairsAndPlays(Phone& phone) {
        ASSERT_TRUE(phone.Open());
        phone.Send(R"({"pair":"Телефон"})");
        ASSERT_EQ(phone.NextWith("pairing").value("pairing").toString(), "waiting");
        ASSERT_TRUE(pairing.Waiting());
        EXPECT_EQ(pairing.Waiting()->address, QStringLiteral("127.0.0.1"));
        pairing.Allow();
        ASSERT_FALSE(phone.NextWith("state").isEmpty());
        phone.Send(R"({"command":"move","slot":1,"steps":2})");
        EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "done");
        EXPECT_TRUE(game.Animating());
    }
};

// Rule: however many connections strangers open, from one address or from many, the server
// holds at most four an address and 32 in all, and a phone arriving then still pairs and plays.
TEST_F(RemoteGuard, AFloodOfConnectionsLeavesRoomForAPhone) {
    Started();
    std::vector<std::unique_ptr<RawClient>> flood;
    // One device opening 20 connections, then 15 devices opening 4 each, half of them
    // WebSockets that say nothing.
    for (int i = 0; i < 20; ++i)
        flood.push_back(std::make_unique<RawClient>(port, Loopback(0)));
    for (int d = 1; d <= 15; ++d) {
        for (int k = 0; k < 4; ++k)
            flood.push_back(std::make_unique<RawClient>(port, Loopback(d)));
    }
    for (size_t i = 20; i < flood.size(); i += 2) {
        if (flood[i]->Connected() && flood[i]->Open())
            flood[i]->Upgrade();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Strangers() == 32; }, kWait))
        << server.Strangers();
    int open = 0;
    for (auto& client : flood)
        open += client->Open() ? 1 : 0;
    EXPECT_LE(open, 32);
    EXPECT_LE(server.Strangers(), 32);

    Phone phone(port);
    PairsAndPlays(phone);
    EXPECT_EQ(server.PhonesConnected(), 1);
    EXPECT_LE(server.Strangers(), 32);
}

// Rule: a request not whole within its time is answered 408 and closed, a slow one too; a
// WebSocket that neither pairs nor asks is closed with 1008 in its time, one that asked stays;
// a stranger that keeps talking is closed after kStrangerMessages.
TEST_F(RemoteGuard, DeadlinesCloseWhatIdles) {
    server.SetTiming(Short());
    RawClient bare(port, Loopback(1));
    RawClient slow(port, Loopback(2));
    RawClient silent(port, Loopback(3));
    RawClient asking(port, Loopback(4));
    RawClient talker(port, Loopback(5));
    for (RawClient* client : {&bare, &slow, &silent, &asking, &talker})
        ASSERT_TRUE(client->Connected());
    ASSERT_TRUE(silent.Upgrade());
    ASSERT_TRUE(asking.Upgrade());
    ASSERT_TRUE(talker.Upgrade());
    asking.SendText(R"({"pair":"Жду"})");
    EXPECT_EQ(asking.NextMessage().value("pairing").toString(), "waiting");
    QElapsedTimer clock;
    clock.start();
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < 20 && slow.Open(); ++i) {
        slow.Write(request.mid(i, 1));
        QTest::qWait(50);
    }
    EXPECT_TRUE(bare.Closed(2000));
    EXPECT_TRUE(bare.received.startsWith("HTTP/1.1 408 ")) << bare.received.constData();
    EXPECT_TRUE(slow.Closed(2000));
    EXPECT_TRUE(slow.received.startsWith("HTTP/1.1 408 ")) << slow.received.constData();
    EXPECT_EQ(silent.CloseCode(2000), 1008);
    EXPECT_TRUE(silent.Closed(2000));
    // Past every deadline, the one waiting for the host (answering pings) is still there.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 900 - clock.elapsed())));
    EXPECT_EQ(asking.NextMessage(300).value("opcode").toInt(), 0);  // nothing but pings, beats
    EXPECT_TRUE(asking.Open());
    EXPECT_TRUE(pairing.Waiting());

    for (int i = 0; i <= RemoteServer::kStrangerMessages; ++i)
        talker.SendText(R"({"command":"end"})");
    EXPECT_EQ(talker.CloseCode(), 1008);
    EXPECT_TRUE(talker.Closed());
}

// A relay between a phone and the server that passes bytes both ways until told to drop them:
// then both sockets stay open and nothing gets through, as with a phone whose Wi-Fi died.
class DroppingRelay : public QObject {
  public:
    explicit DroppingRelay(quint16 target) : target_(target) {
        listener_.listen(QHostAddress::LocalHost, 0);
        connect(&listener_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* near = listener_.nextPendingConnection()) {
                auto* far = new QTcpSocket(near);
                far->connectToHost(QHostAddress::LocalHost, target_);
                const auto pass = [this](QTcpSocket* from, QTcpSocket* to) {
                    const QByteArray bytes = from->readAll();
                    if (!dropping)
                        to->write(bytes);
                };
                connect(near, &QTcpSocket::readyRead, far, [=] {
                    if (far->state() == QAbstractSocket::ConnectedState)
                        pass(near, far);
                });
                connect(far, &QTcpSocket::connected, near, [=] { pass(near, far); });
                connect(far, &QTcpSocket::readyRead, near, [=] { pass(far, near); });
                connect(far, &QTcpSocket::disconnected, near, &QTcpSocket::disconnectFromHost);
                connect(near, &QTcpSocket::disconnected, far, &QTcpSocket::disconnectFromHost);
            }
        });
    }
    quint16 Port() const { return listener_.serverPort(); }
    bool dropping = false;

  private:
    quint16 target_;
    QTcpServer listener_;
};

// Rule: a paired phone whose link goes silent is closed within the heartbeat's time, while a
// phone on a live link stays, and a quiet page is sent a beat so that it can tell too.
TEST_F(RemoteGuard, TheHeartbeatFindsADeadLink) {
    Started();
    game.ClockTimer().stop();  // nothing to send but the heartbeat
    const RemoteServer::Timing timing = Short();
    server.SetTiming(timing);
    DroppingRelay relay(port);
    Phone far(relay.Port());
    Paired(far, "Через сеть");
    Phone near(port);
    Paired(near, "Рядом");
    EXPECT_EQ(server.PhonesConnected(), 2);
    near.received.clear();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return near.received.contains(QStringLiteral(R"({"beat":true})")); }, 1000));

    relay.dropping = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.PhonesConnected() == 1; }, 3000));
    // Found within a ping's interval and the time a ping has to be answered, and a sweep.
    EXPECT_LE(clock.elapsed(), timing.pingMs + timing.answerMs + 2 * timing.sweepMs + 500);
    EXPECT_EQ(far.socket->state(), QAbstractSocket::ConnectedState);  // the relay holds it
    QTest::qWait(timing.answerMs + timing.pingMs);
    EXPECT_EQ(server.PhonesConnected(), 1);
    near.Send(R"({"command":"pause"})");
    EXPECT_EQ(near.NextWith("verdict").value("verdict").toString(), "done");
}

// Rule: the remote never takes the last descriptors: a connection that would is closed at once
// and counted as crowding; with room again, connections are served.
TEST_F(RemoteGuard, KeepsTheLastDescriptorsForTheProgram) {
    QSignalSpy crowded(&server, &RemoteServer::crowdingChanged);
    server.SetLimits(BudgetLimits{}, static_cast<int>(std::min<qint64>(OpenFileLimit(), 1 << 30)));
    RawClient refused(port);
    ASSERT_TRUE(refused.Connected());
    EXPECT_TRUE(refused.Closed());
    EXPECT_TRUE(refused.received.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !crowded.isEmpty(); }, kWait));
    EXPECT_GE(crowded.last().at(0).toInt(), 1);
    server.SetLimits(BudgetLimits{});
    EXPECT_TRUE(HttpGet(port, "/").startsWith("HTTP/1.1 200"));
}

// Rule: a flood of requests from twenty addresses neither stands before a phone nor tells it
// "busy": each waits in line, slowed when it asks again; the host refuses and blocks them one by
// one (their connections closed, new ones from there refused), and allows the phone.
TEST_F(RemoteGuard, APairingFloodFromManyAddresses) {
    Started();
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int d = 0; d < 20; ++d) {
        flood.push_back(std::make_unique<RawClient>(port, Loopback(d)));
        RawClient& client = *flood.back();
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Upgrade());
        client.SendText(R"({"pair":"Телефон учителя"})");
        EXPECT_EQ(client.NextMessage().value("pairing").toString(), "waiting") << d;
    }
    Phone phone(port);
    ASSERT_TRUE(phone.Open());
    phone.Send(R"({"pair":"Телефон учителя"})");
    EXPECT_EQ(phone.NextWith("pairing").value("pairing").toString(), "waiting");
    EXPECT_EQ(pairing.WaitingCount(), 21);
    // A second connection from a flooding address asks again: slowed, and it stays one in line.
    RawClient again(port, Loopback(0));
    ASSERT_TRUE(again.Connected());
    ASSERT_TRUE(again.Upgrade());
    again.SendText(R"({"pair":"Ещё"})");
    EXPECT_EQ(again.NextMessage().value("pairing").toString(), "slowed");
    EXPECT_EQ(pairing.WaitingCount(), 21);

    for (int d = 0; d < 20; ++d) {
        ASSERT_TRUE(pairing.Waiting());
        ASSERT_EQ(pairing.Waiting()->address, Loopback(d));
        pairing.Refuse(Pairing::Refusal::BlockAddress);
        EXPECT_EQ(flood[static_cast<size_t>(d)]->NextMessage().value("pairing").toString(),
                  "refused");
        EXPECT_TRUE(flood[static_cast<size_t>(d)]->Closed());
    }
    EXPECT_TRUE(again.Closed());
    RawClient blocked(port, Loopback(3));
    ASSERT_TRUE(blocked.Connected());
    EXPECT_TRUE(blocked.Closed());
    ASSERT_TRUE(pairing.Waiting());
    EXPECT_EQ(pairing.Waiting()->address, QStringLiteral("127.0.0.1"));
    pairing.Allow();
    EXPECT_FALSE(phone.NextWith("state").isEmpty());
}

}  // namespace
}  // namespace pelunda::testing
