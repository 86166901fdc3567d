#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "board/description.h"
#include "qstring_printer.h"

namespace pelunda {
namespace {

struct SplitCase {
    const char* text;
    QStringList expected;
};

// Descriptions split at LF only: a CR stays on its line and empty lines are lines.
TEST(SplitDescriptionTest, SplitsAtLineFeedOnly) {
    const std::vector<SplitCase> cases = {
        {"a\r\nb", {"a\r", "b"}},
        {"", {""}},
        {"\n", {"", ""}},
        {"a\n", {"a", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb", {"a\rb"}},
        {"16\r\n130\r\n\r\n428", {"16\r", "130\r", "\r", "428"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitDescription(QString::fromUtf8(c.text)), c.expected)
            << "text: " << QByteArray(c.text).toPercentEncoding().constData();
    }
}

// A sound board of seven points on one row. The flag lines sit on the limits of the rules:
// point 3 = N - 4 has the last allowed shortcut, point 4 is a bomb, points 5 and 6 allow only the
// moves that stay on the board.
QStringList SoundLines() {
    QStringList lines = {"7", "50", ""};
    for (int p = 1; p <= 7; ++p)
        lines << QString::number(100 * p - 90) << "20";
    lines << ""
          << "1110"
          << "1111"
          << "1111"
          << "0000"
          << "1100"
          << "1000";
    return lines;
}

constexpr int kFlagLineOfPoint1 = 18;  // 2N + 3 + p with N = 7

// The lines as the reader sees them: joined with CR LF as shipped, then split at LF.
QStringList AsShipped(const QStringList& lines) {
    return SplitDescription(lines.join(QStringLiteral("\r\n")));
}

struct Variant {
    const char* name;
    std::vector<std::pair<int, const char*>> edits;  // line index, new content
    int keepLines = -1;                              // cut the text to this many lines
};

QStringList Apply(const Variant& variant) {
    QStringList lines = SoundLines();
    for (const auto& [index, content] : variant.edits) {
        while (lines.size() <= index)
            lines << QString();
        lines[index] = QString::fromUtf8(content);
    }
    if (variant.keepLines >= 0)
        lines = lines.mid(0, variant.keepLines);
    return AsShipped(lines);
}

// The test board itself, and variants that stay within the rules, are sound.
TEST(CheckDescriptionTest, AcceptsSoundDescriptions) {
    const std::vector<Variant> sound = {
        {"the test board", {}},
        {"unread lines 2 and 2N+3 hold anything", {{2, "x"}, {17, "not read"}}},
        {"only four flag characters are read", {{19, "1111 and more"}, {23, "1000xyz"}}},
        {"lines after the last flag line", {{24, "extra"}, {25, "lines"}}},
        {"bombs just before the finish", {{22, "0000"}, {23, "0000"}}},
        {"point N-2 without move 1", {{22, "0100"}}},
        {"signs and white space around integers", {{1, " +50\t"}, {3, "-10"}, {4, " 20 "}}},
        {"the smallest token", {{1, "1"}}},
        {"a line end after the last line", {{24, ""}}},
    };
    for (const Variant& variant : sound) {
        const std::optional<DescriptionFault> fault = CheckDescription(Apply(variant));
        EXPECT_FALSE(fault.has_value())
            << variant.name << ": requirement " << fault->requirement << ", line " << fault->line;
    }
}

// The smallest and the largest boards: two points with one flag line, and 21 points.
TEST(CheckDescriptionTest, AcceptsTheSmallestAndLargestPointCounts) {
    const QStringList two = {"2", "10", "", "0", "0", "5", "5", "", "1000"};
    EXPECT_FALSE(CheckDescription(AsShipped(two)).has_value());

    QStringList largest = {"21", "10", ""};
    for (int p = 1; p <= 21; ++p)
        largest << QString::number(p) << QString::number(p);
    largest << "";
    for (int p = 1; p <= 17; ++p)
        largest << "1111";  // up to point 17 = N - 4
    largest << "1110"
            << "1100"
            << "1000";
    EXPECT_FALSE(CheckDescription(AsShipped(largest)).has_value());
}

struct FaultCase {
    Variant variant;
    int requirement;
    int line;
    const char* reasonPart;  // a piece of the reason that names the rule or the point
};

// Each requirement is reported with its number and the line it was broken on; when several are
// broken, the first in requirement order (and within one, in line order) is reported.
TEST(CheckDescriptionTest, ReportsTheFirstBrokenRequirement) {
    const std::vector<FaultCase> cases = {
        {{"one point", {{0, "1"}}}, 1, 0, "число точек 1"},
        {{"22 points", {{0, "22"}}}, 1, 0, "число точек 22"},
        {{"negative point count", {{0, "-7"}}}, 1, 0, "от 2 до 21"},
        {{"point count not a number", {{0, "seven"}}}, 2, 0, "число точек"},
        {{"point count empty", {{0, ""}}}, 2, 0, "число точек"},
        {{"one line short", {}, 3 * 7 + 2}, 2, -1, "не меньше 24"},
        {{"only the count", {}, 1}, 2, -1, "строк в описании 1"},
        {{"diameter not a number", {{1, "5O"}}}, 2, 1, "диаметр"},
        {{"x of point 4 not a number", {{9, "3l0"}}}, 2, 9, "точки 4"},
        {{"y of the finish empty", {{16, ""}}}, 2, 16, "точки 7"},
        {{"flag line of three characters", {{19, "111"}}}, 2, 19, "точки 2"},
        {{"last flag line of three", {{23, "100"}}}, 2, 23, "точки 6"},
        {{"flag character other than 0 or 1", {{20, "1120"}}}, 2, 20, "точки 3"},
        {{"flag line with a space", {{21, "1 10"}}}, 2, 21, "точки 4"},
        {{"shortcut on point N-3", {{21, "1111"}}}, 3, 21, "ход 4 с точки 4"},
        {{"shortcut on point N-1", {{23, "1001"}}}, 3, 23, "ход 4 с точки 6"},
        {{"move 3 from point N-2", {{22, "1110"}}}, 4, 22, "ход 3 с точки 5"},
        {{"move 2 from point N-1", {{23, "1100"}}}, 4, 23, "ход 2 с точки 6"},
        {{"move 3 from point N-1", {{23, "1010"}}}, 4, 23, "ход 3 с точки 6"},
        {{"diameter 0", {{1, "0"}}}, 5, 1, "диаметр фишки 0"},
        {{"negative diameter", {{1, "-50"}}}, 5, 1, "диаметр фишки -50"},
        {{"point 1 a bomb", {{kFlagLineOfPoint1, "0000"}}}, 6, kFlagLineOfPoint1, "точка 1"},
        {{"coordinate before flag line", {{19, "1"}, {9, "x"}}}, 2, 9, "точки 4"},
        {{"malformed flags before a shortcut", {{21, "1111"}, {23, "10"}}}, 2, 23, "точки 6"},
        {{"requirement 4 before 5", {{1, "0"}, {22, "1110"}}}, 4, 22, "ход 3"},
        {{"requirement 5 before 6", {{1, "0"}, {kFlagLineOfPoint1, "0000"}}}, 5, 1, "диаметр"},
    };
    for (const FaultCase& c : cases) {
        const std::optional<DescriptionFault> fault = CheckDescription(Apply(c.variant));
        ASSERT_TRUE(fault.has_value()) << c.variant.name;
        EXPECT_EQ(fault->requirement, c.requirement) << c.variant.name;
        EXPECT_EQ(fault->line, c.line) << c.variant.name;
        EXPECT_TRUE(fault->reason.contains(QString::fromUtf8(c.reasonPart)))
            << c.variant.name << ": " << fault->reason.toStdString();
    }
}

// An empty list of lines (not even line 0) is refused, not read past its end.
TEST(CheckDescriptionTest, RefusesAnEmptyList) {
    const std::optional<DescriptionFault> fault = CheckDescription(QStringList());
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->requirement, 2);
    EXPECT_EQ(fault->line, 0);
}

// The four shipped descriptions meet every requirement.
TEST(CheckDescriptionTest, AcceptsTheShippedDescriptions) {
    const BoardSet set;
    for (int k = 1; k <= 4; ++k) {
        const std::optional<QString> text = set.ReadDescription(k);
        ASSERT_TRUE(text.has_value()) << "board " << k;
        const std::optional<DescriptionFault> fault = CheckDescription(SplitDescription(*text));
        EXPECT_FALSE(fault.has_value()) << "board " << k << ": " << fault->reason.toStdString();
    }
}

}  // namespace
}  // namespace pelunda
