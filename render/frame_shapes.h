#pragma once
// The shapes of one board frame: every resting token as a pie slice of the disc that its point's
// teams share, then every moving token as a whole disc drawn over them.

#include <array>

#include "engine/game_state.h"

namespace pelunda {

struct FrameShape {
    bool wholeDisc = false;                 // false: a pie slice of a shared resting disc
    int slot = 0;                           // team slot, selects the colour
    float left = 0, top = 0, diameter = 0;  // the bounding square, board pixels
    float startAngle = 0, sweepAngle = 0;   // degrees, clockwise on screen from 3 o'clock;
                                            // startAngle already reduced modulo 360
};

// In drawing order. Fixed capacity (one slice and one disc per slot at most), so a frame
// allocates nothing.
struct FrameShapes {
    std::array<FrameShape, 2 * kTeamSlots> items{};
    int count = 0;
};

// Fills `out` with the shapes of the frame for `state`. teamShown[t]: the slot's result label is
// shown, which means the slot takes part; only such slots are drawn as resting slices. Slices come
// in slot order, and with k teams on a point they cut its disc clockwise into k equal parts from
// 3 o'clock. Moving tokens (ticksLeft != 0) follow as whole discs in slot order. A token in the
// last tick of its move counts as both: it takes a slice of its destination and covers it.
void ComputeFrameShapes(const GameState& state, const std::array<bool, kTeamSlots>& teamShown,
                        FrameShapes& out);

}  // namespace pelunda
