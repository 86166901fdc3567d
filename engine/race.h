#pragma once
// The race as a whole: the teams put on point 1 at the start, and whether any team still races.

#include <array>
#include <vector>

#include "engine/game_state.h"

namespace pelunda {

// The start on a built board model: every registered slot, in slot order, gets score 1 and the
// box of a disc on point 1, and is counted on that point; every slot's move is reset. Returns
// the slots put on point 1, in order (the n-th of them is the n-th on the point).
std::vector<int> PutTeamsOnStart(GameState& state, const std::array<bool, kTeamSlots>& registered);

// A team is still racing while its token is on the board short of the last point.
bool AnyTeamRacing(const GameState& state);

}  // namespace pelunda
