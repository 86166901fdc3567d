#pragma once
// The leader scan shared by the move start and the arrival announcements.

#include <array>
#include <cstdint>

#include "engine/game_state.h"

namespace pelunda {

struct LeaderScan {
    int32_t highest = 0;  // the highest score, 0 when no slot is in the game
    int count = 0;        // how many slots have it
};

// Scans the ten scores in slot order from a maximum of 0 and a count of 0.
LeaderScan ScanLeader(const std::array<int32_t, kTeamSlots>& scores);

// The leaderMark of a move begun by team t now: -1 when t alone has the highest score,
// otherwise the highest score.
int32_t LeaderMarkFor(const std::array<int32_t, kTeamSlots>& scores, int t);

}  // namespace pelunda
