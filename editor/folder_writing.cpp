/*
 * Replaces a folder by building its successor under a hidden name in the same parent and
 * exchanging the names last. The given files are written and flushed first, then the remaining
 * files are copied in, so the old folder stays untouched until the new one is filled. The
 * low-level write leaves its cause in errno, and the caller turns that into text before any
 * cleanup runs. After an exchange the hidden name holds the old folder, so one removal at the end
 * serves both ways of placing it.
 */
#include "editor/folder_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelunda {
namespace {

// Callers that don't need the text may pass null for `fault`.
void Report(QString* fault, const QString& text) {
    if (fault != nullptr)
        *fault = text;
}

// Why the system refused, in the teacher's words where the cause is a common one.
QString Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("FolderWriting", "нет прав на запись");
        case ENOSPC:
            return QCoreApplication::translate("FolderWriting", "на диске нет места");
        case EDQUOT:
            return QCoreApplication::translate("FolderWriting",
                                               "место, отведённое вам на диске, "
                                               "кончилось");
        case EROFS:
            return QCoreApplication::translate("FolderWriting", "диск открыт только для чтения");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Flushed to the disk, so that the rename that follows never shows an empty file. The
// system's error number is left in errno when it fails.
bool WriteDurably(const QString& path, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    // A write may take only part of the bytes: if 4096 of 10000 go out, the next pass starts at
    // 4096 with 5904 left. Empty contents skip the loop and still leave an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk. The number
            // is kept aside because close may change errno.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            errno = error;
            return false;
        }
        written += n;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // Close can still report a write error, so its result counts too.
    return ::close(fd) == 0;
}

// Makes the folder's entries durable, such as new names and renames; a failure here is ignored and
// does not stop the save.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// For /b/Field, "saving" and the random number 0x1a2b this gives /b/.Field.saving-00001a2b.
// Staying in the same parent lets a plain rename move it into place.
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
        // Files written anew are already in `to`, and QFile::copy refuses to overwrite, so copying
        // them would fail the whole save.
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
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
        return true;
    // These errors mean the exchange is not supported here; any other one ends the attempt with
    // both folders where they were.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the swap: two renames, with the old folder kept until the end.
    const QString aside = Beside(folder, "old");
    if (!QDir().rename(folder, aside))
        return false;
    if (!QDir().rename(fresh, folder)) {
        // Puts the old folder back under its name when the new one could not take it.
        QDir().rename(aside, folder);
        return false;
    }
    // Leaves the old folder under `fresh`, as the exchange does, for the caller to remove.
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
    // The text is built before this runs, so the errno in it is read before the removal can change
    // it.
    const auto fail = [&](const QString& text) {
        QDir(fresh).removeRecursively();
        Report(fault, text);
        return false;
    };
    if (::mkdir(QFile::encodeName(fresh).constData(), 0755) != 0)
        return fail(
            QCoreApplication::translate("FolderWriting", "Не удалось писать в папку %1: %2.")
                .arg(parent, Reason(errno)));
    for (const auto& [name, bytes] : files) {
        if (!WriteDurably(fresh + u'/' + name, bytes))
            return fail(QCoreApplication::translate("FolderWriting",
                                                    "Не удалось записать файл %1 в папку %2: %3.")
                            .arg(name, parent, Reason(errno)));
    }
    const bool exists = QFileInfo(folder).isDir();
    // When board A is saved as B, A's files are the ones carried and A itself stays in place;
    // files of an existing B are not carried.
    const QString from = carryFrom.isEmpty() ? folder : carryFrom;
    if (QFileInfo(from).isDir() && !CarryOver(from, fresh, files, dropped))
        return fail(
            QCoreApplication::translate("FolderWriting", "Не удалось перенести файлы из папки %1.")
                .arg(from));
    SyncFolder(fresh);
    // The exchange needs both names to exist, so a new board takes a plain rename instead.
    const bool placed = exists ? Swap(fresh, folder) : QDir().rename(fresh, folder);
    if (!placed)
        return fail(QCoreApplication::translate("FolderWriting", "Не удалось заменить папку %1.")
                        .arg(folder));
    SyncFolder(parent);
    QDir(fresh).removeRecursively();  // the old folder, after a swap
    return true;
}

bool RemoveFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QDir parent(info.path());
    // The closing dot keeps other boards out: for Field, ".Field.saving-0000beef" matches and
    // ".Fields.old-0000beef" does not.
    const QString prefix = QStringLiteral(".%1.").arg(info.fileName());
    for (const QString& left : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (left.startsWith(prefix))
            QDir(parent.filePath(left)).removeRecursively();
    }
    // Only this removal decides the result; leftovers that could not be removed are not reported.
    return QDir(folder).removeRecursively();
}

}  // namespace pelunda
