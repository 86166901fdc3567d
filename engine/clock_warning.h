#pragma once
// The last minute on the board's clock: from 1:00 left the clock text takes a warning colour
// that still reads well on the window's background.

#include <QColor>
#include <cstdint>

namespace pelunda {

// A light yellow: against the desktop blue it keeps a contrast of about 4.9:1.
inline const QColor kClockWarningColor(255, 255, 60);

// Whether the clock shows its last minute (1:00 and below, 0:00 included) for `time` seconds.
inline bool InLastMinute(int64_t time) {
    return time <= 60;
}

// The contrast ratio of two opaque colours as WCAG 2 defines it, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace pelunda
