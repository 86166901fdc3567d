#pragma once
// The colours of the path, points and plates of the four packaged boards: the meadow, the sea,
// the night sky and the desert. The picture generator paints them; the game letters the plates
// of those pictures again in another language in the same colours.

#include "boardart/board_style.h"

namespace pelunda {

inline constexpr int kPackagedBoardCount = 4;

// Board 1 .. 4 of the packaged set; any other number gets board 1's (the meadow's) colours.
BoardStyle PackagedBoardStyle(int boardNumber);

}  // namespace pelunda
