#pragma once
// The clock cell's text: H:MM:SS from one hour up (hours without leading zeros), M:SS below.

#include <QString>
#include <cstdint>

namespace pelunda {

// The text for `seconds` > 0; the caller shows "0:00" for 0 and below.
QString ClockText(int64_t seconds);

}  // namespace pelunda
