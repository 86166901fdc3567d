// The benches' statistics on samples worked out by hand: a percentile's sample, whatever the
// samples' order, and the intervals between times.

#include "support/bench_stats.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pelunda::bench {
namespace {

// Of five values the index p / 100 x 4: 1 at p25, 1.2 at p30, 1.6 at p40; of a hundred,
// p / 100 x 99: 49.5 at p50 (rounded up), 98.01 at p99.
TEST(BenchStats, PercentileIsTheSampleAtTheNearestIndex) {
    std::vector<double> hundred(100);
    std::iota(hundred.rbegin(), hundred.rend(), 1.0);  // 100 down to 1
    struct Case {
        std::vector<double> values;
        double p;
        double expected;
    };
    const Case cases[] = {
        {{5, 1, 4, 2, 3}, 0, 1},
        {{5, 1, 4, 2, 3}, 50, 3},
        {{5, 1, 4, 2, 3}, 100, 5},
        {{5, 1, 4, 2, 3}, 25, 2},
        {{5, 1, 4, 2, 3}, 30, 2},
        {{5, 1, 4, 2, 3}, 40, 3},
        {hundred, 50, 51},
        {hundred, 99, 99},
        {hundred, 100, 100},
        {{7}, 99, 7},
        {{}, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values, p" << c.p);
        EXPECT_EQ(Percentile(c.values, c.p), c.expected);
    }
}

TEST(BenchStats, IntervalsAreBetweenConsecutiveTimesInMs) {
    EXPECT_EQ(IntervalsMs({0, 1'000'000, 3'500'000, 3'750'000}),
              (std::vector<double>{1.0, 2.5, 0.25}));
    EXPECT_TRUE(IntervalsMs({42}).empty());
    EXPECT_TRUE(IntervalsMs({}).empty());
}

}  // namespace
}  // namespace pelunda::bench
