/*
 * Reads and replaces whole files through POSIX calls, refusing links and special files on reading.
 * ReadRegular checks the path first for a clear message, then checks the opened descriptor, and
 * limits the size. WriteReplacing fills a temporary file and renames it over the target, so a
 * failed write leaves the old contents in place. The helpers report failure through errno, which
 * must be read before another call changes it.
 */
#include "files/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace pelunda {

namespace data_files {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, yet the caller reports errno, so one is
            // supplied here.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        // A write may take only part: of 100 bytes with 60 written, the loop goes on with the last
        // 40.
        data += written;
        left -= written;
    }
    return true;
}

bool Exists(const QString& path) {
    struct stat info {};
    // lstat looks at the entry itself, so a link to a missing file exists too.
    return ::lstat(Native(path).constData(), &info) == 0;
}

std::optional<QString> NotRegular(const QString& path) {
    struct stat info {};
    // No value also comes back when lstat fails, so it does not prove that the file is there.
    if (::lstat(Native(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate("pelunda::SaveFile",
                                           "это ссылка, а не файл; по ссылкам программа не читает");
    if (S_ISFIFO(info.st_mode))
        return QCoreApplication::translate("pelunda::SaveFile", "это канал (FIFO), а не файл");
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("pelunda::SaveFile", "это папка, а не файл");
    return QCoreApplication::translate("pelunda::SaveFile", "это устройство или сокет, а не файл");
}

std::optional<QByteArray> ReadRegular(const QString& path, qint64 limit, QString* refusal) {
    if (refusal != nullptr)
        refusal->clear();
    auto refuse = [&](const QString& why) -> std::optional<QByteArray> {
        if (refusal != nullptr)
            *refusal = why;
        return std::nullopt;
    };
    // A missing file leaves the refusal empty, which is how the caller tells it from a refused
    // one.
    if (!Exists(path))
        return std::nullopt;
    if (std::optional<QString> why = NotRegular(path))
        return refuse(*why);
    // O_NONBLOCK: a FIFO swapped in after the check does not hang the start.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(errno == ELOOP ? *NotRegular(path) : ErrnoText(errno));
    struct stat info {};
    // fstat describes what was really opened, whatever the path has come to name since the check
    // above.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(QCoreApplication::translate("pelunda::SaveFile", "это не обычный файл"));
    }
    if (info.st_size > limit) {
        ::close(fd);
        return refuse(QCoreApplication::translate("pelunda::SaveFile", "файл больше %1 МБ")
                          .arg(limit / (1024 * 1024)));
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return refuse(ErrnoText(error));
        }
        if (got == 0)
            break;
        bytes.append(chunk, got);
        // The file can grow after fstat, so the bytes read are counted too; exactly the limit is
        // still accepted.
        if (bytes.size() > limit) {
            ::close(fd);
            return refuse(QCoreApplication::translate("pelunda::SaveFile", "файл больше %1 МБ")
                              .arg(limit / (1024 * 1024)));
        }
    }
    ::close(fd);
    return bytes;
}

bool MoveEntry(const QString& from, const QString& to) {
    return ::rename(Native(from).constData(), Native(to).constData()) == 0;
}

bool WriteReplacing(const QString& path, const QByteArray& bytes, QString* fault, bool durable) {
    // mkostemp creates the file itself (never through a link), readable by its owner only.
    QByteArray temporary = Native(path) + ".XXXXXX";
    // The X characters are replaced in place by the name chosen. It lies beside the target, since
    // rename cannot cross file systems.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *fault = ErrnoText(errno);
        return false;
    }
    bool done = WriteAll(fd, bytes);
    // The data is flushed before the rename, so that after a crash the name does not stand for
    // contents never written out.
    if (done && durable)
        done = ::fdatasync(fd) == 0;
    int error = done ? 0 : errno;
    // A failing close also fails the write, but an earlier error is kept as the one reported.
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    // rename replaces whatever entry has the name, a link included, and follows nothing.
    if (done && ::rename(temporary.constData(), Native(path).constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        *fault = ErrnoText(error);
    }
    return done;
}

}  // namespace data_files

}  // namespace pelunda
