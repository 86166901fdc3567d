#pragma once
// The rules picture: white Russian text on black telling the players how the game goes, with a
// small example of a team's problem sheet.

#include <QImage>
#include <QSize>

#include "boardart/fonts.h"

namespace pelunda {

inline constexpr QSize kRulesPictureSize(3536, 2500);

// The picture in QImage::Format_Indexed8, ready for SavePalettePng.
QImage DrawRulesPicture(const PictureFonts& fonts);

}  // namespace pelunda
