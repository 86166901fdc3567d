#pragma once
// The phases of one game, in the order a run goes through them.

namespace pelunda {

enum class GamePhase {
    SetUp,     // teams, board and minutes are chosen; nothing has started
    Running,   // the clock runs (or time is up and a token still moves)
    Paused,    // the clock stands; tokens in motion complete their moves
    Finished,  // the results are listed; only the exit is left
};

}  // namespace pelunda
