/*
 * Adds the games up in a map keyed by team name, then copies the sums to a vector and sorts it.
 */
#include "history/team_totals.h"

#include <QMap>
#include <algorithm>

namespace pelunda {

std::vector<TeamTotal> TotalsByName(const std::vector<const GameResult*>& games) {
    QMap<QString, TeamTotal> byName;
    for (const GameResult* game : games) {
        for (const TeamResult& team : game->teams) {
            // A name met for the first time gets an entry of zeros here, so the sums below need no
            // special first case.
            TeamTotal& total = byName[team.name];
            total.name = team.name;
            total.games += 1;
            total.wins += team.place == 1 ? 1 : 0;
            total.pointsSum += team.finalPoint;
            total.placesSum += team.place;
        }
    }
    std::vector<TeamTotal> totals(byName.begin(), byName.end());
    std::stable_sort(totals.begin(), totals.end(), [](const TeamTotal& a, const TeamTotal& b) {
        if (a.wins != b.wins)
            return a.wins > b.wins;
        if (a.pointsSum != b.pointsSum)
            return a.pointsSum > b.pointsSum;
        // a.placesSum / a.games < b.placesSum / b.games, without division
        const long long left = static_cast<long long>(a.placesSum) * b.games;
        // Both game counts are at least 1, so cross-multiplying keeps the order. Places 3 in 2
        // games against 4 in 3 give 9 against 8: b goes first.
        const long long right = static_cast<long long>(b.placesSum) * a.games;
        if (left != right)
            return left < right;
        return a.name < b.name;
    });
    return totals;
}

}  // namespace pelunda
