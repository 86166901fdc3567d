#pragma once
// The board description: a text of lines split at LF only (a trailing CR stays on its line).
//   line 0: N, the number of points         line 1: D, the token diameter
//   line 2: not read                         lines 2p+1, 2p+2: x and y of point p (1..N)
//   line 2N+3: not read                      line 2N+3+p: the four move flags of point p (1..N-1)

#include <QString>
#include <QStringList>
#include <optional>

namespace pelunda {

QStringList SplitDescription(const QString& text);

// A broken requirement: which one (1 to 6), the line index it was found on (-1 when it concerns
// the whole text) and a sentence for the message that names it.
struct DescriptionFault {
    int requirement = 0;
    int line = -1;
    QString reason;
};

// Checks the six requirements that the board model and the game rely on:
//  1. 2 <= N <= 21;
//  2. at least 3N+3 lines, lines 0, 1 and 3..2N+2 integers, flag lines of four or more
//     characters whose first four are each '0' or '1';
//  3. a shortcut only on a point p <= N-4;
//  4. no allowed move past the finish (point N-2: flag 3 clear; point N-1: flags 2 and 3 clear);
//  5. D > 0;
//  6. point 1 is not a bomb.
// The first fault found, or nothing when the description is sound.
std::optional<DescriptionFault> CheckDescription(const QStringList& lines);

}  // namespace pelunda
