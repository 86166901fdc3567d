#pragma once
// The console report of Google Benchmark, followed by a summary: each case's median time as a
// ratio to its baseline from the same run, and each counted figure, beside its target.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace pelunda::bench {

// A case timed against a baseline: ratio = time(name) / time(baseline), at most maxRatio.
struct RatioTarget {
    std::string name;
    std::string baseline;
    double maxRatio = 0;
};

// A counter of a case against a ceiling: counters[counter] at most limit (0: shown only).
// With a baseline, the counter is a time in milliseconds and the limit a ratio to the
// baseline's median time.
struct CounterTarget {
    std::string name;
    std::string counter;
    double limit = 0;
    std::string unit;
    std::string baseline = {};
};

// A case whose median time is held to a plain ceiling in milliseconds.
struct TimeTarget {
    std::string name;
    double maxMilliseconds = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter(std::vector<RatioTarget> ratios, std::vector<CounterTarget> counters,
                  std::vector<TimeTarget> times = {});

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a target was missed or its case did not run.
    bool AllMet() const { return allMet_; }

  private:
    struct Figure {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };

    std::vector<RatioTarget> ratios_;
    std::vector<CounterTarget> counters_;
    std::vector<TimeTarget> times_;
    std::map<std::string, Figure> figures_;
    bool allMet_ = true;
};

}  // namespace pelunda::bench
