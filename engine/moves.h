#pragma once
// The arithmetic of a move and of one animation tick, on the game state alone. The model
// (engine/game.h) adds what follows a move: the offered moves, the announcements, the redraw.

#include "engine/game_state.h"

namespace pelunda {

// The box of a token grows by a quarter about its centre when it starts to move, and shrinks
// back on arrival; float results from double arithmetic, as stored.
void EnlargeToken(TeamCircle& box, float EllipseRad);
void ShrinkToken(TeamCircle& box, float EllipseRad);

// The start of a move by button k (0..4) of slot t: jump, leaderMark (from the scores before
// the move), ticksLeft, the enlarged box, the token taken off its point. Returns true for the
// shortcut, which is announced.
bool BeginMove(GameState& state, int t, int k, int ticksPerStep);

enum class TokenTick {
    Resting,  // nothing to do
    Moving,   // advanced by one increment
    Arrived,  // came to rest on its point (now counted there)
};

// One animation tick of slot t: the step boundary, ticksLeft one towards zero, one increment;
// or, on the last tick, the arrival.
TokenTick AdvanceToken(GameState& state, int t, int ticksPerStep);

// A point other than the last one that allows no move: the bomb.
bool IsBombArrival(const GameState& state, int t);

// Sends a token that has just arrived on a bomb point back to point 1 in one jump.
void BeginExplosion(GameState& state, int t, int ticksPerStep);

}  // namespace pelunda
