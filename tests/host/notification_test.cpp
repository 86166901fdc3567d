#include <cstdint>

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

class NotificationTest : public HostFixture {};

class TimeUpTest : public HostFixture, public ::testing::WithParamInterface<int64_t> {};

// With no time left the clock reads "0:00" and the line "Игра заканчивается...", and the
// message countdown is left as it was.
TEST_P(TimeUpTest, ClockShowsZeroAndTheEnding) {
    StartWith({0}, 45);
    state.ShowNotice = 3;
    state.Time = GetParam();
    game->PrintTime();
    EXPECT_EQ(Clock(), QStringLiteral("0:00"));
    EXPECT_EQ(Notice(), kEnding);
    EXPECT_EQ(state.ShowNotice, 3);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeUpTest, ::testing::Values(0, -3));

// A message stands through the five clock ticks that follow it and is emptied by the sixth; a
// newer one replaces it and starts the count again.
TEST_F(NotificationTest, MessageStandsFiveToSixTicks) {
    StartWith({0}, 45);
    game->Announce(QStringLiteral("Первое"));
    Tick(2);
    EXPECT_EQ(Notice(), QStringLiteral("Первое"));
    game->Announce(QStringLiteral("Второе"));
    for (int tick = 1; tick <= 5; ++tick) {
        Tick();
        EXPECT_EQ(Notice(), QStringLiteral("Второе")) << "tick " << tick;
    }
    EXPECT_EQ(state.ShowNotice, 0);
    Tick();
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_EQ(Clock(), QStringLiteral("44:52"));
}

// A message while the clock is off is lost, not kept for later; the countdown is set all the
// same.
TEST_F(NotificationTest, MessageWhileTheClockIsOffIsLost) {
    game->Announce(QStringLiteral("До старта"));
    EXPECT_EQ(Notice(), QStringLiteral("Пелунда"));
    EXPECT_EQ(state.ShowNotice, 5);

    StartWith({0}, 45);
    EXPECT_EQ(Notice(), kStarted);
    Click(Button("Game_Btn"));
    state.ShowNotice = 0;
    game->Announce(QStringLiteral("После конца"));
    EXPECT_EQ(Notice(), kFinished);
    EXPECT_EQ(state.ShowNotice, 5);
}

// While the clock reads "0:00" a message lasts only until the next tick.
TEST_F(NotificationTest, MessageAtZeroLastsOneTick) {
    StartWith({0, 1}, 45);
    Click(TeamButton(0, 1));
    state.Time = 1;
    Tick();
    game->Announce(QStringLiteral("Ждём"));
    EXPECT_EQ(Notice(), QStringLiteral("Ждём"));
    Tick();
    EXPECT_EQ(Notice(), kEnding);
}

}  // namespace
}  // namespace pelunda::testing
