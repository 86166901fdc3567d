#pragma once
// The pictures of the board set that the generator draws: the four boards, each with its pixel
// size and theme, and the rules picture.

#include <QSize>
#include <QString>
#include <array>

#include "tools/boardgen/board_theme.h"

namespace pelunda {

struct BoardPictureJob {
    int number;       // board k: description "field<k>specs.txt", picture "field<k>.png"
    QSize size;       // picture pixels
    int dotsPerInch;  // recorded in the file only; nothing reads it
    BoardTheme (*theme)();

    QString DescriptionFileName() const;
    QString PictureFileName() const;
};

const std::array<BoardPictureJob, 4>& BoardPictureJobs();

inline const QString kRulesFileName = QStringLiteral("rules.png");
inline const QString kEnglishRulesFileName = QStringLiteral("rules_en.png");
inline constexpr int kRulesDotsPerInch = 600;

}  // namespace pelunda
