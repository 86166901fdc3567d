/*
 * Splits a number of seconds into units, taking the hours and then the minutes off the remainder.
 */
#include "engine/clock_text.h"

namespace pelunda {

QString ClockText(int64_t seconds) {
    QString text;
    int64_t s = seconds;
    const int64_t h = s / 3600;
    if (h >= 1) {
        text += QString::number(h) + QLatin1Char(':');
        s -= 3600 * h;
    }
    const int64_t m = s / 60;
    // Minutes are padded only behind an hour: 3605 gives 1:00:05, 65 gives 1:05.
    if (m < 10 && h >= 1)
        text += QLatin1Char('0');
    text += QString::number(m) + QLatin1Char(':');
    s -= 60 * m;
    if (s < 10)
        text += QLatin1Char('0');
    text += QString::number(s);
    return text;
}

}  // namespace pelunda
