/*
 * Replaces a folder as a whole instead of rewriting its files in place. The new contents are
 * gathered in a hidden folder next to the target, flushed to the disk and then put in the target's
 * place by renaming. Until that last step the target is untouched, so an earlier failure costs
 * only the hidden folder. Removal knows the same naming pattern and clears such folders left
 * behind by an interrupted save.
 */
#include "editor/folder_writing.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace pelunda {
namespace {

// Callers that do not want the reason may pass null.
void Report(QString* fault, const QString& text) {
    if (fault != nullptr)
        *fault = text;
}

// Flushed to the disk, so that the rename that follows never shows an empty file.
bool WriteDurably(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // flush only hands Qt's buffer to the system; the fsync below gets it to the disk and needs
    // the file still open for its handle.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return ::fsync(file.handle()) == 0;
}

// Syncing a folder makes the names in it durable, which syncing the files alone does not promise.
// It is a best effort: a failure is not reported.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The name sits in the same parent so that a rename does not cross file systems. For /boards/Sea
// and "saving" it gives something like /boards/.Sea.saving-0a1b2c3d, always with eight hex digits.
QString Beside(const QString& folder, const char* what) {
    const QFileInfo info(folder);
    return info.path() + QStringLiteral("/.%1.%2-%3")
                             .arg(info.fileName(), QString::fromLatin1(what))
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

bool CarryOver(const QString& from, const QString& to, const FolderFiles& files,
               const QStringList& dropped) {
    const QDir old(from);
    for (const QFileInfo& entry : old.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        const bool written = std::any_of(files.begin(), files.end(),
                                         [&](const auto& file) { return file.first == name; });
        // Files just written must be skipped, because QFile::copy refuses to overwrite and its
        // failure would stop the whole save.
        if (written || dropped.contains(name) || entry.isSymLink())
            continue;
        if (!QFile::copy(entry.filePath(), to + u'/' + name))
            return false;
    }
    return true;
}

// Puts `fresh` in the place of `folder`, which exists; `fresh` then holds the old folder.
bool Swap(const QString& fresh, const QString& folder) {
    const QByteArray a = QFile::encodeName(fresh);
    const QByteArray b = QFile::encodeName(folder);
    // The exchange is a single step, so at no moment is the target's name missing.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
        return true;
    // Only these errors mean that the exchange is not supported; after any other, the slower way
    // is not tried.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the swap: two renames, with the old folder kept until the end.
    const QString aside = Beside(folder, "old");
    if (!QDir().rename(folder, aside))
        return false;
    if (!QDir().rename(fresh, folder)) {
        // The new folder could not be placed, so the old one gets its name back.
        QDir().rename(aside, folder);
        return false;
    }
    return QDir().rename(aside, fresh);
}

}  // namespace

bool WriteFolderAtomically(const QString& folder, const FolderFiles& files,
                           const QStringList& dropped, QString* fault, const QString& carryFrom) {
    const QString parent = QFileInfo(folder).path();
    if (!QDir().mkpath(parent)) {
        Report(fault, QCoreApplication::translate("FolderWriting", "Не удалось создать папку %1.")
                          .arg(parent));
        return false;
    }
    const QString fresh = Beside(folder, "saving");
    // Every failure from here on removes the hidden folder before reporting.
    const auto fail = [&](const QString& text) {
        QDir(fresh).removeRecursively();
        Report(fault, text);
        return false;
    };
    if (!QDir().mkdir(fresh))
        return fail(QCoreApplication::translate("FolderWriting", "Не удалось писать в папку %1.")
                        .arg(parent));
    for (const auto& [name, bytes] : files) {
        if (!WriteDurably(fresh + u'/' + name, bytes))
            return fail(QCoreApplication::translate("FolderWriting",
                                                    "Не удалось записать файл %1 в папку %2.")
                            .arg(name, parent));
    }
    const bool exists = QFileInfo(folder).isDir();
    // carryFrom lets the files come from another folder, such as the one a board had before it was
    // renamed; when empty, the target's own files are kept.
    const QString from = carryFrom.isEmpty() ? folder : carryFrom;
    if (QFileInfo(from).isDir() && !CarryOver(from, fresh, files, dropped))
        return fail(
            QCoreApplication::translate("FolderWriting", "Не удалось перенести файлы из папки %1.")
                .arg(from));
    SyncFolder(fresh);
    const bool placed = exists ? Swap(fresh, folder) : QDir().rename(fresh, folder);
    if (!placed)
        return fail(QCoreApplication::translate("FolderWriting", "Не удалось заменить папку %1.")
                        .arg(folder));
    // The rename itself is an entry in the parent, so the parent is synced after it.
    SyncFolder(parent);
    QDir(fresh).removeRecursively();  // the old folder, after a swap
    return true;
}

bool RemoveFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QDir parent(info.path());
    // The closing dot keeps other boards out: for Sea the prefix is ".Sea.", which does not match
    // ".Seaside.saving-0a1b2c3d".
    const QString prefix = QStringLiteral(".%1.").arg(info.fileName());
    for (const QString& left : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (left.startsWith(prefix))
            QDir(parent.filePath(left)).removeRecursively();
    }
    // The result speaks only for the folder itself; leftovers that could not be removed do not
    // change it.
    return QDir(folder).removeRecursively();
}

}  // namespace pelunda
