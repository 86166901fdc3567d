#pragma once
// The file a host saves results to: its type comes from the save dialog's filter, and its name
// ends the way that type is written.

#include <QString>

#include "engine/caption.h"

namespace pelunda {

enum class ResultsFormat { Csv, Png };

inline constexpr Caption kCsvFilter{QT_TRANSLATE_NOOP("pelunda::Captions", "Таблица CSV (*.csv)")};
inline constexpr Caption kPngFilter{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Изображение PNG (*.png)")};

// The format the dialog's chosen filter stands for; CSV unless the picture was chosen.
ResultsFormat FormatOfFilter(const QString& filter);

// The path with the format's ending: ".csv" or ".png" added, or put in place of the other one.
QString WithFormatSuffix(QString path, ResultsFormat format);

}  // namespace pelunda
