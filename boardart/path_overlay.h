#pragma once
// The path of a board drawn over a picture that has none: the joining line, the dashed
// shortcut lines, the numbered circles with the bomb, and the start, finish and bomb plates,
// by the same painter and in the colours of the packaged meadow board.

#include <QImage>
#include <QPainter>
#include <optional>

#include "boardart/board_description.h"
#include "boardart/board_scene.h"
#include "boardart/board_style.h"
#include "boardart/fonts.h"
#include "boardart/plate_words.h"

namespace pelunda {

// The colours of the packaged meadow board's path and points.
BoardStyle PackagedPathStyle();

// The board's scene painted in picture coordinates through the painter's own transform, the
// plates lettered in `language` (placed and sized for the Russian words in every language): the
// game's picture and the editor's preview at any zoom are drawn by this one function.
void PaintPathOverlay(QPainter& painter, const BoardScene& scene, const PictureFonts& fonts,
                      Language language = Language::Russian);

// The picture with the board's path painted over it, in QImage::Format_ARGB32, the plates
// lettered in `language`. Nothing, with the reason in *error, when the word plates find no free
// place on it.
std::optional<QImage> DrawPathOver(const QImage& picture, const BoardDescription& board,
                                   const PictureFonts& fonts, QString* error,
                                   Language language = Language::Russian);

}  // namespace pelunda
