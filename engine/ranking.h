#pragma once
// Places: the exchange sort of the place list and the order of the results column.

#include <array>
#include <vector>

#include "engine/game_state.h"

namespace pelunda {

// For i in 0..8 and j in i+1..9: entries i and j swap whole when place(i) > place(j). Not
// stable; this exact rule fixes the order of tied teams in the results.
void SortPlaces(std::array<TeamPlace, kTeamSlots>& places);

// The teams of the results column, top to bottom: the sorted entries up to the first place 11.
std::vector<int> ResultsOrder(const std::array<TeamPlace, kTeamSlots>& sortedPlaces);

}  // namespace pelunda
