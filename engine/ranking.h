#pragma once
// Places: the final ranking, the exchange sort of the place list and the order of the results
// column.

#include <array>
#include <vector>

#include "engine/game_state.h"

namespace pelunda {

// The ranking at the end of the game. Teams on the last point still without a place (their last
// step was under way, or they arrived during a pause) share the next place; then every lower
// point down to point 1, densely: the teams on one point share a place, a point without teams
// takes none. Writes the places, advances Team_Place past them, and returns the teams it placed,
// in the order it placed them (point by point downwards, slots ascending on each point).
std::vector<int> RankRemainingTeams(GameState& state);

// For i in 0..8 and j in i+1..9: entries i and j swap whole when place(i) > place(j). Not
// stable; this exact rule fixes the order of tied teams in the results.
void SortPlaces(std::array<TeamPlace, kTeamSlots>& places);

// The teams of the results column, top to bottom: the sorted entries up to the first place 11.
std::vector<int> ResultsOrder(const std::array<TeamPlace, kTeamSlots>& sortedPlaces);

}  // namespace pelunda
