/*
 * Picks the results format from the save dialog's filter text and gives the file name the matching
 * ending.
 */
#include "history/results_file.h"

namespace pelunda {

ResultsFormat FormatOfFilter(const QString& filter) {
    return filter == kPngFilter ? ResultsFormat::Png : ResultsFormat::Csv;
}

QString WithFormatSuffix(QString path, ResultsFormat format) {
    const QString suffix =
        format == ResultsFormat::Png ? QStringLiteral(".png") : QStringLiteral(".csv");
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    // Both endings are tried in turn: "a.png.csv" saved as PNG loses ".csv", then ".png", and
    // becomes "a.png".
    for (const QString& other : {QStringLiteral(".csv"), QStringLiteral(".png")}) {
        if (path.endsWith(other, Qt::CaseInsensitive))
            path.chop(other.size());
    }
    return path + suffix;
}

}  // namespace pelunda
