// The boards from disk of every root in turn, and the roots themselves.

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "board/board_folder.h"

namespace pelunda {

// Reads the roots in the order given, collecting usable boards and the lines that tell what was
// skipped. The folder cap starts afresh in each root, while the total of decoded bytes runs on
// across all of them, so boards in an earlier root take their share first. A refused folder adds
// no bytes and does not stop the walk; only the cap ends a root early.
DiskBoards ReadBoardFolders(const QStringList& roots, const PictureFonts* fonts,
                            PictureReading reading) {
    DiskBoards read;
    qint64 decodedBytes = 0;
    for (const QString& root : roots) {
        const QDir dir(root);
        const QStringList names =
            dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString path = dir.filePath(names[i]);
            // Faulty folders and drafts count towards the cap too, as i is the place in the
            // listing. With 70 names this stops at i = 64 and reports 6 skipped.
            if (i == BoardFolderLimits::kBoardsPerRoot) {
                read.faults << QStringLiteral(
                                   "Из папки «%1» прочитаны первые %2 полей, "
                                   "остальные %3 пропущены.")
                                   .arg(root)
                                   .arg(BoardFolderLimits::kBoardsPerRoot)
                                   .arg(names.size() - i);
                break;
            }
            QString fault;
            std::optional<DiskBoard> board = ReadBoardFolder(path, root, &fault, fonts, reading);
            if (!board) {
                read.faults << fault;
                continue;
            }
            // What the board holds in memory while it is shown.
            const qint64 held = DecodedBoardBytes(board->pictureSize);
            // Exactly 1024 MB still passes: sixteen pictures of 4096 × 4096 fit, a seventeenth
            // does not. The walk goes on, since a smaller board further on may fit.
            if (decodedBytes + held > BoardFolderLimits::kDecodedBytesAllBoards) {
                read.faults << BoardFolderFault(
                    path, QCoreApplication::translate(
                              "BoardFolder",
                              "вместе с полями перед ним картинки заняли бы в памяти "
                              "больше %1 МБ")
                              .arg(BoardFolderLimits::kDecodedBytesAllBoards / (1024 * 1024)));
                continue;
            }
            decodedBytes += held;
            if (!board->note.isEmpty())
                read.faults << BoardFolderNote(path, board->note);
            read.boards.push_back(std::move(*board));
        }
    }
    return read;
}

QStringList BoardFolderRoots() {
    return QStandardPaths::locateAll(QStandardPaths::AppDataLocation, kBoardsFolderName,
                                     QStandardPaths::LocateDirectory);
}

}  // namespace pelunda
