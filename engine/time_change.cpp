/*
 * Compares minutes with seconds: of 300 seconds, 4 minutes can go, 5 cannot.
 */
#include "engine/time_change.h"

namespace pelunda {

bool CanTakeAway(int64_t time, int64_t minutes) {
    return 60 * minutes < time;
}

}  // namespace pelunda
