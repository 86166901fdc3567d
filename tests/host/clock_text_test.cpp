/*
 * Checks the text ClockText gives for a number of seconds against a table of pairs, each row run
 * as its own test.
 */
#include <QString>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/clock_text.h"

namespace pelunda {
namespace {

struct ClockCase {
    // 64 bits wide because the largest row, 3000000000000, does not fit in 32.
    int64_t seconds;
    const char* text;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

// The clock reads H:MM:SS from one hour up (hours unpadded, no upper limit) and M:SS below.
TEST_P(ClockTextTest, ReadsHoursMinutesSeconds) {
    // As std::string the result compares with the const char* by content.
    EXPECT_EQ(ClockText(GetParam().seconds).toStdString(), GetParam().text);
}

// Rows 3600 and 3599 straddle the hour, where the format changes; 3725 = 3600 + 2*60 + 5 shows
// minutes and seconds padded.
INSTANTIATE_TEST_SUITE_P(Table, ClockTextTest,
                         ::testing::Values(ClockCase{36000, "10:00:00"},
                                           ClockCase{10800, "3:00:00"}, ClockCase{3725, "1:02:05"},
                                           ClockCase{3600, "1:00:00"}, ClockCase{3599, "59:59"},
                                           ClockCase{605, "10:05"}, ClockCase{60, "1:00"},
                                           ClockCase{59, "0:59"}, ClockCase{1, "0:01"},
                                           ClockCase{108002700, "30000:45:00"},
                                           ClockCase{3000000000000, "833333333:20:00"}));

}  // namespace
}  // namespace pelunda
