// The budget of the remote's connections: strangers share their slots a few to an address, a
// newcomer takes the place of a stranger from an address that holds more, the paired phones keep
// slots of their own, and the last descriptors stay the program's.

#include <gtest/gtest.h>

#include "remote/connection_budget.h"

namespace pelunda::testing {
namespace {

using Standing = ConnectionBudget::Standing;

// Rule: an address at its share makes room only among its own connections that have come least
// far (the oldest bare one first), never by displacing a request waiting for the host.
TEST(ConnectionBudget, AnAddressCrowdsOutOnlyItself) {
    ConnectionBudget budget;
    int id = 0;
    const QString pupil = QStringLiteral("10.0.0.9");
    for (; id < 4; ++id)
        ASSERT_TRUE(budget.Admit(id + 1, pupil, id).admitted);
    budget.Advance(1, Standing::Asking);
    budget.Advance(2, Standing::Opened);
    // 3 and 4 bare: the older of them goes first, then the other, then the open WebSocket.
    for (int expected : {3, 4, 2}) {
        ++id;
        const ConnectionBudget::Admission admission = budget.Admit(id + 1, pupil, id);
        EXPECT_TRUE(admission.admitted);
        EXPECT_EQ(admission.displaced, expected);
        budget.Advance(id + 1, Standing::Asking);
    }
    // All four asking now: the next one from there is refused.
    EXPECT_FALSE(budget.Admit(100, pupil, 100).admitted);
    EXPECT_EQ(budget.StrangersFrom(pupil), 4);
    EXPECT_EQ(budget.Strangers(), 4);
}

// Rule: with every stranger's slot taken, a newcomer displaces the first to give way at an
// address that holds more than its own; from an address that holds as many, it is refused.
TEST(ConnectionBudget, ANewcomerDisplacesFromTheFullestAddress) {
    ConnectionBudget budget;
    int id = 0;
    // Eight addresses of four, the last one's connections open WebSockets.
    for (int a = 0; a < 8; ++a) {
        for (int k = 0; k < 4; ++k) {
            ++id;
            ASSERT_TRUE(budget.Admit(id, QStringLiteral("10.0.1.%1").arg(a), id).admitted);
            if (a == 7 || k == 0)
                budget.Advance(id, Standing::Opened);
        }
    }
    EXPECT_EQ(budget.Strangers(), 32);
    // The phone's first connection: the oldest bare one of the fullest addresses (id 2) goes.
    const ConnectionBudget::Admission phone = budget.Admit(100, QStringLiteral("10.0.0.5"), 100);
    EXPECT_TRUE(phone.admitted);
    EXPECT_EQ(phone.displaced, 2);
    EXPECT_EQ(budget.StrangersFrom(QStringLiteral("10.0.1.0")), 3);
    // A new address takes from the ones still at four; then each again from the fullest.
    for (int n = 0; n < 7; ++n) {
        const QString address = QStringLiteral("10.0.2.%1").arg(n);
        const ConnectionBudget::Admission admission = budget.Admit(200 + n, address, 200 + n);
        EXPECT_TRUE(admission.admitted) << n;
        EXPECT_NE(admission.displaced, 100) << "the phone was displaced";
    }
    EXPECT_EQ(budget.Strangers(), 32);
    // The phone's address, holding one, still takes a place from one that holds three.
    const ConnectionBudget::Admission more = budget.Admit(300, QStringLiteral("10.0.0.5"), 300);
    EXPECT_TRUE(more.admitted);
    EXPECT_EQ(budget.StrangersFrom(QStringLiteral("10.0.0.5")), 2);
    // Forty more addresses level every address down to one: then one holding as many as the
    // fullest is refused.
    for (int n = 0; n < 40; ++n)
        EXPECT_TRUE(budget.Admit(400 + n, QStringLiteral("10.0.3.%1").arg(n), 400 + n).admitted);
    EXPECT_EQ(budget.Strangers(), 32);
    EXPECT_EQ(budget.StrangersFrom(QStringLiteral("10.0.3.39")), 1);
    EXPECT_FALSE(budget.Admit(500, QStringLiteral("10.0.3.39"), 500).admitted);
}

// Rule: in a flood from more addresses than there are slots, a connection whose request has
// come outlasts every one that sent nothing; an address a paired phone speaks from takes a
// place whenever one can be given, and no other address takes one of its.
TEST(ConnectionBudget, RequestsOutlastSilenceAndPhonesAddressesAreTrusted) {
    ConnectionBudget budget;
    const QString phone = QStringLiteral("10.0.0.5");
    ASSERT_TRUE(budget.Admit(1, phone, 1).admitted);
    budget.Advance(1, Standing::Requesting);
    for (int id = 2; id <= 32; ++id)
        ASSERT_TRUE(budget.Admit(id, QStringLiteral("10.1.0.%1").arg(id), id).admitted);
    // 31 newcomers from new addresses, each displacing a bare one, never the request.
    for (int id = 100; id < 131; ++id) {
        const ConnectionBudget::Admission admission =
            budget.Admit(id, QStringLiteral("10.2.0.%1").arg(id), id);
        EXPECT_TRUE(admission.admitted);
        EXPECT_NE(admission.displaced, 1) << id;
    }
    // A second and third connection of the trusted address, though it holds the most.
    for (int id = 200; id < 202; ++id) {
        const ConnectionBudget::Admission admission = budget.Admit(id, phone, id, true);
        EXPECT_TRUE(admission.admitted) << id;
        EXPECT_NE(admission.displaced, 1);
    }
    EXPECT_EQ(budget.StrangersFrom(phone), 3);
    // Every untrusted address holds one: a newcomer with none displaces, but none of the
    // trusted address's, though it is the fullest.
    for (int id = 300; id < 340; ++id) {
        const ConnectionBudget::Admission admission =
            budget.Admit(id, QStringLiteral("10.3.0.%1").arg(id - 300), id);
        EXPECT_TRUE(admission.admitted);
        EXPECT_NE(admission.displaced, 1);
        EXPECT_NE(admission.displaced, 200);
        EXPECT_NE(admission.displaced, 201);
    }
    EXPECT_EQ(budget.StrangersFrom(phone), 3);
    EXPECT_EQ(budget.Strangers(), 32);
}

// Rule: strangers from loud addresses give way before those from quiet ones, whatever their
// standing: a phone's page connecting in a flood of open WebSockets is not pushed out before its
// request has been read.
TEST(ConnectionBudget, LoudAddressesGiveWayBeforeQuietOnes) {
    ConnectionBudget budget;
    // 31 silent WebSockets from 31 loud addresses, then the phone's first connection, bare.
    for (int id = 1; id <= 31; ++id) {
        ASSERT_TRUE(budget.Admit(id, QStringLiteral("10.1.0.%1").arg(id), id).admitted);
        budget.Advance(id, Standing::Opened);
    }
    const QString phone = QStringLiteral("10.0.0.5");
    ASSERT_TRUE(budget.Admit(100, phone, 100, false, true, true).admitted);
    // Loud newcomers from new addresses, each opening a WebSocket: each takes the place of the
    // oldest loud one, never the phone's, though it has come least far of all.
    for (int id = 200; id < 231; ++id) {
        const ConnectionBudget::Admission admission =
            budget.Admit(id, QStringLiteral("10.2.0.%1").arg(id), id);
        EXPECT_TRUE(admission.admitted) << id;
        EXPECT_EQ(admission.displaced, id - 199) << id;
        budget.Advance(id, Standing::Opened);
    }
    const ConnectionBudget::Admission next = budget.Admit(300, QStringLiteral("10.3.0.1"), 300);
    EXPECT_TRUE(next.admitted);
    EXPECT_EQ(next.displaced, 200);
    EXPECT_EQ(budget.StrangersFrom(phone), 1);
    // Among quiet ones alone, the least far goes first, then the oldest, as among loud ones.
    ConnectionBudget quiet(BudgetLimits{2, 4, 16});
    ASSERT_TRUE(quiet.Admit(1, QStringLiteral("10.0.0.1"), 1, false, true, true).admitted);
    quiet.Advance(1, Standing::Opened);
    ASSERT_TRUE(quiet.Admit(2, QStringLiteral("10.0.0.2"), 2, false, true, true).admitted);
    quiet.Advance(2, Standing::Opened);
    EXPECT_EQ(quiet.Admit(3, QStringLiteral("10.0.0.3"), 3, false, true, true).displaced, 1);
    EXPECT_EQ(quiet.Admit(4, QStringLiteral("10.0.0.4"), 4, false, true, true).displaced, 3);
}

// Rule: paired phones leave the strangers' slots for their own, up to sixteen; a removed
// connection frees its slot.
TEST(ConnectionBudget, PhonesHaveTheirOwnSlots) {
    ConnectionBudget budget;
    for (int id = 1; id <= 17; ++id) {
        ASSERT_TRUE(budget.Admit(id, QStringLiteral("10.0.0.%1").arg(id), id).admitted);
        EXPECT_EQ(budget.Advance(id, Standing::Phone), id <= 16) << id;
    }
    EXPECT_EQ(budget.Phones(), 16);
    EXPECT_EQ(budget.Strangers(), 1);
    // A flood of strangers fills their slots and displaces no phone.
    for (int id = 100; id < 200; ++id)
        budget.Admit(id, QStringLiteral("10.1.0.%1").arg(id % 40), id);
    EXPECT_EQ(budget.Phones(), 16);
    EXPECT_EQ(budget.Strangers(), 32);
    budget.Remove(5);
    EXPECT_EQ(budget.Phones(), 15);
    ASSERT_TRUE(budget.Admit(600, QStringLiteral("10.2.0.1"), 600).admitted);
    EXPECT_TRUE(budget.Advance(600, Standing::Phone));
    EXPECT_EQ(budget.Phones(), 16);
    EXPECT_FALSE(budget.Advance(600, Standing::Opened));  // a phone stays one
    EXPECT_EQ(budget.Phones(), 16);
}

// Rule: an address is quiet for its first connections of a ten-second window, loud after; a
// window passed, it is quiet again; with more addresses than are remembered, none is quiet.
TEST(ConnectionBudget, TellsQuietAddressesFromLoudOnes) {
    ConnectionRate rate;
    const QString phone = QStringLiteral("10.0.0.5");
    const QString flood = QStringLiteral("10.0.0.9");
    for (int k = 0; k < ConnectionRate::kQuiet; ++k) {
        EXPECT_TRUE(rate.Quiet(phone, 1000 + k)) << k;
        EXPECT_TRUE(rate.Quiet(flood, 1000 + k)) << k;
    }
    EXPECT_FALSE(rate.Quiet(flood, 2000));
    EXPECT_FALSE(rate.Quiet(flood, 1000 + ConnectionRate::kWindowMs - 1));
    EXPECT_TRUE(rate.Quiet(flood, 1000 + ConnectionRate::kWindowMs));
    for (int n = 0; n < ConnectionRate::kAddresses; ++n)
        rate.Quiet(QStringLiteral("10.1.%1.%2").arg(n / 250).arg(n % 250), 20000);
    EXPECT_FALSE(rate.Quiet(QStringLiteral("10.9.9.9"), 20001));
    // Once their window has passed, room is made.
    EXPECT_TRUE(rate.Quiet(QStringLiteral("10.9.9.9"), 20000 + ConnectionRate::kWindowMs));
}

// Rule: descriptors come lowest first; at or above the limit less the reserve, fewer than the
// reserve would be left.
TEST(ConnectionBudget, KeepsTheLastDescriptors) {
    EXPECT_FALSE(DescriptorInReserve(3, 1024, 256));
    EXPECT_FALSE(DescriptorInReserve(767, 1024, 256));
    EXPECT_TRUE(DescriptorInReserve(768, 1024, 256));
    EXPECT_TRUE(DescriptorInReserve(1023, 1024, 256));
    EXPECT_GE(OpenFileLimit(), 256);
}

}  // namespace
}  // namespace pelunda::testing
