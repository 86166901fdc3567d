#pragma once
// Statistics of the benches' timings: percentiles of a run's samples and the intervals between
// the times at which something happened.

#include <QtGlobal>
#include <vector>

namespace pelunda::bench {

// The value at percentile p (0 to 100) of the values: of the values sorted, the one whose index
// is nearest to p / 100 x (count - 1), a half rounded up; 0 when there are none.
double Percentile(std::vector<double> values, double p);

// The intervals between consecutive times given in ns, in ms.
std::vector<double> IntervalsMs(const std::vector<qint64>& times);

}  // namespace pelunda::bench
