#pragma once
// Totals per team name across chosen games, for a competition over several lessons: how many
// games a name played, how many it won, and the points it reached added up.

#include <QString>
#include <vector>

#include "history/game_result.h"

namespace pelunda {

struct TeamTotal {
    QString name;
    int games = 0;
    int wins = 0;       // first places
    int pointsSum = 0;  // final points added up
    int placesSum = 0;  // places added up; lower is better

    bool operator==(const TeamTotal&) const = default;
};

// Names are compared as typed (case and spaces count). Ordered by wins, then points reached,
// then the better average place, then name.
std::vector<TeamTotal> TotalsByName(const std::vector<const GameResult*>& games);

}  // namespace pelunda
