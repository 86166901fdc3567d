/*
 * Writes a length of play; zero or less gives 0:00.
 */
#include "history/game_result.h"

#include "engine/clock_text.h"

namespace pelunda {

QString DurationText(int64_t seconds) {
    return seconds > 0 ? ClockText(seconds) : QStringLiteral("0:00");
}

}  // namespace pelunda
