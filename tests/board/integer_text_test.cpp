#include <QString>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "board/integer_text.h"

namespace pelunda {
namespace {

struct IntegerCase {
    const char16_t* text;
    std::optional<int64_t> expected;  // nothing when the text must be refused
};

// Shows white space and non-ASCII characters as escapes, so a failing case can be told apart.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"';
    for (const char16_t* u = c.text; *u != 0; ++u) {
        if (*u >= 0x21 && *u < 0x7f) {
            *os << static_cast<char>(*u);
        } else {
            *os << "\\u" << std::hex << static_cast<int>(*u) << std::dec;
        }
    }
    *os << '"';
}

class ParseInt32Test : public ::testing::TestWithParam<IntegerCase> {};

// A signed decimal with white space (CR included) around it is read only when it fits 32 bits.
TEST_P(ParseInt32Test, ReadsExactlyTheSignedDecimalsThatFit) {
    const IntegerCase& c = GetParam();
    const std::optional<int32_t> value = ParseInt32(QString::fromUtf16(c.text));
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt32Test,
    ::testing::Values(
        IntegerCase{u"0", 0}, IntegerCase{u"+0", 0}, IntegerCase{u"-0", 0},
        IntegerCase{u"16\r", 16}, IntegerCase{u"\t-7\r", -7}, IntegerCase{u"  42  ", 42},
        IntegerCase{u"\r\n 5\n", 5}, IntegerCase{u"+1654", 1654}, IntegerCase{u"007", 7},
        IntegerCase{u"000000000000000000000012", 12}, IntegerCase{u"2147483647", 2147483647},
        IntegerCase{u"-2147483648", -2147483647LL - 1}, IntegerCase{u"", std::nullopt},
        IntegerCase{u" ", std::nullopt}, IntegerCase{u"\r", std::nullopt},
        IntegerCase{u"+", std::nullopt}, IntegerCase{u"-", std::nullopt},
        IntegerCase{u"12a", std::nullopt}, IntegerCase{u"a12", std::nullopt},
        IntegerCase{u"1 2", std::nullopt}, IntegerCase{u"- 7", std::nullopt},
        IntegerCase{u"+-1", std::nullopt}, IntegerCase{u"--1", std::nullopt},
        IntegerCase{u"1.0", std::nullopt}, IntegerCase{u"0x10", std::nullopt},
        IntegerCase{u"1e3", std::nullopt},
        IntegerCase{u"\u0661\u0662", std::nullopt},  // Arabic-Indic digits
        IntegerCase{u"\uff11\uff12", std::nullopt},  // full-width digits
        IntegerCase{u"2147483648", std::nullopt}, IntegerCase{u"-2147483649", std::nullopt},
        IntegerCase{u"4294967312", std::nullopt},  // 2^32 + 16 must not wrap to 16
        IntegerCase{u"99999999999999999999999999", std::nullopt}));

class ParseUInt8Test : public ::testing::TestWithParam<IntegerCase> {};

// The board count follows the same rules as the integer lines but must lie in 0..255.
TEST_P(ParseUInt8Test, ReadsExactlyTheDecimalsOfOneByte) {
    const IntegerCase& c = GetParam();
    const std::optional<uint8_t> value = ParseUInt8(QString::fromUtf16(c.text));
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseUInt8Test,
    ::testing::Values(IntegerCase{u"4", 4}, IntegerCase{u"0", 0}, IntegerCase{u"+0", 0},
                      IntegerCase{u"-0", 0}, IntegerCase{u"255", 255}, IntegerCase{u" 7\r\n", 7},
                      IntegerCase{u"\t+12 ", 12}, IntegerCase{u"", std::nullopt},
                      IntegerCase{u" ", std::nullopt}, IntegerCase{u"+", std::nullopt},
                      IntegerCase{u"abc", std::nullopt}, IntegerCase{u"4a", std::nullopt},
                      IntegerCase{u"1 2", std::nullopt}, IntegerCase{u"-1", std::nullopt},
                      IntegerCase{u"256", std::nullopt},
                      IntegerCase{u"260", std::nullopt},  // would wrap to 4 in a byte
                      IntegerCase{u"2147483648", std::nullopt}));

}  // namespace
}  // namespace pelunda
