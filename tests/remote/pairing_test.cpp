// The pairing of phones without a server: requests in line, one for each address and one from
// an address in ten seconds; the host's answer to the first in line; a blocked address; all of
// it forgotten when the remote is turned off.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "remote/pairing.h"

namespace pelunda::testing {
namespace {

class PairingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pairing.SetNow([this] { return now; });
    }
    Pairing pairing;
    qint64 now = 1'000'000;
};

// Rule: requests wait in line, so a phone that asks after a flood from other addresses is in
// line too, never turned away; an address asks once in ten seconds, and a refused or slowed
// request does not move its time on.
TEST_F(PairingTest, RequestsWaitInLineOnePerAddress) {
    for (int a = 2; a < 22; ++a) {
        const Pairing::Asked asked =
            pairing.Ask(QStringLiteral("127.0.0.%1").arg(a), QStringLiteral("Телефон учителя"));
        EXPECT_EQ(asked.answer, Pairing::Answer::Waiting) << a;
    }
    const Pairing::Asked teacher = pairing.Ask(QStringLiteral("127.0.0.1"), QStringLiteral("Я"));
    EXPECT_EQ(teacher.answer, Pairing::Answer::Waiting);
    EXPECT_EQ(pairing.WaitingCount(), 21);
    ASSERT_TRUE(pairing.Waiting());
    EXPECT_EQ(pairing.Waiting()->address, QStringLiteral("127.0.0.2"));

    // The same address again: slowed for ten seconds from its last request in line.
    now += Pairing::kAskInterval - 1;
    EXPECT_EQ(pairing.Ask(QStringLiteral("127.0.0.2"), QStringLiteral("x")).answer,
              Pairing::Answer::Slowed);
    now += 1;
    // Then its newer request takes the older one's place, and the older one is answered.
    QSignalSpy answered(&pairing, &Pairing::answered);
    const Pairing::Asked again = pairing.Ask(QStringLiteral("127.0.0.2"), QStringLiteral("Новое"));
    EXPECT_EQ(again.answer, Pairing::Answer::Waiting);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.at(0).at(1).toString(), QString());
    EXPECT_EQ(pairing.WaitingCount(), 21);
    EXPECT_EQ(pairing.Waiting()->name, QStringLiteral("Новое"));
    EXPECT_EQ(pairing.Waiting()->id, again.request);
}

// Rule: the host answers the first in line; blocking refuses its address until Clear; a request
// withdrawn leaves the line.
TEST_F(PairingTest, TheHostAnswersTheFirstInLine) {
    const QString pupil = QStringLiteral("10.0.0.9");
    const QString teacher = QStringLiteral("10.0.0.5");
    const Pairing::Asked first = pairing.Ask(pupil, QStringLiteral("Телефон учителя"));
    const Pairing::Asked second = pairing.Ask(QStringLiteral("10.0.0.7"), QStringLiteral("Гость"));
    const Pairing::Asked third = pairing.Ask(teacher, QStringLiteral("Учитель"));
    QSignalSpy answered(&pairing, &Pairing::answered);
    QSignalSpy blocked(&pairing, &Pairing::addressBlocked);

    pairing.Refuse(Pairing::Refusal::BlockAddress);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.at(0).at(0).toInt(), first.request);
    EXPECT_TRUE(answered.at(0).at(1).toString().isEmpty());
    ASSERT_EQ(blocked.count(), 1);
    EXPECT_TRUE(pairing.Blocked(pupil));
    EXPECT_EQ(pairing.BlockedAddresses(), QStringList{pupil});
    now += 60'000;
    EXPECT_EQ(pairing.Ask(pupil, QStringLiteral("again")).answer, Pairing::Answer::Blocked);

    pairing.Withdraw(second.request);
    EXPECT_EQ(pairing.Waiting()->id, third.request);
    const QString token = pairing.Allow();
    EXPECT_EQ(token.size(), 32);
    EXPECT_EQ(answered.at(1).at(0).toInt(), third.request);
    EXPECT_EQ(answered.at(1).at(1).toString(), token);
    ASSERT_TRUE(pairing.Phone(token));
    EXPECT_EQ(pairing.Phone(token)->address, teacher);
    EXPECT_EQ(pairing.WaitingCount(), 0);
    EXPECT_TRUE(pairing.Allow().isEmpty());

    pairing.Clear();
    EXPECT_FALSE(pairing.Blocked(pupil));
    EXPECT_FALSE(pairing.Phone(token));
    EXPECT_EQ(pairing.Ask(pupil, QStringLiteral("after")).answer, Pairing::Answer::Waiting);
}

}  // namespace
}  // namespace pelunda::testing
