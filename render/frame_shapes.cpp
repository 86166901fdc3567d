/*
 * Turns a game state into the ordered list of shapes to be filled for one frame. A first pass over
 * the team slots cuts each point's disc into slices, handed out through a per-point countdown. A
 * second pass appends the moving tokens as whole discs, which therefore cover the slices.
 */
#include "render/frame_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelunda {

namespace {

float ReduceDegrees(float degrees) {
    double reduced = std::fmod(static_cast<double>(degrees), 360.0);
    if (reduced < 0.0)
        reduced += 360.0;
    const float result = static_cast<float>(reduced);
    // Rounding to float can lift a value just under 360 to 360 itself: -1e-9 becomes
    // 359.999999999, then 360.0f, and is returned as 0.
    return result >= 360.0f ? 0.0f : result;
}

void Append(FrameShapes& out, const FrameShape& shape) {
    if (out.count < static_cast<int>(out.items.size())) {
        out.items[static_cast<size_t>(out.count++)] = shape;
    }
}

}  // namespace

void ComputeFrameShapes(const GameState& state, const std::array<bool, kTeamSlots>& teamShown,
                        FrameShapes& out) {
    out.count = 0;

    // Slices of each point's disc still to hand out in this frame.
    std::array<int, kMaxPoints> slotsLeft{};
    const int points =
        std::min({state.PointsAmount, kMaxPoints, static_cast<int>(state.Points.size())});
    for (int i = 0; i < points; ++i) {
        slotsLeft[static_cast<size_t>(i)] =
            static_cast<int>(state.Points[static_cast<size_t>(i)].occupants);
    }

    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t slot = static_cast<size_t>(t);
        if (!teamShown[slot] || std::abs(state.Moves[slot].ticksLeft) > 1)
            continue;
        // Teams_Scores counts points from 1, so a 0 gives -1 here and the slot gets no slice.
        const int i = state.Teams_Scores[slot] - 1;
        if (i < 0 || i >= points)
            continue;
        const float n = state.Points[static_cast<size_t>(i)].occupants;
        const int s = slotsLeft[static_cast<size_t>(i)];
        slotsLeft[static_cast<size_t>(i)] = s - 1;
        // Only a token arriving on an empty point sees n = 0; its disc below shows it.
        if (n == 0.0f)
            continue;
        const double share = static_cast<double>(n);
        // With three teams on a point s runs 3, 2, 1 in slot order, so the slices start at 0, 120
        // and 240 degrees and sweep 120 each.
        const float start = static_cast<float>(
            (share - static_cast<double>(static_cast<float>(s))) * 360.0 / share);
        const float sweep = static_cast<float>(360.0 / share);
        const TeamCircle& box = state.Teams_Circles[slot];
        Append(out,
               FrameShape{false, t, box.left, box.top, box.diameter, ReduceDegrees(start), sweep});
    }

    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t slot = static_cast<size_t>(t);
        // teamShown is not consulted here: a token with ticks left gets its disc either way.
        if (state.Moves[slot].ticksLeft == 0)
            continue;
        const TeamCircle& box = state.Teams_Circles[slot];
        Append(out, FrameShape{true, t, box.left, box.top, box.diameter, 0.0f, 0.0f});
    }
}

}  // namespace pelunda
