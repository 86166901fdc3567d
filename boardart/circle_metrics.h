#pragma once
// The proportions of a numbered circle, shared by the layout and the painter.

#include "boardart/board_geometry.h"

namespace pelunda {

inline double RingWidth(const BoardGeometry& geometry) {
    return 0.06 * geometry.diameter;
}

// The radius of the circle's face inside its ring.
inline double InnerRadius(const BoardGeometry& geometry) {
    return geometry.circleRadius - RingWidth(geometry);
}

}  // namespace pelunda
