#pragma once
// A whole board picture: the theme's background with the path, points and plates over it.

#include <QImage>

#include "boardart/board_scene.h"
#include "boardart/fonts.h"
#include "tools/boardgen/board_theme.h"

namespace pelunda {

// An opaque picture of the scene's picture size in QImage::Format_ARGB32.
QImage DrawBoardPicture(const BoardScene& scene, const BoardTheme& theme,
                        const PictureFonts& fonts);

}  // namespace pelunda
