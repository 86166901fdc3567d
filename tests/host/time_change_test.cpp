// The rule of taking time away: n minutes only while more than n minutes are left.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/time_change.h"

namespace pelunda {
namespace {

TEST(TimeChangeTest, MinutesCanBeTakenAwayWhileMoreAreLeft) {
    struct Case {
        int64_t time;  // seconds on the clock
        int64_t minutes;
        bool canTake;
    };
    const Case cases[] = {
        {301, 5, true},
        {300, 5, false},
        {299, 5, false},
        {61, 1, true},
        {60, 1, false},
        {0, 1, false},
        {-5, 1, false},
        {10800, 179, true},
        {10800, 180, false},
        {1, 0, true},
        {0, 0, false},
        // A clock past 32 bits of seconds.
        {int64_t{6480000000}, 180, true},
        {int64_t{6480000000}, 108000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " s, " << c.minutes << " min");
        EXPECT_EQ(CanTakeAway(c.time, c.minutes), c.canTake);
    }
}

}  // namespace
}  // namespace pelunda
