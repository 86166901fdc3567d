/*
 * Sets up the starting scores, token boxes and occupant count, and later tells from the scores
 * alone whether the race goes on, with 0 meaning not on the board.
 */
#include "engine/race.h"

namespace pelunda {

std::vector<int> PutTeamsOnStart(GameState& state, const std::array<bool, kTeamSlots>& registered) {
    std::vector<int> onStart;
    PointRecord& start = state.Points[0];
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t slot = static_cast<size_t>(t);
        if (registered[slot]) {
            state.Teams_Scores[slot] = 1;
            state.Teams_Circles[slot] = TeamCircle{start.x, start.y, state.EllipseRad};
            start.occupants += 1.0f;
            onStart.push_back(t);
        }
        // Unregistered slots are reset too, so no old countdown keeps running.
        state.Moves[slot] = TeamMoves{};
    }
    return onStart;
}

bool AnyTeamRacing(const GameState& state) {
    for (int32_t score : state.Teams_Scores) {
        if (score > 0 && score < state.PointsAmount)
            return true;
    }
    return false;
}

}  // namespace pelunda
