#pragma once
// What the results history keeps of one game: when and on which board it was played, how long,
// and every team's slot, name, colour, final point, place and when it reached the finish.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelunda {

struct TeamResult {
    int slot = 0;        // 0..9, the team's panel
    QString name;        // as the host typed it
    QString colourName;  // the slot's colour as the panels name it, "Синий"
    QColor colour;       // the slot's colour
    int finalPoint = 0;  // the point the team stood on (or was heading to) at the end
    int place = 0;       // 1 is the best
    std::optional<int64_t> finishedAfterSeconds;  // clock seconds until it reached the finish

    bool operator==(const TeamResult&) const = default;
};

struct GameResult {
    QDateTime startedAt;            // local time
    QDateTime endedAt;              // local time
    int board = 0;                  // 1..4 as the board choice counts
    int minutes = 0;                // the length set at the start
    int64_t secondsPlayed = 0;      // seconds the clock ran, pauses not counted
    std::vector<TeamResult> teams;  // in the order of the results column
    // The game's own id: a game stored again under it replaces its earlier row. Empty for
    // games stored before the id was kept.
    QString gameKey;

    bool operator==(const GameResult&) const = default;
};

// "m:ss" or "h:mm:ss" for a number of seconds, as the board's clock writes it.
QString DurationText(int64_t seconds);

}  // namespace pelunda
