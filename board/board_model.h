#pragma once
// The board model built at the start from the chosen description: PointsAmount, EllipseRad,
// Points (with per-tick step and jump increments) and PossibleMoves.

#include <QStringList>

#include "engine/game_state.h"

namespace pelunda {

// Fills state.PointsAmount, state.EllipseRad, state.Points and state.PossibleMoves from the
// description lines. Increments are computed in double and rounded once to float. The lines
// must have passed CheckDescription; returns false (leaving the state's board untouched) when a
// needed line is missing or not an integer.
bool BuildBoardModel(const QStringList& FieldLines, int ticksPerStep, GameState& state);

}  // namespace pelunda
