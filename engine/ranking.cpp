/*
 * Ranks the teams left without a place, sorts the place list and reads the results column from it,
 * a chain that needs this order because ResultsOrder stops at the first unplaced entry.
 */
#include "engine/ranking.h"

#include <utility>

namespace pelunda {

std::vector<int> RankRemainingTeams(GameState& state) {
    std::vector<int> placed;
    const int32_t last = state.PointsAmount;
    for (int32_t point = last; point >= 1; --point) {
        bool anyOnPoint = false;
        for (int t = 0; t < kTeamSlots; ++t) {
            if (state.Teams_Scores[static_cast<size_t>(t)] != point)
                continue;
            // A team that finished during play keeps the place it has.
            if (point == last && state.PlaceOf(t) != kNoPlace)
                continue;
            state.PlaceEntryOf(t).place = state.Team_Place;
            placed.push_back(t);
            anyOnPoint = true;
        }
        // With Team_Place at 3, two teams on one point both get 3, and the next occupied point
        // gets 4.
        if (anyOnPoint)
            state.Team_Place += 1;
    }
    return placed;
}

void SortPlaces(std::array<TeamPlace, kTeamSlots>& places) {
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            if (places[i].place > places[j].place)
                std::swap(places[i], places[j]);
        }
    }
}

std::vector<int> ResultsOrder(const std::array<TeamPlace, kTeamSlots>& sortedPlaces) {
    std::vector<int> teams;
    for (const TeamPlace& entry : sortedPlaces) {
        if (entry.place >= kNoPlace)
            break;
        teams.push_back(entry.team);
    }
    return teams;
}

}  // namespace pelunda
