/*
 * Translates between the editor's board, with floating-point centres and sets of marked point
 * numbers, and the line-based description text, and collects the faults that keep a board out of
 * the game. DescriptionText writes the layout that BoardFromText reads back, and CheckEditorBoard
 * runs the checker on that same written text, so the three must agree on line numbers. Insert and
 * Remove renumber the marks through Shifted whenever the points change.
 */
#include "editor/editor_board.h"

#include <QCoreApplication>
#include <QPoint>

#include "board/board_folder.h"
#include "board/description.h"
#include "board/integer_text.h"

namespace pelunda {
namespace {

// Marks from number `from` on move by `by`, and `dropped` vanishes; 0 drops nothing, as marks are
// 1-based. Removing point 3 turns {2, 3, 5} into {2, 4}; inserting a new point 3 turns it into {2,
// 4, 6}.
std::set<int> Shifted(const std::set<int>& marks, int from, int by, int dropped) {
    std::set<int> shifted;
    for (int mark : marks) {
        if (mark == dropped)
            continue;
        shifted.insert(mark >= from ? mark + by : mark);
    }
    return shifted;
}

QString Sentence(const QString& phrase) {
    if (phrase.isEmpty())
        return phrase;
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

}  // namespace

bool operator==(const EditorPoint& a, const EditorPoint& b) {
    return a.centre == b.centre && a.moveFlags == b.moveFlags;
}

// The description holds whole pixels, so a fractional centre is rounded here: centre 100.4 with
// diameter 25 gives corner 88, which reads back as 100.5. `point` must be on the board.
QPoint EditorBoard::Corner(int point) const {
    const QPointF centre = points[static_cast<std::size_t>(point - 1)].centre;
    const double half = diameter / 2.0;
    return QPoint(qRound(centre.x() - half), qRound(centre.y() - half));
}

QString EditorBoard::FlagLine(int point) const {
    if (bombs.count(point) != 0)
        return QStringLiteral("0000");
    const int n = PointCount();
    const QChar shortcut = shortcuts.count(point) != 0 ? u'1' : u'0';
    QString moves = points[static_cast<std::size_t>(point - 1)].moveFlags;
    // The values for the last two places are put in only while writing; moveFlags itself stays, so
    // points added later bring the characters as read back into use.
    if (point == n - 2)
        moves = QStringLiteral("110");
    else if (point == n - 1)
        moves = QStringLiteral("100");
    const QString line = moves + shortcut;
    // Three zeros read on a shortcut point must not turn into a bomb when the shortcut goes.
    return line == u"0000" ? QStringLiteral("1110") : line;
}

void EditorBoard::Insert(int index, QPointF centre) {
    points.insert(points.begin() + index, EditorPoint{centre, QStringLiteral("111")});
    // index + 1 is the number the new point gets; marks from there on move up by one and the new
    // point starts without any.
    bombs = Shifted(bombs, index + 1, 1, 0);
    shortcuts = Shifted(shortcuts, index + 1, 1, 0);
}

void EditorBoard::Remove(int point) {
    points.erase(points.begin() + (point - 1));
    bombs = Shifted(bombs, point + 1, -1, point);
    shortcuts = Shifted(shortcuts, point + 1, -1, point);
}

bool EditorBoard::CanMarkShortcut(int point) const {
    return point >= 1 && point <= PointCount() - 4;
}

// The start and the finish are left out, so a board needs three points before one can be a bomb.
bool EditorBoard::CanMarkBomb(int point) const {
    return point >= 2 && point <= PointCount() - 1;
}

QString DescriptionText(const EditorBoard& board, LineEnds ends) {
    QStringList lines;
    lines << QString::number(board.PointCount()) << QString::number(board.diameter) << QString();
    for (int p = 1; p <= board.PointCount(); ++p) {
        const QPoint corner = board.Corner(p);
        lines << QString::number(corner.x()) << QString::number(corner.y());
    }
    lines << QString();
    for (int p = 1; p < board.PointCount(); ++p)
        lines << board.FlagLine(p);
    return lines.join(ends == LineEnds::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n"));
}

LineEnds LineEndsOf(const QString& text) {
    const qsizetype end = text.indexOf(u'\n');
    // The test for end > 0 keeps the index valid when the text begins with a line feed. Text
    // without any line feed counts as Lf.
    return end > 0 && text[end - 1] == u'\r' ? LineEnds::CrLf : LineEnds::Lf;
}

std::optional<EditorBoard> BoardFromDescription(const QString& text) {
    if (CheckDescription(SplitDescription(text)))
        return std::nullopt;
    return BoardFromText(text);
}

std::optional<EditorBoard> BoardFromText(const QString& text) {
    constexpr int kMostPointsRead = 64;
    const QStringList lines = SplitDescription(text);
    const std::optional<int32_t> count = ParseInt32(lines.value(0));
    if (!count || *count < 0 || *count > kMostPointsRead)
        return std::nullopt;
    const int n = *count;
    EditorBoard board;
    // An unreadable diameter leaves the default of 100; one that reads is taken as it is, without
    // the editor's limits.
    board.diameter = ParseInt32(lines.value(1)).value_or(board.diameter);
    const double half = board.diameter / 2.0;
    for (int p = 1; p <= n; ++p) {
        const std::optional<int32_t> x = ParseInt32(lines.value(2 * p + 1));
        const std::optional<int32_t> y = ParseInt32(lines.value(2 * p + 2));
        // Stops at the first incomplete corner rather than skipping it, since later points would
        // otherwise get wrong numbers.
        if (!x || !y)
            break;
        EditorPoint point{QPointF(*x + half, *y + half), QStringLiteral("111")};
        const QString flags = lines.value(2 * n + 3 + p).left(4);
        if (p < n && flags.size() == 4) {
            if (flags == u"0000") {
                board.bombs.insert(p);
            } else {
                point.moveFlags = flags.left(3);
                if (flags[3] == u'1')
                    board.shortcuts.insert(p);
            }
        }
        board.points.push_back(point);
    }
    return board;
}

std::vector<EditorFault> CheckEditorBoard(const EditorBoard& board, QSize pictureSize) {
    std::vector<EditorFault> faults;
    // The product is worked out in 64 bits, at four bytes per decoded pixel, so large sides cannot
    // overflow int.
    if (pictureSize.width() > BoardFolderLimits::kPictureSide ||
        pictureSize.height() > BoardFolderLimits::kPictureSide ||
        qint64{pictureSize.width()} * pictureSize.height() * 4 > BoardFolderLimits::kDecodedBytes) {
        faults.push_back(
            {0, QCoreApplication::translate("EditorBoard",
                                            "Картинка %1 × %2 пикселей слишком велика для игры: "
                                            "не больше %3 × %3 и 64 МБ в памяти.")
                    .arg(pictureSize.width())
                    .arg(pictureSize.height())
                    .arg(BoardFolderLimits::kPictureSide)});
    }
    const int n = board.PointCount();
    if (n < kEditorMinPoints) {
        faults.push_back(
            {0, QCoreApplication::translate("EditorBoard",
                                            "Поставьте на картинку хотя бы %1 точки: пока их %2.")
                    .arg(kEditorMinPoints)
                    .arg(n)});
        // With fewer than two points the checks below would add nothing useful to this message.
        return faults;
    }
    const QStringList lines = SplitDescription(DescriptionText(board, LineEnds::Lf));
    if (const std::optional<DescriptionFault> broken = CheckDescription(lines)) {
        int point = 0;
        if (broken->line >= 3 && broken->line <= 2 * n + 2)
            point = (broken->line - 1) / 2;
        else if (broken->line >= 2 * n + 4)
            point = broken->line - (2 * n + 3);
        // A shortcut left too near the finish (points deleted after it was set) is said in the
        // editor's words, with what mends it.
        const QString text =
            broken->requirement == 3 && point > 0
                ? QCoreApplication::translate("EditorBoard",
                                              "Короткий путь с точки %1 ведёт за финиш: уберите "
                                              "его (Ctrl+K) или добавьте точки после неё.")
                      .arg(point)
                : Sentence(broken->reason);
        faults.push_back({point, text});
    }
    for (int p = 1; p <= n; ++p) {
        const QPoint corner = board.Corner(p);
        // Uses the rounded corner that would be saved, not the exact centre. A square that just
        // touches the right or bottom edge is still inside.
        if (corner.x() < 0 || corner.y() < 0 ||
            qint64{corner.x()} + board.diameter > pictureSize.width() ||
            qint64{corner.y()} + board.diameter > pictureSize.height()) {
            faults.push_back({p, QCoreApplication::translate(
                                     "EditorBoard", "Квадрат фишки точки %1 выходит за картинку.")
                                     .arg(p)});
        }
    }
    return faults;
}

}  // namespace pelunda
