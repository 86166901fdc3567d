#pragma once
// The one game state of a run: the chosen board, its model, the ten team slots, the place
// counter, the clock and the notice countdown. Plain data; the model (engine/game.h) changes it
// through the rules of this folder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board_model.h"

namespace pelunda {

inline constexpr int kTeamSlots = 10;
inline constexpr int32_t kNoPlace = 11;
inline constexpr int kTeamTimerIntervalMs = 33;
inline constexpr int kGameTimerIntervalMs = 1000;

// Animation ticks of one step (and of one jump): 1000 / the animation interval, integer division.
constexpr int TicksPerStep(int teamTimerIntervalMs) {
    return 1000 / teamTimerIntervalMs;
}

// The square that bounds a token's disc on the board picture, in picture pixels.
struct TeamCircle {
    float left = 0.0f;
    float top = 0.0f;
    float diameter = 0.0f;
};

struct TeamMoves {
    int32_t ticksLeft = 0;   // ticks still to come, signed by direction; 0 = resting
    int32_t jump = 0;        // added to the score at a step boundary when |jump| > 1
    int32_t leaderMark = 0;  // -1 when the team led alone at the move's start
};

struct TeamPlace {
    int32_t team = 0;
    int32_t place = 0;
};

// The board's part of the state (PointsAmount, EllipseRad, Points, PossibleMoves) is the board
// model built at the start.
struct GameState : BoardModel {
    // Board
    int32_t fieldsNumber = 0;
    int32_t fieldChosen = 0;

    // Team slots
    std::array<int32_t, kTeamSlots> Teams_Scores{};
    std::array<TeamCircle, kTeamSlots> Teams_Circles{};
    std::array<TeamMoves, kTeamSlots> Moves{};
    std::array<TeamPlace, kTeamSlots> Teams_Places{};

    // Counters and flags
    int32_t Team_Place = 1;
    int32_t TeamsInGame = 0;
    int64_t Time = 0;
    bool GamePaused = false;  // the phase is Paused: set with the phase (Game::SetPhase) alone
    int32_t ShowNotice = 0;

    // The place of team t: the entry whose team is t (entries are reordered by the final sort).
    int32_t PlaceOf(int t) const {
        for (const TeamPlace& entry : Teams_Places) {
            if (entry.team == t)
                return entry.place;
        }
        return kNoPlace;
    }
    TeamPlace& PlaceEntryOf(int t) {
        for (TeamPlace& entry : Teams_Places) {
            if (entry.team == t)
                return entry;
        }
        return Teams_Places[static_cast<std::size_t>(t)];
    }
};

}  // namespace pelunda
