#pragma once
// The board as the editor holds it: the points' centres in path order, the token diameter, the
// bomb and shortcut marks, the name. From it come the description text (the packaged format)
// and the list of faults that the game's own checker and the picture's bounds find.
//
// Flag lines follow the rules by themselves: a bomb writes "0000"; point N - 2 allows moves 1
// and 2, point N - 1 move 1; every other point keeps the first three characters it was read
// with ("111" when placed here, since they do not matter there) and gets "1" in the fourth
// when it carries a shortcut.

#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace pelunda {

inline constexpr int kEditorMinPoints = 2;
inline constexpr int kEditorMaxPoints = 21;
inline constexpr int kEditorMinDiameter = 10;
inline constexpr int kEditorMaxDiameter = 400;

enum class LineEnds { CrLf, Lf };

struct EditorPoint {
    QPointF centre;             // in picture pixels
    QString moveFlags = "111";  // the first three characters of its flag line as read
};

struct EditorBoard {
    std::vector<EditorPoint> points;  // element p-1 is point p
    int diameter = 100;
    std::set<int> bombs;      // 1-based
    std::set<int> shortcuts;  // 1-based, each to the point four further on
    QString name;

    int PointCount() const { return static_cast<int>(points.size()); }
    // The top-left corner of point p's token square, as the description records it.
    QPoint Corner(int point) const;
    // The flag line written for point p (1 .. N-1).
    QString FlagLine(int point) const;

    // Edits that keep the marks on the points they were made on.
    void Insert(int index, QPointF centre);  // before the point at 0-based index
    void Remove(int point);
    // A shortcut only where point p + 4 exists; never both marks on one point; never a bomb on 1.
    bool CanMarkShortcut(int point) const;
    bool CanMarkBomb(int point) const;

    bool operator==(const EditorBoard&) const = default;
};

bool operator==(const EditorPoint& a, const EditorPoint& b);

// The description text, lines joined by the chosen line end, none after the last line.
QString DescriptionText(const EditorBoard& board, LineEnds ends);

// The board that a description gives (it must pass the checker); nothing when it does not.
std::optional<EditorBoard> BoardFromDescription(const QString& text);

// As much of a board as a description with faults gives (a draft, a file edited by hand):
// the points whose lines are there, flag lines where they are. Nothing only when line 0 holds
// no point count from 0 to 64.
std::optional<EditorBoard> BoardFromText(const QString& text);

// Which line ends a description text uses (CR LF when its first line ends with CR).
LineEnds LineEndsOf(const QString& text);

struct EditorFault {
    int point = 0;  // 1-based; 0 when the fault concerns the whole board
    QString text;
};

// Every fault of the board on a picture of the given size: the game's description checker
// (mapped to the point of its line), every token square that leaves the picture, and the
// picture's own limits.
std::vector<EditorFault> CheckEditorBoard(const EditorBoard& board, QSize pictureSize);

}  // namespace pelunda
