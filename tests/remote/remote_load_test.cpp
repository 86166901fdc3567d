// The server under load and under a mixed hand: many connections held open and a flood of
// refused messages from many addresses leave the paired phone served and the game as it was;
// commands from a phone and from the console, interleaved at random (seeded), leave the page
// showing what the console shows.

#include <QJsonDocument>
#include <QRandomGenerator>
#include <random>
#include <vector>

#include "remote/raw_client.h"
#include "remote/remote_fixture.h"
#include "remote/remote_protocol.h"

namespace pelunda::testing {
namespace {

class RemoteLoad : public RemoteFixture {};

// Rule: fifty connections from thirteen addresses, each of those held sending refused messages
// until it is closed for talking too much, change nothing of the game and do not keep the paired
// phone from being answered.
TEST_F(RemoteLoad, HeldConnectionsAndAFloodChangeNothing) {
    Started();
    game.ClockTimer().stop();  // the game as it stands, not a second later
    Phone phone(port);
    Paired(phone);
    const QJsonObject before = RemoteState(game);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 50; ++i) {
        held.push_back(std::make_unique<RawClient>(port, QStringLiteral("127.0.1.%1").arg(i / 4)));
        ASSERT_TRUE(held.back()->Connected()) << "connection " << i;
        held.back()->Upgrade();
    }
    EXPECT_LE(server.Strangers(), 32);
    EXPECT_EQ(server.PhonesConnected(), 1);
    const QByteArray flood[] = {R"({"command":"end"})", R"({"command":"move","slot":1,"steps":1})",
                                "not json", R"({"hello":"ffffffffffffffffffffffffffffffff"})"};
    for (int round = 0; round <= RemoteServer::kStrangerMessages; ++round) {
        for (auto& stranger : held) {
            if (stranger->Open())
                stranger->SendText(flood[round % 4]);
        }
        // A command the game refuses: answered, with the game left as it was.
        phone.Send(R"({"command":"move","slot":7,"steps":1})");
        EXPECT_EQ(phone.NextWith("verdict").value("reason").toString(), "notOffered") << round;
    }
    // Every stranger answered, never "done", and closed for its ninth message.
    for (auto& stranger : held) {
        EXPECT_TRUE(stranger->Closed());
        for (const ServerFrame& frame : stranger->frames) {
            if (frame.opcode == 0x1) {
                EXPECT_FALSE(frame.payload.contains("\"done\"")) << frame.payload.constData();
            }
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Strangers() == 0; }, kWait));
    EXPECT_EQ(RemoteState(game), before);
    phone.Send(R"({"command":"pause"})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "done");
}

// Rule: whoever gives a command, the phone or the console, the page then shows the console's
// game (seeded; the seed is printed on failure).
TEST_F(RemoteLoad, InterleavedCommandsKeepThePageEqualToTheConsole) {
    const unsigned seed = qEnvironmentVariableIsSet("PELUNDA_SEED")
                              ? qEnvironmentVariableIntValue("PELUNDA_SEED")
                              : QRandomGenerator::global()->generate();
    SCOPED_TRACE("PELUNDA_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    for (int t : {0, 5})
        game.TypeName(t, QStringLiteral("Команда %1").arg(t));
    Started();
    ASSERT_EQ(game.Register(5), Verdict::NotInThisPhase);  // registered before the start only
    Phone phone(port);
    Paired(phone);
    const char* commands[] = {
        R"({"command":"move","slot":1,"steps":1})",
        R"({"command":"move","slot":1,"steps":4})",
        R"({"command":"move","slot":1,"steps":-1})",
        R"({"command":"pause"})",
        R"({"command":"resume"})",
        R"({"command":"addTime","minutes":2})",
        R"({"command":"takeAwayTime","minutes":1})",
        R"({"command":"undo"})",
        R"({"command":"rules"})",
        R"({"command":"message","text":"Тише"})",
    };
    QJsonObject shown = firstState;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const size_t pick = random() % std::size(commands);
        if (random() % 2 == 0) {
            phone.Send(commands[pick]);
            ASSERT_FALSE(phone.NextWith("verdict").isEmpty());
        } else {
            const std::optional<RemoteMessage> message = ParseRemoteMessage(commands[pick]);
            ASSERT_TRUE(message);
            (void)RunRemoteCommand(game, *message);  // as the console's button calls it
        }
        for (int tick = static_cast<int>(random() % 40); tick > 0 && game.Animating(); --tick)
            game.AnimationTick();
        // The newest state on the page, once the changes have gone out; the real clock may tick
        // meanwhile, and the page must follow that too.
        QJsonObject expected;
        const bool same = QTest::qWaitFor(
            [&] {
                for (const QString& text : phone.received) {
                    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
                    if (message.contains(QStringLiteral("state")))
                        shown = message.value(QStringLiteral("state")).toObject();
                }
                phone.received.clear();
                expected = RemoteState(game);
                return shown == expected;
            },
            kWait);
        ASSERT_TRUE(same) << QJsonDocument(shown).toJson().constData() << "\nexpected\n"
                          << QJsonDocument(expected).toJson().constData();
    }
}

}  // namespace
}  // namespace pelunda::testing
