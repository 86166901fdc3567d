#pragma once
// The rule of the time changes during the game.

#include <cstdint>

namespace pelunda {

// n minutes can be taken away while more than n minutes are left: the game never ends by a
// time change. `time` is the clock in seconds.
bool CanTakeAway(int64_t time, int64_t minutes);

}  // namespace pelunda
