#pragma once
// Finds the place of a word plate ("СТАРТ", "ФИНИШ", "БОМБА") beside the circle of its point.

#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "boardart/board_geometry.h"
#include "boardart/line_samples.h"

namespace pelunda {

struct LabelPlace {
    QRectF rect;
    // How far the place falls short of the ideal: the gap to the circle in pixels, plus
    // penalties for lines under the plate and for other circles nearly as close.
    double cost = 0;
};

// The plate of the given size goes as close to the circle of the point as it can while staying
// inside the picture and clear of every circle, every plate in taken and every bomb fuse; among
// such places it avoids lying on the path or a shortcut line, and prefers the sides of the
// circle to above and below, and places nearly as close to another circle. Nothing when no
// place keeps clear.
std::optional<LabelPlace> PlaceLabel(const BoardGeometry& geometry, int point, QSizeF size,
                                     const std::vector<QRectF>& taken);

// The lines a plate avoids lying on, taken once for all the plates of a board.
struct PlateLines {
    explicit PlateLines(const BoardGeometry& geometry);
    LineSamples path;
    LineSamples shortcuts;
};

// The same, with the board's lines taken beforehand.
std::optional<LabelPlace> PlaceLabel(const BoardGeometry& geometry, int point, QSizeF size,
                                     const std::vector<QRectF>& taken, const PlateLines& lines);

// The clearance kept between a plate and the circles, the other plates and the picture's edges.
double LabelClearance(const BoardGeometry& geometry);

}  // namespace pelunda
