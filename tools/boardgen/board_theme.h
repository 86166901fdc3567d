#pragma once
// A board's look: the colours of its path and points, and the background painted under them.

#include <QPainter>

#include "boardart/board_scene.h"
#include "boardart/board_style.h"
#include "boardart/decoration_mask.h"

namespace pelunda {

struct BoardTheme {
    BoardStyle style;
    // Paints the whole background. Decoration keeps to the free areas of the mask; the
    // painter may block further areas in it so that decorations do not pile up.
    void (*paintBackground)(QPainter& painter, const BoardScene& scene, DecorationMask& mask);
};

BoardTheme MeadowTheme();
BoardTheme SeaTheme();
BoardTheme NightSkyTheme();
BoardTheme DesertTheme();

}  // namespace pelunda
