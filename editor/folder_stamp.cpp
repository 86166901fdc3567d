/*
 * Turns a folder's files, read in name order, into one byte string that can be compared for
 * equality; file contents are not read and subfolders are left out.
 */
#include "editor/folder_stamp.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelunda {

QByteArray FolderStamp(const QString& folder) {
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return QByteArray();
    // Keeps the stamp of an existing folder without files distinct from the empty result for no
    // folder.
    QByteArray stamp = "folder";
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        struct stat info {};
        if (::stat(QFile::encodeName(dir.filePath(name)).constData(), &info) != 0)
            continue;
        stamp += '\n' + name.toUtf8() + ' ' + QByteArray::number(qulonglong(info.st_ino)) + ' ' +
                 QByteArray::number(qlonglong(info.st_size)) + ' ' +
                 QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.' +
                 QByteArray::number(qlonglong(info.st_ctim.tv_nsec));
    }
    return stamp;
}

}  // namespace pelunda
