#pragma once
// Paints the parts every board has, over a theme's background: the path, the shortcut lines,
// the numbered circles, the bomb and the word plates.

#include <QPainter>

#include "boardart/board_scene.h"
#include "boardart/board_style.h"
#include "boardart/fonts.h"

namespace pelunda {

void PaintPath(QPainter& painter, const BoardScene& scene, const BoardStyle& style);
void PaintShortcuts(QPainter& painter, const BoardScene& scene, const BoardStyle& style);
void PaintPoints(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                 const PictureFonts& fonts);
void PaintPlates(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                 const PictureFonts& fonts);

// The bomb: a black sphere filling the circle of the point, with a fuse and a spark.
void PaintBomb(QPainter& painter, const BoardGeometry& geometry, int point);

}  // namespace pelunda
