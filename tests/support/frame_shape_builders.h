#pragma once
// Frame shapes written out by hand for the frame painter's tests and pixel checks: a token's
// slice of a shared point, a whole disc, and a frame of several.

#include <initializer_list>

#include "render/frame_shapes.h"

namespace pelunda {

// The slot's slice of the disc in the square at (left, top): from `start` degrees over `sweep`,
// clockwise on screen from 3 o'clock.
FrameShape Slice(int slot, float left, float top, float diameter, float start, float sweep);
// The slot's token as a whole disc in the square at (left, top), as it is while it moves.
FrameShape Disc(int slot, float left, float top, float diameter);
// A frame of the shapes in the order given.
FrameShapes Shapes(std::initializer_list<FrameShape> list);

}  // namespace pelunda
