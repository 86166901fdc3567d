#pragma once
// The board editor's cost of one nudge (Alt+arrow on a point, the window refreshed and the
// canvas painted) with the path drawn, on a 5400 x 3000 picture against a 900 x 600 one; and
// beside it what a nudge cost when the preview was the whole picture drawn again with the
// path and scaled to the canvas.

#include <vector>

#include "ratio_reporter.h"

namespace pelunda::bench {

void RegisterEditorCases(std::vector<RatioTarget>& ratios, std::vector<CounterTarget>& counters);

}  // namespace pelunda::bench
