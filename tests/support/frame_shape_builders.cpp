/*
 * Fills FrameShape by position, so the values here must keep the order of its fields.
 */
#include "support/frame_shape_builders.h"

#include <cstddef>

namespace pelunda {

FrameShape Slice(int slot, float left, float top, float diameter, float start, float sweep) {
    return FrameShape{false, slot, left, top, diameter, start, sweep};
}

FrameShape Disc(int slot, float left, float top, float diameter) {
    return FrameShape{true, slot, left, top, diameter, 0, 0};
}

FrameShapes Shapes(std::initializer_list<FrameShape> list) {
    FrameShapes shapes;
    // Each shape lands at the old count, which then ends one past the last.
    for (const FrameShape& shape : list)
        shapes.items[static_cast<size_t>(shapes.count++)] = shape;
    return shapes;
}

}  // namespace pelunda
