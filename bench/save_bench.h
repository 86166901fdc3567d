#pragma once
// The cost of saving one change as the game grows, at 0, 100, 400 and 1000 moves of undo
// history: the GUI thread's time to record a clock second (a line of the clock's journal) and a
// move (a whole save), now and as the whole-file save on the GUI thread did it before (every
// entry a whole record, written and synced where the change was made); the file's size, the
// heap the history takes and the CPU of one clock second's save (writer included).

#include <vector>

#include "ratio_reporter.h"

namespace pelunda::bench {

void RegisterSaveCases(std::vector<RatioTarget>& ratios, std::vector<CounterTarget>& counters);

}  // namespace pelunda::bench
