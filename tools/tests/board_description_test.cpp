#include "boardart/board_description.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

// A description of N points at (10p, 20p) with the given flag lines, joined with sep.
QString DescriptionText(int n, int d, const QStringList& flags, const QString& sep = "\r\n") {
    QStringList lines = {QString::number(n), QString::number(d), QString()};
    for (int p = 1; p <= n; ++p) {
        lines << QString::number(10 * p) << QString::number(20 * p);
    }
    lines << QString();
    lines << flags;
    return lines.join(sep);
}

struct ShippedCase {
    int board;
    int pointCount;
    int diameter;
    std::vector<int> shortcuts;
    QPoint first;
    QPoint last;
};

// The shipped descriptions read back as the board set has them: size, points, bomb, shortcuts.
TEST(BoardDescription, ShippedBoardsReadAsPublished) {
    const ShippedCase cases[] = {
        {1, 21, 120, {2, 16}, QPoint(1654, 1111), QPoint(535, 502)},
        {2, 20, 135, {5, 14}, QPoint(886, 325), QPoint(764, 551)},
        {3, 16, 130, {4, 6}, QPoint(428, 1120), QPoint(895, 13)},
        {4, 16, 282, {10}, QPoint(175, 1385), QPoint(2115, 531)},
    };
    for (const ShippedCase& c : cases) {
        SCOPED_TRACE(c.board);
        const BoardDescription board = ShippedDescription(BoardPictureJobs()[c.board - 1]);
        EXPECT_EQ(board.pointCount, c.pointCount);
        EXPECT_EQ(board.tokenDiameter, c.diameter);
        ASSERT_EQ(static_cast<int>(board.corners.size()), c.pointCount);
        EXPECT_EQ(board.corners.front(), c.first);
        EXPECT_EQ(board.corners.back(), c.last);
        EXPECT_EQ(board.bombPoints, std::vector<int>{11});
        EXPECT_EQ(board.shortcutPoints, c.shortcuts);
    }
}

// "0000" is a bomb, a set fourth flag a shortcut whatever the first three say, and lines end
// in CR LF or LF alike.
TEST(BoardDescription, FlagsAndLineEnds) {
    const QStringList flags = {"1111", "0001", "0000", "1110", "1110", "1100", "1000"};
    for (const QString& sep : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        QString error;
        const auto board = ParseBoardDescription(DescriptionText(8, 50, flags, sep), &error);
        ASSERT_TRUE(board) << error.toStdString();
        EXPECT_EQ(board->bombPoints, std::vector<int>{3});
        EXPECT_EQ(board->shortcutPoints, (std::vector<int>{1, 2}));
        EXPECT_EQ(board->corners[7], QPoint(80, 160));
    }
}

// A shortcut on point N-3 would lead past the finish and is refused, as is every malformed
// line; the message names the line.
TEST(BoardDescription, MalformedTextsNameTheLine) {
    struct Case {
        QString text;
        QString line;
    };
    QString badCoordinate = DescriptionText(5, 50, {"1110", "1110", "1100", "1000"});
    badCoordinate.replace(QStringLiteral("\r\n30\r\n"), QStringLiteral("\r\nx30\r\n"));
    const Case cases[] = {
        {QStringLiteral("1\r\n50\r\n"), QStringLiteral("line 0:")},
        {QStringLiteral("5\r\n0\r\n"), QStringLiteral("line 1:")},
        {QStringLiteral("5\r\n50\r\n\r\n10"), QStringLiteral("line 4:")},
        {badCoordinate, QStringLiteral("line 7:")},
        {DescriptionText(5, 50, {"1110", "1111", "1100", "1000"}), QStringLiteral("line 15:")},
        {DescriptionText(5, 50, {"1110", "1110", "110"}), QStringLiteral("line 16:")},
        {DescriptionText(5, 50, {"1110", "1110", "1100"}), QStringLiteral("line 17:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString error;
        EXPECT_FALSE(ParseBoardDescription(c.text, &error));
        EXPECT_TRUE(error.startsWith(c.line)) << error.toStdString();
    }
}

}  // namespace
}  // namespace pelunda
