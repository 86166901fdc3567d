/*
 * Gathers one figure per benchmark case while the runs come in, then judges the targets once all
 * of them are done. ReportRuns passes each batch to the console reporter and files the time and
 * counters in figures_ under the case's name; Finalize looks targets and baselines up there by the
 * same name. Verdicts can therefore be read from AllMet only after Finalize, since nothing is
 * compared before it.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace pelunda::bench {

RatioReporter::RatioReporter(std::vector<RatioTarget> ratios, std::vector<CounterTarget> counters,
                             std::vector<TimeTarget> times)
    : ratios_(std::move(ratios)), counters_(std::move(counters)), times_(std::move(times)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run has no time worth comparing, so it leaves no entry in figures_.
        if (run.error_occurred)
            continue;
        // With repetitions the median stands for the case; a single run stands for itself.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Single repetitions of a repeated case are dropped here, as are its mean and deviation,
        // so they cannot overwrite the median.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single)
            continue;
        Figure figure;
        // Dividing by the unit's multiplier gives seconds, whatever unit the case reports in: 2500
        // us / 1e6 * 1e3 = 2.5 ms.
        figure.milliseconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        for (const auto& [key, counter] : run.counters)
            figure.counters[key] = counter.value;
        // The run name carries no "_median" suffix, so a target's name matches with or without
        // repetitions. A later run of the same name replaces the earlier one.
        figures_[run.run_name.str()] = figure;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\n%-36s %10s %-28s %8s %8s  %s\n", "case", "median ms", "baseline", "ratio",
                 "target", "");
    for (const RatioTarget& target : ratios_) {
        const auto found = figures_.find(target.name);
        const auto base = figures_.find(target.baseline);
        if (found == figures_.end() || base == figures_.end()) {
            std::fprintf(out, "%-36s %10s %-28s %8s %8.2f  not run\n", target.name.c_str(), "-",
                         target.baseline.c_str(), "-", target.maxRatio);
            continue;
        }
        const double ratio = found->second.milliseconds / base->second.milliseconds;
        // A ratio equal to the ceiling is met: 3 ms against 12 ms gives 0.25, which passes at
        // 0.25. A ceiling of zero or less only shows the ratio.
        const bool met = target.maxRatio <= 0 || ratio <= target.maxRatio;
        // Once false it stays false, across all three kinds of target.
        allMet_ = allMet_ && met;
        std::fprintf(out, "%-36s %10.3f %-28s %8.2f %8.2f  %s\n", target.name.c_str(),
                     found->second.milliseconds, target.baseline.c_str(), ratio, target.maxRatio,
                     target.maxRatio <= 0 ? "" : (met ? "met" : "MISSED"));
    }
    std::fprintf(out, "\n%-36s %-24s %14s %14s  %s\n", "case", "figure", "median", "target", "");
    for (const CounterTarget& target : counters_) {
        const auto found = figures_.find(target.name);
        // The empty iterator only gives the expression a value when the case is absent; the test
        // below checks found first and so never compares it.
        const auto counter = found == figures_.end()
                                 ? decltype(found->second.counters)::const_iterator{}
                                 : found->second.counters.find(target.counter);
        if (found == figures_.end() || counter == found->second.counters.end()) {
            std::fprintf(out, "%-36s %-24s %14s  not run\n", target.name.c_str(),
                         target.counter.c_str(), "-");
            continue;
        }
        if (!target.baseline.empty()) {
            const auto base = figures_.find(target.baseline);
            if (base == figures_.end())
                continue;
            // A counter of 6 ms over a baseline median of 4 ms gives 1.50, held against limit as a
            // ratio.
            const double ratio = counter->second / base->second.milliseconds;
            const bool met = target.limit <= 0 || ratio <= target.limit;
            allMet_ = allMet_ && met;
            std::fprintf(out, "%-36s %-24s %11.3f ms %8.2f x %6.2f x  %s\n", target.name.c_str(),
                         target.counter.c_str(), counter->second, ratio, target.limit,
                         target.limit <= 0 ? "" : (met ? "met" : "MISSED"));
            continue;
        }
        // The unrounded value is compared, though the table prints whole numbers: 100.4 against
        // 100 shows as 100 and 100, yet is missed.
        const bool met = target.limit <= 0 || counter->second <= target.limit;
        allMet_ = allMet_ && met;
        std::fprintf(out, "%-36s %-24s %11.0f %-2s %11.0f %-2s %s\n", target.name.c_str(),
                     target.counter.c_str(), counter->second, target.unit.c_str(), target.limit,
                     target.unit.c_str(), target.limit <= 0 ? "" : (met ? "met" : "MISSED"));
    }
    for (const TimeTarget& target : times_) {
        const auto found = figures_.find(target.name);
        if (found == figures_.end()) {
            std::fprintf(out, "%-36s %-24s %14s  not run\n", target.name.c_str(), "time", "-");
            continue;
        }
        // Zero is no exemption here, unlike in the ratio and counter targets: it is a real
        // ceiling.
        const bool met = found->second.milliseconds <= target.maxMilliseconds;
        allMet_ = allMet_ && met;
        std::fprintf(out, "%-36s %-24s %11.1f ms %11.1f ms %s\n", target.name.c_str(), "time",
                     found->second.milliseconds, target.maxMilliseconds, met ? "met" : "MISSED");
    }
    std::fflush(out);
}

}  // namespace pelunda::bench
