#pragma once
// The board model built at the start from the chosen description: PointsAmount, EllipseRad,
// Points (with per-tick step and jump increments) and PossibleMoves.

#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace pelunda {

inline constexpr int kMaxPoints = 21;

// One point of the path. Records of bomb and shortcut points carry seven fields (jumpX, jumpY
// are meaningful), all others five; the jump fields are 0 there and never read.
struct PointRecord {
    float x = 0.0f;
    float y = 0.0f;
    float stepX = 0.0f;
    float stepY = 0.0f;
    float occupants = 0.0f;
    float jumpX = 0.0f;
    float jumpY = 0.0f;
    int fieldCount = 5;
};

using MoveFlags = std::array<bool, 4>;

// The board as the game plays it: its points, the diameter of a point's circle and the moves
// each point offers.
struct BoardModel {
    int32_t PointsAmount = 0;
    float EllipseRad = 115.0f;
    std::vector<PointRecord> Points;
    std::vector<MoveFlags> PossibleMoves;
};

// Fills the model from the description lines. Increments are computed in double and rounded once to
// float. The lines must have passed CheckDescription; returns false (leaving the model untouched)
// when a needed line is missing or not an integer.
bool BuildBoardModel(const QStringList& FieldLines, int ticksPerStep, BoardModel& model);

}  // namespace pelunda
