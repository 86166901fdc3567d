/*
 * Picks percentiles from a sorted copy of the samples and turns neighbouring nanosecond times into
 * millisecond gaps.
 */
#include "support/bench_stats.h"

#include <algorithm>
#include <cstddef>

namespace pelunda::bench {

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The cast truncates, so adding 0.5 rounds: four values at p50 give 1.5 + 0.5 = 2, the third.
    const auto at = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

std::vector<double> IntervalsMs(const std::vector<qint64>& times) {
    std::vector<double> ms;
    for (size_t i = 1; i < times.size(); ++i)
        ms.push_back(static_cast<double>(times[i] - times[i - 1]) / 1e6);
    return ms;
}

}  // namespace pelunda::bench
