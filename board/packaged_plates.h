#pragma once
// The packaged boards' pictures are drawn with Russian plates (СТАРТ, ФИНИШ, БОМБА). For
// another language the game letters the plates again once a picture is decoded, with the board
// painter, in the places and colours the picture generator gave them: a few plates painted
// over the decoded pixels instead of a second set of pictures in the package.

#include <QImage>
#include <QString>
#include <functional>

#include "boardart/fonts.h"
#include "boardart/plate_words.h"

namespace pelunda {

// Packaged board `boardNumber` (1 .. 4), decoded, and the text of its description: the
// picture with its plates in `language`. The picture as it is for Russian, for another board
// number, or when the description does not lay out.
QImage PackagedBoardInLanguage(QImage decoded, int boardNumber, const QString& description,
                               Language language, const PictureFonts& fonts);

// The same as a step after each decode of the board's LazyPicture (LazyPicture::SetFinish);
// empty for Russian.
std::function<QImage(QImage)> PackagedPlatesIn(int boardNumber, const QString& description,
                                               Language language, const PictureFonts& fonts);

}  // namespace pelunda
