/*
 * Gives tests known board data as plain numbers and flag strings, and turns an entry back into
 * description text. The table is built once and handed out by reference; the byte builder takes
 * one entry and reads just its points and diameter, so the number and picture size never reach the
 * text. The points stand in path order with the finish last, and the builder relies on that order
 * when it leaves out the last flags.
 */
#pragma once
// The four boards the program ships with, as a compact table, and the exact bytes of their
// descriptions rebuilt from it: CR LF between lines, no line end after the last one.

#include <QByteArray>
#include <QList>
#include <vector>

namespace pelunda::testing {

// x and y are the top left corner of the token's square, not its centre: on board 1 the point at x
// = 1877 with diameter 120 ends at 1997, inside the width of 2000.
struct ShippedPoint {
    int x;
    int y;
    const char* flags;  // empty on the finish, which has no flag line
};

struct ShippedBoard {
    int number;
    int width;
    int height;
    int diameter;
    std::vector<ShippedPoint> points;
};

// The static is filled on the first call and shared by later ones, so references into it stay
// valid. On each board the last two flag lines are 1100 and 1000, as two steps and one step are
// left to the finish.
inline const std::vector<ShippedBoard>& ShippedBoards() {
    static const std::vector<ShippedBoard> boards = {
        {1, 2000, 1239, 120, {{1654, 1111, "1110"}, {1380, 996, "1111"}, {1077, 885, "1110"},
                              {909, 688, "1110"},   {1187, 665, "1110"}, {1438, 733, "1110"},
                              {1695, 711, "1110"},  {1877, 630, "1100"}, {1727, 245, "1010"},
                              {1691, 33, "0110"},   {1437, 110, "0000"}, {1156, 186, "1110"},
                              {892, 325, "1110"},   {868, 9, "1110"},    {576, 186, "1110"},
                              {276, 429, "1111"},   {9, 711, "1110"},    {52, 1071, "1110"},
                              {390, 1030, "1100"},  {584, 745, "1000"},  {535, 502, ""}}},
        {2, 2000, 1125, 135, {{886, 325, "1110"},  {710, 130, "1110"},  {456, 42, "1110"},
                              {298, 243, "1110"},  {125, 423, "1111"},  {262, 618, "1110"},
                              {218, 875, "1110"},  {482, 969, "1100"},  {731, 839, "1010"},
                              {998, 732, "0110"},  {1237, 853, "0000"}, {1447, 955, "1110"},
                              {1648, 771, "1110"}, {1778, 551, "1111"}, {1722, 291, "1110"},
                              {1583, 64, "1110"},  {1350, 106, "1110"}, {1225, 333, "1100"},
                              {1016, 503, "1000"}, {764, 551, ""}}},
        {3,
         1920,
         1408,
         130,
         {{428, 1120, "1110"},
          {681, 1185, "1110"},
          {980, 1185, "1110"},
          {1232, 1120, "1111"},
          {873, 1045, "1110"},
          {510, 915, "1111"},
          {820, 880, "1110"},
          {1114, 850, "1100"},
          {880, 725, "1010"},
          {600, 639, "0110"},
          {878, 560, "0000"},
          {1094, 516, "1110"},
          {753, 375, "1110"},
          {997, 354, "1100"},
          {845, 198, "1000"},
          {895, 13, ""}}},
        {4,
         3001,
         1689,
         282,
         {{175, 1385, "1110"},
          {91, 917, "1110"},
          {238, 423, "1110"},
          {718, 198, "1110"},
          {1284, 137, "1110"},
          {1863, 22, "1110"},
          {2415, 36, "1110"},
          {2664, 513, "1100"},
          {2396, 950, "1010"},
          {1840, 1147, "0111"},
          {1228, 1261, "0000"},
          {627, 1187, "1110"},
          {481, 714, "1110"},
          {998, 541, "1100"},
          {1605, 719, "1000"},
          {2115, 531, ""}}},
    };
    return boards;
}

// Line 0 N, line 1 D, an empty line, x and y of every point, an empty line, the flag lines.
inline QByteArray ShippedDescriptionBytes(const ShippedBoard& board) {
    // N points give 3N + 3 lines: 3 at the head, 2N coordinates, one empty line and N - 1 flag
    // lines, so 66 for the 21 points of board 1.
    QList<QByteArray> lines;
    lines << QByteArray::number(static_cast<int>(board.points.size()))
          << QByteArray::number(board.diameter) << QByteArray();
    for (const ShippedPoint& point : board.points) {
        lines << QByteArray::number(point.x) << QByteArray::number(point.y);
    }
    lines << QByteArray();
    // Written as p + 1 < size because size - 1 would wrap round on an empty list. Taking in the
    // finish would add an empty line and so a CR LF at the end.
    for (std::size_t p = 0; p + 1 < board.points.size(); ++p)
        lines << board.points[p].flags;
    return lines.join("\r\n");
}

}  // namespace pelunda::testing
