/*
 * Turns text into a bounded integer: ParseBounded does the trimming, the sign and the range check,
 * and the two public functions supply the limits and narrow the result, which loses nothing
 * because the value already lies within them.
 */
#include "board/integer_text.h"

#include <limits>

namespace pelunda {
namespace {

bool IsWhiteSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

// The value of "[ws][sign]digits[ws]" when it lies within [low, high]. The magnitude is
// accumulated in 64 bits and checked after every digit, so no length of digits overflows.
std::optional<int64_t> ParseBounded(QStringView text, int64_t low, int64_t high) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;

    bool negative = false;
    // One sign at most is taken: in "+-5" the '-' reaches the digit loop and is refused.
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Catches empty text, white space alone and a lone sign.
    if (begin == end)
        return std::nullopt;

    // The sign picks the bound for the magnitude: for 32 bits, -2147483648 passes with limit
    // 2147483648, while +2147483648 exceeds 2147483647. For a byte low is 0, so "-0" gives 0 and
    // "-1" is refused.
    const int64_t limit = negative ? -low : high;
    int64_t magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<int32_t> ParseInt32(QStringView text) {
    const auto value = ParseBounded(text, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<uint8_t> ParseUInt8(QStringView text) {
    const auto value = ParseBounded(text, 0, std::numeric_limits<uint8_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<uint8_t>(*value);
}

}  // namespace pelunda
