// The boards' folders of the document: where the game reads boards, the folder a new board
// is saved in, what board a folder holds.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "editor/board_document.h"

namespace pelunda {

QString UserBoardsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
           kBoardsFolderName;
}

QStringList GameBoardRoots() {
    QStringList roots{UserBoardsFolder()};
    for (const QString& root : BoardFolderRoots()) {
        // Compared as folders and not as text, so a root reached through a link or spelled
        // differently is not listed twice. The order of the remaining roots is kept.
        if (std::none_of(roots.begin(), roots.end(),
                         [&](const QString& known) { return SameFolder(known, root); }))
            roots << root;
    }
    return roots;
}

bool IsGameBoardRoot(const QString& folder) {
    // Tested on its own so that the answer does not depend on the other roots listing this folder.
    if (SameFolder(folder, UserBoardsFolder()))
        return true;
    const QStringList roots = BoardFolderRoots();
    return std::any_of(roots.begin(), roots.end(),
                       [&](const QString& root) { return SameFolder(folder, root); });
}

QString FolderNameFor(const QString& boardName) {
    return BoardFolderNameFor(boardName,
                              QCoreApplication::translate("BoardDocument", "Новое поле"));
}

QString UnusedFolder(const QString& folder) {
    QString unused = folder;
    // Counting starts at 2: with "Поле" and "Поле 2" taken, the result is "Поле 3". Nothing is
    // created here, so the name is held for no one.
    for (int k = 2; QFileInfo::exists(unused); ++k)
        unused = QStringLiteral("%1 %2").arg(folder).arg(k);
    return unused;
}

QString NewBoardFolderFor(const QString& boardName) {
    return UnusedFolder(QDir(UserBoardsFolder()).filePath(FolderNameFor(boardName)));
}

std::optional<QString> BoardIn(const QString& folder) {
    const QDir dir(folder);
    // Hidden entries count too: a folder holding just a hidden file is not empty.
    if (!dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return std::nullopt;
    if (const auto name =
            ReadCappedFile(dir.filePath(kNameFileName), BoardFolderLimits::kNameBytes, nullptr)) {
        const QString first = QString::fromUtf8(*name).section(u'\n', 0, 0).trimmed();
        // A missing or unreadable name file, or a blank first line, falls through to the folder's
        // own name.
        if (!first.isEmpty())
            return first;
    }
    return QFileInfo(folder).fileName();
}

bool SameFolder(const QString& a, const QString& b) {
    const auto resolved = [](const QString& path) {
        // Resolves links and dots for paths that exist. A missing path has no canonical form, so
        // its cleaned absolute path is used, and "/a/b/../c" still equals "/a/c" before either is
        // created.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath())
                                   : canonical;
    };
    return resolved(a) == resolved(b);
}

}  // namespace pelunda
