#pragma once
// Boards from disk: folders under "boards" in the program's data folders, each holding
//   board.png or board.jpg   the picture (board.png is taken when both are there)
//   board.txt                a description in the packaged format, CR LF or LF line ends
//   name.txt                 optional, one line: the board's name
//   settings.txt             optional, "key=value" lines written by the board editor:
//                              path=drawn  the game draws the path, points and plates over the
//                                          picture when it decodes it (the picture stays as the
//                                          teacher gave it); path=plain or no file: drawn as is
//                              draft=yes   the board still has faults; the game skips it
// A folder is outside input: every file is size-capped before it is read, the picture's size is
// taken from its header before it is decoded, no path or symlink may lead out of the folder,
// and the description goes through the packaged set's checker plus the picture's bounds.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board_picture_decode.h"
#include "boardart/fonts.h"

namespace pelunda {

// One more board folder for the game to read and choose at the load: the board editor's "try it
// in the game".
inline const char kBoardFolderVariable[] = "PELUNDA_BOARD_FOLDER";
// Set by the board editor's trial beside it: two teams and five minutes come set up.
inline const char kTrialVariable[] = "PELUNDA_TRIAL";

struct BoardFolderLimits {
    static constexpr qint64 kDescriptionBytes = 64 * 1024;
    static constexpr qint64 kNameBytes = 4 * 1024;
    static constexpr qint64 kPictureFileBytes = 64 * 1024 * 1024;
    static constexpr int kPictureSide = 8000;                    // pixels, each way
    static constexpr qint64 kDecodedBytes = 64LL * 1024 * 1024;  // at 4 bytes a pixel
    static constexpr int kBoardsPerRoot = 64;                    // folders read from one root
    // All boards from disk together, decoded (each is decoded only while shown, but any of
    // them may be).
    static constexpr qint64 kDecodedBytesAllBoards = 1024LL * 1024 * 1024;
};

// Whether a folder's picture is decoded as it is read, or only checked from its header and kept
// compressed, to be decoded when it is shown (DecodeDiskBoard), as the game does.
enum class PictureReading { Decode, Later };

inline const QString kBoardsFolderName = QStringLiteral("boards");
inline const QString kDescriptionFileName = QStringLiteral("board.txt");
inline const QString kNameFileName = QStringLiteral("name.txt");
inline const QString kPngPictureFileName = QStringLiteral("board.png");
inline const QString kJpegPictureFileName = QStringLiteral("board.jpg");
inline const QString kSettingsFileName = QStringLiteral("settings.txt");

struct BoardSettings {
    bool drawPath = false;
    bool draft = false;
    bool operator==(const BoardSettings&) const = default;
};

// The settings a file's text gives; lines it does not know are passed over, so an older game
// still reads what a newer editor writes.
BoardSettings ParseBoardSettings(const QByteArray& text);
QByteArray BoardSettingsText(const BoardSettings& settings, const QByteArray& lineEnd);

// The picture with the path, numbered points and plates of a description drawn over it, by
// the painter the packaged boards are drawn with. The description must pass the checker.
// Nothing, with a Russian phrase in *fault, when the plates find no free place.
std::optional<QImage> DrawBoardPath(const QImage& picture, const QString& description,
                                    const PictureFonts& fonts, QString* fault);

struct DiskBoard {
    QString folder;           // the folder's path as it was found
    QString name;             // from name.txt; empty when there is none
    QString description;      // the text of board.txt, line ends as written
    QImage picture;           // with the path drawn when the settings ask for it; null when
                              // read for later
    QByteArray pictureBytes;  // the picture's file, as it was read; empty when read for later
    QString pictureFile;      // its name in the folder
    QSize pictureSize;        // as shown
    BoardSettings settings;
    QString note;  // why a path that should be drawn is not, when it is not
};

// The checks on a folder's files once their bytes are read: the picture is PNG or JPEG, at most
// kPictureSide each way and kDecodedBytes decoded, and decodes; the description passes
// CheckDescription and every token square lies inside the picture; the name is its first line.
// On a fault returns nothing and puts one Russian phrase without the folder in *fault.
std::optional<DiskBoard> CheckBoardFiles(const QByteArray& description, const QByteArray& picture,
                                         const std::optional<QByteArray>& name, QString* fault,
                                         PictureReading reading = PictureReading::Decode);

// The picture of a board read for later, decoded (within kBoardDecodeBudget) and drawn as
// ReadBoardFolder would have drawn it. Without its bytes the picture's file is read again from
// the folder, with the same checks, and must still hold a picture of the size it had. Nothing,
// with one Russian phrase in *fault, when it does not decode or its path cannot be drawn.
std::optional<QImage> DecodeDiskBoard(const DiskBoard& board, const PictureFonts* fonts,
                                      QString* fault);

// Reads at most `cap` bytes of a regular file. Nothing when it is missing, not a regular file,
// or larger than the cap; *fault then names the file and the reason.
std::optional<QByteArray> ReadCappedFile(const QString& path, qint64 cap, QString* fault);

// Whether a folder marked a draft is skipped (the boards of the game) or read all the same
// (the board editor's trial of it).
enum class DraftReading { Skip, Read };

// Reads the board folder at folderPath, which must lie inside root (both are resolved to
// canonical paths first). On a fault (a draft among them, unless drafts are read) returns
// nothing and puts one Russian line naming the folder and the fault in *fault. The path is
// drawn with `fonts`; without them the picture stays plain and the board's note says so.
std::optional<DiskBoard> ReadBoardFolder(const QString& folderPath, const QString& root,
                                         QString* fault, const PictureFonts* fonts = nullptr,
                                         PictureReading reading = PictureReading::Decode,
                                         DraftReading drafts = DraftReading::Skip);

struct DiskBoards {
    std::vector<DiskBoard> boards;
    QStringList faults;  // one line per skipped folder
};

// Reads every folder of every root in turn, each root's folders in the order of their names;
// a board whose path could not be drawn is kept and its note listed among the faults. Boards
// past kDecodedBytesAllBoards together (judged from their headers) are skipped.
DiskBoards ReadBoardFolders(const QStringList& roots, const PictureFonts* fonts = nullptr,
                            PictureReading reading = PictureReading::Decode);

// The "boards" folders of the program's data folders, the user's first, then the system's.
QStringList BoardFolderRoots();

// The fault line for a folder: names the folder and says what is wrong with it.
QString BoardFolderFault(const QString& folderPath, const QString& fault);
// The line for a board that plays but whose path is not drawn.
QString BoardFolderNote(const QString& folderPath, const QString& note);

}  // namespace pelunda
