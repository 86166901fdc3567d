#pragma once
// What the editor works on: the board, the picture it lies on (decoded and as its file held
// it), the line ends to write, whether the game draws the path over the picture, and the
// folder it came from or was last saved to. Opening a picture, a board folder or a packaged
// board, and saving a board folder.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "boardart/board_scene.h"
#include "boardart/fonts.h"
#include "boardart/plate_words.h"
#include "editor/editor_board.h"

namespace pelunda {

struct BoardDocument {
    EditorBoard board;
    QImage picture;  // as decoded, without the drawn path
    // The picture's file as read, written back unchanged; empty for a photo shrunk at
    // opening until it is first saved.
    QByteArray pictureBytes;
    QByteArray pictureFormat;  // "png" or "jpeg"
    LineEnds lineEnds = LineEnds::CrLf;
    bool drawPath = false;
    // Saved as a draft on purpose: the game skips it until it is saved for the game.
    bool draft = false;
    QString folder;  // empty for a board never saved
};

// The largest size, aspect kept, that the game takes of a picture of the given size (the size
// itself when it is taken as it is).
QSize FittedPictureSize(QSize size);

// A picture file to put a new board on. One larger than the game takes is offered to
// `allowScaleDown` with the size it would be shrunk to, and shrunk when it agrees. Refused
// (nothing, reason in *fault) when it is not a PNG or JPEG that the game would take.
std::optional<BoardDocument> OpenPicture(
    const QString& path, QString* fault,
    const std::function<bool(QSize size, QSize fitted)>& allowScaleDown = {});

// A board folder: a draft or a description with faults opens too, its faults left for the
// editor to list; refused when its picture or description cannot be read at all.
std::optional<BoardDocument> OpenBoardFolder(const QString& folder, QString* fault);

// Packaged board k (1-based) as the starting point of a new board: its picture and its points.
std::optional<BoardDocument> OpenPackagedBoard(int boardNumber, QString* fault);

// The plates of packaged board `boardNumber`, opened as `document`, lettered in `language` as
// the game shows them; the picture's bytes become the lettered picture's PNG. Nothing changes
// for Russian.
void LetterPackagedPlates(BoardDocument& document, int boardNumber, Language language,
                          const PictureFonts& fonts);

// The picture the game will show: the path drawn onto it when the document says so.
std::optional<QImage> GamePicture(const BoardDocument& document, const PictureFonts* fonts,
                                  QString* fault);

// The path, points and plates as the game lays them out over a picture of the given size, to
// be painted at any scale; nothing, the reason in *fault, when the plates find no place. The
// numbers' size, when given, is the one a scene laid out before for the same token diameter and
// number of points found (it depends on nothing else).
std::optional<BoardScene> DrawnScene(const EditorBoard& board, QSize picture,
                                     const PictureFonts& fonts, QString* fault,
                                     std::optional<double> numberPixelSize = std::nullopt);

// Every fault of the document: the board's, and a path that cannot be drawn.
std::vector<EditorFault> DocumentFaults(const BoardDocument& document, const PictureFonts* fonts);

// Writes the whole board folder at once: board.txt, the picture as the teacher gave it
// (board.png or board.jpg), settings.txt, and name.txt when the board has a name. A board with
// faults, or one the document marks a draft, is written as a draft (*draft set), which the game
// skips. Refused with the reason when
// the folder cannot be written.
// `movedFrom`: the board's old folder when it is being renamed; its other files come along.
// A picture shrunk at opening has no file yet: it is encoded here, and the bytes written are
// given in *encoded.
bool SaveBoardFolder(const BoardDocument& document, const QString& folder,
                     const PictureFonts* fonts, QString* fault, bool* draft = nullptr,
                     const QString& movedFrom = QString(), QByteArray* encoded = nullptr);

// The teacher's boards folder, where the game looks first.
QString UserBoardsFolder();
// Every folder the game reads boards from, the teacher's first.
QStringList GameBoardRoots();
// True when `folder` is one of them.
bool IsGameBoardRoot(const QString& folder);

// A folder name from a board's name ("Новое поле" when it has none).
QString FolderNameFor(const QString& boardName);
// `folder`, or the first of "`folder` 2", "`folder` 3", ... that does not exist.
QString UnusedFolder(const QString& folder);
// A new folder under the teacher's boards folder, named from the board's name.
QString NewBoardFolderFor(const QString& boardName);

// The name of the board that a folder holds (its name.txt, else the folder's name); nothing
// when the folder is missing or empty.
std::optional<QString> BoardIn(const QString& folder);

// Whether two paths name the same folder.
bool SameFolder(const QString& a, const QString& b);

}  // namespace pelunda
