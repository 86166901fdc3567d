#pragma once
// Conversion of the integer lines of a board description and of the board count.

#include <QStringView>
#include <cstdint>
#include <optional>

namespace pelunda {

// A decimal integer with an optional sign and optional white space before and after it (CR,
// LF, tab and space count as white space). Empty results when the text holds anything else
// or the value does not fit a signed 32-bit integer.
std::optional<int32_t> ParseInt32(QStringView text);

// The same rules for an unsigned byte, 0 to 255.
std::optional<uint8_t> ParseUInt8(QStringView text);

}  // namespace pelunda
