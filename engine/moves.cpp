/*
 * Turns a button press into a signed countdown of animation ticks and plays it out on the score,
 * the token's box and the occupant counts. BeginMove or BeginExplosion loads the slot's TeamMoves
 * entry, and AdvanceToken takes one tick off it per call until it reports Arrived. A moving token
 * is counted on no point: the start takes it off and the arrival puts it back. After an arrival
 * Main asks IsBombArrival, and a bomb starts the next countdown.
 */
#include "engine/moves.h"

#include <cstdlib>

#include "engine/leader.h"

namespace pelunda {

namespace {

// Points count from 1 and the array from 0, so a score of 0 must not come here.
PointRecord& PointNumbered(GameState& state, int point) {
    return state.Points[static_cast<size_t>(point - 1)];
}

float Plus(float a, float b) {
    return static_cast<float>(static_cast<double>(a) + b);
}
float Minus(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

}  // namespace

void EnlargeToken(TeamCircle& box, float EllipseRad) {
    // With EllipseRad and diameter both 40, the corner moves out by 5 and the diameter becomes 50,
    // which keeps the centre.
    const double d = static_cast<double>(EllipseRad) * 0.125;
    box.left = static_cast<float>(box.left - d);
    box.top = static_cast<float>(box.top - d);
    box.diameter = box.diameter * 1.25f;
}

void ShrinkToken(TeamCircle& box, float EllipseRad) {
    const double d = static_cast<double>(EllipseRad) * 0.125;
    box.left = static_cast<float>(box.left + d);
    box.top = static_cast<float>(box.top + d);
    box.diameter = static_cast<float>(static_cast<double>(box.diameter) * 0.8);
}

bool BeginMove(GameState& state, int t, int k, int ticksPerStep) {
    const size_t slot = static_cast<size_t>(t);
    TeamMoves& moves = state.Moves[slot];
    int steps = k + 1;
    bool shortcut = false;
    if (steps == 5) {
        steps = -1;
        moves.jump = 1;
    } else if (steps == 4) {
        moves.jump = 4;
        steps = 1;
        shortcut = true;
    } else {
        moves.jump = 1;
    }
    moves.leaderMark = LeaderMarkFor(state.Teams_Scores, t);
    // The extra tick is the arrival. With 10 ticks per step, two steps give 21: the score changes
    // at 21 and 11, and the token arrives at 1.
    moves.ticksLeft = steps > 0 ? ticksPerStep * steps + 1 : ticksPerStep * steps - 1;
    EnlargeToken(state.Teams_Circles[slot], state.EllipseRad);
    PointNumbered(state, state.Teams_Scores[slot]).occupants -= 1.0f;
    return shortcut;
}

TokenTick AdvanceToken(GameState& state, int t, int ticksPerStep) {
    const size_t slot = static_cast<size_t>(t);
    TeamMoves& moves = state.Moves[slot];
    int32_t& score = state.Teams_Scores[slot];
    TeamCircle& box = state.Teams_Circles[slot];
    const int a = std::abs(moves.ticksLeft);
    if (a == 0)
        return TokenTick::Resting;
    // Has to precede the boundary test, where a remainder of 1 would count one more step.
    if (a == 1) {
        ShrinkToken(box, state.EllipseRad);
        PointNumbered(state, score).occupants += 1.0f;
        moves.ticksLeft = 0;
        moves.jump = 0;
        return TokenTick::Arrived;
    }
    const bool jumping = std::abs(moves.jump) > 1;
    if (a % ticksPerStep == 1) {
        if (jumping) {
            score += moves.jump;
        } else {
            score += moves.ticksLeft > 0 ? 1 : -1;
        }
    }
    moves.ticksLeft += moves.ticksLeft > 0 ? -1 : 1;
    if (jumping) {
        // The score took the whole jump on the first tick, so the point left behind is found by
        // subtracting it: 10 - 4 = 6.
        const PointRecord& from = PointNumbered(state, score - moves.jump);
        box.left = Plus(box.left, from.jumpX);
        box.top = Plus(box.top, from.jumpY);
    } else if (moves.ticksLeft > 0) {
        const PointRecord& from = PointNumbered(state, score - 1);
        box.left = Plus(box.left, from.stepX);
        box.top = Plus(box.top, from.stepY);
    } else {
        const PointRecord& to = PointNumbered(state, score);
        box.left = Minus(box.left, to.stepX);
        box.top = Minus(box.top, to.stepY);
    }
    return TokenTick::Moving;
}

bool IsBombArrival(const GameState& state, int t) {
    const int32_t score = state.Teams_Scores[static_cast<size_t>(t)];
    if (score >= state.PointsAmount)
        return false;
    for (bool allowed : state.PossibleMoves[static_cast<size_t>(score - 1)]) {
        if (allowed)
            return false;
    }
    return true;
}

void BeginExplosion(GameState& state, int t, int ticksPerStep) {
    const size_t slot = static_cast<size_t>(t);
    TeamMoves& moves = state.Moves[slot];
    const int32_t score = state.Teams_Scores[slot];
    // From point 7 the jump is -6, which makes the score 1. From point 2 it is -1, which
    // AdvanceToken plays as an ordinary step back.
    moves.jump = 1 - score;
    moves.ticksLeft = -1 - ticksPerStep;
    EnlargeToken(state.Teams_Circles[slot], state.EllipseRad);
    PointNumbered(state, score).occupants -= 1.0f;
}

}  // namespace pelunda
