#pragma once
// The cost of saving one change as the game grows: the GUI thread's time to record a change at
// 0, 100, 400 and 1000 moves of undo history, now and as the whole-file save on the GUI thread
// did it before (every entry a whole record, written and synced where the change was made), and
// the file's size and the CPU of one clock second's save (writer included) at each length.

#include <vector>

#include "ratio_reporter.h"

namespace pelunda::bench {

void RegisterSaveCases(std::vector<RatioTarget>& ratios, std::vector<CounterTarget>& counters);

}  // namespace pelunda::bench
