/*
 * Finds the highest score and how many slots share it in one pass, and turns that into the mark a
 * move keeps.
 */
#include "engine/leader.h"

namespace pelunda {

LeaderScan ScanLeader(const std::array<int32_t, kTeamSlots>& scores) {
    LeaderScan scan;
    for (int32_t score : scores) {
        if (score > scan.highest) {
            scan.highest = score;
            // A new maximum drops the ties counted before it: 3, 5, 5 ends with highest 5 and
            // count 2.
            scan.count = 1;
        } else if (score == scan.highest) {
            ++scan.count;
        }
    }
    return scan;
}

int32_t LeaderMarkFor(const std::array<int32_t, kTeamSlots>& scores, int t) {
    const LeaderScan scan = ScanLeader(scores);
    if (scores[static_cast<std::size_t>(t)] == scan.highest && scan.count == 1)
        return -1;
    return scan.highest;
}

}  // namespace pelunda
