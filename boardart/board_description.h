#pragma once
// A board description as the picture generator needs it: point count, token diameter, the
// top-left corner of every point's token square, the bomb points and the shortcuts.

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

namespace pelunda {

struct BoardDescription {
    int pointCount = 0;
    int tokenDiameter = 0;
    std::vector<QPoint> corners;      // element p-1 is point p
    std::vector<int> bombPoints;      // 1-based point numbers
    std::vector<int> shortcutPoints;  // 1-based; each leads to the point four further on
};

// Parses the text of a description (lines split at LF, a trailing CR ignored). On a malformed
// text returns nothing and names the line and the problem in *error.
std::optional<BoardDescription> ParseBoardDescription(const QString& text, QString* error);

// Reads and parses the description file at path.
std::optional<BoardDescription> ReadBoardDescription(const QString& path, QString* error);

}  // namespace pelunda
