#include "board/board_model.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/integer_text.h"

namespace pelunda {
namespace {

// A flag position that lies past the end of a short line counts as not set.
bool FlagSet(const QString& flagLine, int position) {
    return flagLine.size() >= position && flagLine[position - 1] == u'1';
}

// A line shorter than four characters is no bomb; text after the first four is ignored.
bool IsBomb(const QString& flagLine) {
    return QStringView(flagLine).left(4) == u"0000";
}

// (to - from) / ticks in double, rounded once to float when stored.
float PerTick(float to, float from, float ticks) {
    return static_cast<float>((static_cast<double>(to) - static_cast<double>(from)) /
                              static_cast<double>(ticks));
}

std::optional<int32_t> IntegerLine(const QStringList& lines, int index) {
    if (index >= lines.size())
        return std::nullopt;
    return ParseInt32(lines[index]);
}

// The per-tick steps to the next point, and the jumps: from a bomb back to point 1, from a
// shortcut to point p + 4. False for a shortcut past the finish, which has no target record.
bool SetStepsAndJumps(std::vector<PointRecord>& points,
                      const std::function<const QString&(int)>& flagLine, float ticks) {
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        PointRecord& record = points[static_cast<std::size_t>(i)];
        if (i < n - 1) {
            const PointRecord& next = points[static_cast<std::size_t>(i + 1)];
            record.stepX = PerTick(next.x, record.x, ticks);
            record.stepY = PerTick(next.y, record.y, ticks);
        }
        record.occupants = 0.0f;
        if (i >= n - 1)
            continue;
        if (IsBomb(flagLine(i))) {
            record.jumpX = PerTick(points[0].x, record.x, ticks);
            record.jumpY = PerTick(points[0].y, record.y, ticks);
        } else if (FlagSet(flagLine(i), 4)) {
            // With n = 10 a shortcut at i = 5 lands on the last point, index 9; one at i = 6 would
            // need index 10.
            if (i + 4 >= n)
                return false;
            const PointRecord& target = points[static_cast<std::size_t>(i + 4)];
            record.jumpX = PerTick(target.x, record.x, ticks);
            record.jumpY = PerTick(target.y, record.y, ticks);
        }
    }
    return true;
}

}  // namespace

bool BuildBoardModel(const QStringList& FieldLines, int ticksPerStep, BoardModel& model) {
    const std::optional<int32_t> pointCount = IntegerLine(FieldLines, 0);
    if (!pointCount || *pointCount < 1 || *pointCount > kMaxPoints)
        return false;
    const int n = *pointCount;
    const std::optional<int32_t> diameter = IntegerLine(FieldLines, 1);
    if (!diameter)
        return false;
    const int lastFlagLine = 3 * n + 2;
    if (FieldLines.size() <= lastFlagLine)
        return false;
    const auto flagLine = [&](int i) -> const QString& { return FieldLines[2 * n + 4 + i]; };

    std::vector<PointRecord> points(static_cast<std::size_t>(n));
    std::vector<MoveFlags> possibleMoves(static_cast<std::size_t>(n), MoveFlags{});
    for (int i = 0; i < n; ++i) {
        const std::optional<int32_t> x = IntegerLine(FieldLines, 2 * i + 3);
        const std::optional<int32_t> y = IntegerLine(FieldLines, 2 * i + 4);
        if (!x || !y)
            return false;
        PointRecord& record = points[static_cast<std::size_t>(i)];
        record.x = static_cast<float>(*x);
        record.y = static_cast<float>(*y);
        const bool jumps = i < n - 1 && (IsBomb(flagLine(i)) || FlagSet(flagLine(i), 4));
        record.fieldCount = jumps ? 7 : 5;
    }

    if (!SetStepsAndJumps(points, flagLine, static_cast<float>(ticksPerStep)))
        return false;

    for (int j = 2 * n + 4; j <= lastFlagLine; ++j) {
        const QString& line = FieldLines[j];
        if (IsBomb(line))
            continue;
        MoveFlags& row = possibleMoves[static_cast<std::size_t>(j - 2 * n - 4)];
        for (int k = 0; k < 4; ++k) {
            row[static_cast<std::size_t>(k)] = FlagSet(line, k + 1) || (k < 3 && j <= 3 * n);
        }
    }

    model.PointsAmount = n;
    model.EllipseRad = static_cast<float>(*diameter);
    model.Points = std::move(points);
    model.PossibleMoves = std::move(possibleMoves);
    return true;
}

}  // namespace pelunda
