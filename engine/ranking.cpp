#include "engine/ranking.h"

#include <utility>

namespace pelunda {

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
