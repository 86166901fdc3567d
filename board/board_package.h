#pragma once
// A board as one file that travels between teachers: NAME.pelunda, a zip archive of the board
// folder's files (board.txt, board.png or board.jpg, name.txt, settings.txt) at its top, the
// picture stored as it is. An archive made from a board folder by a file manager, with the
// files inside one folder, is read too.
//
// A .pelunda file is outside input. It is refused unless: it holds at most kEntries entries;
// no entry's path is absolute, climbs out with "..", or lies deeper than one folder; no entry
// is a link or encrypted; it holds one picture; each board file declares and gives at most the
// bytes its kind may have, and all entries together declare at most kTotalBytes (a zip bomb is
// refused before anything is unpacked, and an entry that gives more than it declared is
// refused as it is read); and its files pass the checks of a board folder, the picture decoded
// whole. Files of other names are passed over and never unpacked.

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pelunda {

struct BoardPackageLimits {
    static constexpr int kEntries = 16;
    // The largest picture and the small files beside it.
    static constexpr qint64 kTotalBytes = 64LL * 1024 * 1024 + 256 * 1024;
    // The .pelunda file itself: at most what it may unpack to, and the archive's own bytes.
    static constexpr qint64 kFileBytes = kTotalBytes + 1024 * 1024;
};

inline const QString kBoardPackageSuffix = QStringLiteral("pelunda");

// A board folder's files, by name, in the order they are written.
using BoardFiles = std::vector<std::pair<QString, QByteArray>>;

struct BoardPackage {
    BoardFiles files;  // only the board files, each checked
    QString name;      // the board's name (its name.txt); empty when it has none
};

// The board files of `folder` (read with the limits of a board folder), as one archive.
// Nothing, with one Russian phrase in *fault, when the folder holds no board.
std::optional<QByteArray> PackBoardFolder(const QString& folder, QString* fault);

// Writes PackBoardFolder's archive to `path` whole: into a hidden file beside it, flushed to
// the disk, then renamed into place. One Russian sentence in *fault when it cannot.
bool WriteBoardPackage(const QString& folder, const QString& path, QString* fault);

// The board of an archive's bytes, or of the file at `path`, with every check above; one
// Russian phrase in *fault when it is refused.
std::optional<BoardPackage> UnpackBoard(const QByteArray& archive, QString* fault);
std::optional<BoardPackage> ReadBoardPackage(const QString& path, QString* fault);

// A folder name from a board's name: characters that a file system or a file manager trips on
// become spaces, no leading dot, at most 60 characters; `otherwise` when nothing is left.
QString BoardFolderNameFor(const QString& boardName, const QString& otherwise);

// Whether `folder` holds exactly these files (the same bytes) among its board files.
bool FolderHoldsBoard(const QString& folder, const BoardFiles& files);

// The package written into a new folder under `root`: named from the board (or `otherwise`),
// with " 2", " 3", ... when that name is taken by another board; a folder that holds this very
// board already is used as it is. The folder's path, or nothing with one Russian sentence in
// *fault.
std::optional<QString> InstallBoardPackage(const BoardPackage& package, const QString& root,
                                           const QString& otherwise, QString* fault);

}  // namespace pelunda
