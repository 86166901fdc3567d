#pragma once
// The rules picture: white text (Russian, or English) on black telling the players how the game
// goes, with a small example of a team's problem sheet.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "boardart/fonts.h"

namespace pelunda {

inline constexpr QSize kRulesPictureSize(3536, 2500);

// Everything the picture says: the title, the numbered rules (the first beside the example
// sheet, the others across the whole width), and the sheet's caption and colour heading.
struct RulesTexts {
    QString title;
    QStringList besideSheet;
    QStringList fullWidth;
    QString sheetCaption;
    QString colourHeading;
};

RulesTexts RussianRulesTexts();
RulesTexts EnglishRulesTexts();

// The picture in QImage::Format_Indexed8, ready for SavePalettePng.
QImage DrawRulesPicture(const PictureFonts& fonts, const RulesTexts& texts = RussianRulesTexts());

}  // namespace pelunda
