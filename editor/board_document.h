#pragma once
// What the editor works on: the board, the picture it lies on (decoded and as its file held
// it), the line ends to write, whether the path is drawn onto the picture, and the folder it
// came from or was last saved to. Opening a picture, a board folder or a packaged board, and
// saving a board folder.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "boardart/fonts.h"
#include "editor/editor_board.h"

namespace pelunda {

struct BoardDocument {
    EditorBoard board;
    QImage picture;            // as decoded, without the drawn path
    QByteArray pictureBytes;   // the picture's file as read; written back unchanged when it can
    QByteArray pictureFormat;  // "png" or "jpeg"
    LineEnds lineEnds = LineEnds::CrLf;
    bool drawPath = false;
    QString folder;  // empty for a board never saved
};

// A picture file to put a new board on. Refused (nothing, reason in *fault) when it is not a
// PNG or JPEG that the game would take.
std::optional<BoardDocument> OpenPicture(const QString& path, QString* fault);

// A board folder, read with the game's own checks.
std::optional<BoardDocument> OpenBoardFolder(const QString& folder, QString* fault);

// Packaged board k (1-based) as the starting point of a new board: its picture and its points.
std::optional<BoardDocument> OpenPackagedBoard(int boardNumber, QString* fault);

// The picture the game will show: the path drawn onto it when the document says so.
std::optional<QImage> GamePicture(const BoardDocument& document, const PictureFonts* fonts,
                                  QString* fault);

// Writes board.txt, the picture (board.png, or board.jpg for an unchanged JPEG) and name.txt
// into the folder, made when missing. Refused with the reason when the board has a fault or the
// files would not pass the game's checks.
bool SaveBoardFolder(const BoardDocument& document, const QString& folder,
                     const PictureFonts* fonts, QString* fault);

// The user's boards folder, where the game looks first.
QString UserBoardsFolder();

// A new folder under the user's boards folder, named from the board's name ("Новое поле" when
// it has none), with " 2", " 3", ... added when the name is taken.
QString NewBoardFolderFor(const QString& boardName);

}  // namespace pelunda
