/*
 * Reads a board description from text lines into a BoardDescription. Each number goes through
 * IntegerLine, and the first bad line ends the parse with a message. ReadBoardDescription adds the
 * file access and puts the path before that message.
 */
#include "boardart/board_description.h"

#include <QFile>
#include <QStringList>

namespace pelunda {

namespace {

// Gives nothing both for an index past the end and for a line that is no integer, so callers need
// one test.
std::optional<int> IntegerLine(const QStringList& lines, int index) {
    if (index >= lines.size()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = lines[index].trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<BoardDescription> ParseBoardDescription(const QString& text, QString* error) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Line numbers in messages count from 0, like the indexes, and error must point to a string.
    auto fail = [error](int line, const QString& problem) {
        *error = QStringLiteral("line %1: %2").arg(line).arg(problem);
        return std::nullopt;
    };

    BoardDescription board;
    const auto count = IntegerLine(lines, 0);
    if (!count || *count < 2) {
        return fail(0, QStringLiteral("expected a point count of at least 2"));
    }
    board.pointCount = *count;
    const auto diameter = IntegerLine(lines, 1);
    if (!diameter || *diameter <= 0) {
        return fail(1, QStringLiteral("expected a positive token diameter"));
    }
    board.tokenDiameter = *diameter;

    for (int p = 1; p <= board.pointCount; ++p) {
        const auto x = IntegerLine(lines, 2 * p + 1);
        const auto y = IntegerLine(lines, 2 * p + 2);
        if (!x || !y) {
            return fail(x ? 2 * p + 2 : 2 * p + 1, QStringLiteral("expected a coordinate"));
        }
        board.corners.emplace_back(*x, *y);
    }

    for (int p = 1; p < board.pointCount; ++p) {
        const int index = 2 * board.pointCount + 3 + p;
        if (index >= lines.size() || lines[index].size() < 4) {
            return fail(index, QStringLiteral("expected four move flags"));
        }
        const QString flags = lines[index].left(4);
        if (flags == QStringLiteral("0000")) {
            board.bombPoints.push_back(p);
        } else if (flags[3] == QLatin1Char('1')) {
            // Keeps from + 4 a valid point for MakeBoardGeometry. With 30 points, 26 is the last
            // that may start a shortcut.
            if (p + 4 > board.pointCount) {
                return fail(index, QStringLiteral("a shortcut leads past the finish"));
            }
            board.shortcutPoints.push_back(p);
        }
    }
    return board;
}

std::optional<BoardDescription> ReadBoardDescription(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString problem;
    auto board = ParseBoardDescription(QString::fromUtf8(file.readAll()), &problem);
    if (!board) {
        *error = QStringLiteral("%1: %2").arg(path, problem);
    }
    return board;
}

}  // namespace pelunda
