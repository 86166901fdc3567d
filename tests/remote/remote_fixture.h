#pragma once
// A game with the remote's server open on loopback, and a phone paired through the host's
// "allow", for the tests of the server.

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/game.h"
#include "remote/pairing.h"
#include "remote/phone_client.h"
#include "remote/remote_server.h"

namespace pelunda::testing {

class RemoteFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        game.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
        port = server.Open(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);
    }
    void Started() {
        game.TypeName(1, QStringLiteral("Лисы"));
        ASSERT_EQ(game.Register(1), Verdict::Done);
        ASSERT_EQ(game.SetMinutes(10), Verdict::Done);
        ASSERT_EQ(game.Start(), Verdict::Done);
    }
    // A phone paired through the host's "allow"; its token.
    QString Paired(Phone& phone, const QByteArray& name = "Телефон") {
        EXPECT_TRUE(phone.Open());
        phone.Send(R"({"pair":")" + name + "\"}");
        EXPECT_EQ(phone.Next().value("pairing").toString(), "waiting");
        EXPECT_TRUE(pairing.Waiting());
        pairing.SetNow([] { return qint64(1) << 40; });  // the next request is not slowed
        const QString token = pairing.Allow();
        EXPECT_EQ(phone.NextWith("token").value("token").toString(), token);
        firstState = phone.NextWith("state").value("state").toObject();
        EXPECT_FALSE(firstState.isEmpty());
        return token;
    }
    GameState state;
    Game game{state};
    Pairing pairing;
    RemoteServer server{game, pairing};
    quint16 port = 0;
    QJsonObject firstState;  // what the paired phone was shown first
};

}  // namespace pelunda::testing
