#pragma once
// What is lettered on a board picture in the interface's language: the words of the start,
// finish and bomb plates, and the plates of a picture drawn in Russian lettered again.

#include <QImage>
#include <QPainter>
#include <QString>

#include "boardart/board_scene.h"
#include "boardart/board_style.h"
#include "boardart/fonts.h"
#include "settings/language.h"

namespace pelunda {

struct PlateWords {
    QString start;
    QString finish;
    QString bomb;
};

// СТАРТ, ФИНИШ, БОМБА; START, FINISH, BOMB.
PlateWords PlateWordsIn(Language language);

// Letters the plates of `picture` (drawn with the scene's words) again in `words`: each plate's
// body is filled anew inside its edge, in the style's colour, and the new word centred on it,
// smaller when it would not fit. The edges, pointers and shadows stay as they are, so a plate
// keeps its place and its size.
void LetterPlatesAgain(QImage& picture, const BoardScene& scene, const BoardStyle& style,
                       const PictureFonts& fonts, const PlateWords& words);

// The same through `painter`, in the scene's picture coordinates under the painter's transform
// (the painter's state is kept).
void LetterPlatesAgain(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                       const PictureFonts& fonts, const PlateWords& words);

}  // namespace pelunda
