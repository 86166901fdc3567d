#include "host/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace pelunda {

namespace {
// A save file is tens of kilobytes; more than this is not ours.
constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
// A journal is a few kilobytes: a new save empties it every couple of minutes.
constexpr qint64 kMaxJournalBytes = 1024 * 1024;

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Writes all of `bytes` to `fd`, however the kernel splits it; false with errno set when a
// write fails (a full disk: ENOSPC).
bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}
}  // namespace

namespace data_files {

bool Exists(const QString& path) {
    struct stat info {};
    return ::lstat(Native(path).constData(), &info) == 0;
}

std::optional<QString> NotRegular(const QString& path) {
    struct stat info {};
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
    if (!Exists(path))
        return std::nullopt;
    if (std::optional<QString> why = NotRegular(path))
        return refuse(*why);
    // O_NONBLOCK: a FIFO swapped in after the check does not hang the start.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(errno == ELOOP ? *NotRegular(path) : ErrnoText(errno));
    struct stat info {};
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
            const int error = errno;
            ::close(fd);
            return refuse(ErrnoText(error));
        }
        if (got == 0)
            break;
        bytes.append(chunk, got);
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

}  // namespace data_files

SaveFile::SaveFile(QString folder) : folder_(std::move(folder)) {}

QString SaveFile::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString SaveFile::Path() const {
    return QDir(folder_).filePath(QStringLiteral("game.json"));
}

QString SaveFile::BackupPath() const {
    return QDir(folder_).filePath(QStringLiteral("game.backup.json"));
}

QString SaveFile::FaultyPath() const {
    return QDir(folder_).filePath(QStringLiteral("game.faulty.json"));
}

QString SaveFile::JournalPath() const {
    return QDir(folder_).filePath(QStringLiteral("game.clock"));
}

std::optional<QByteArray> SaveFile::ReadJournal() const {
    return data_files::ReadRegular(JournalPath(), kMaxJournalBytes, nullptr);
}

bool SaveFile::AppendToJournal(const QByteArray& line, QString* fault) {
    // Never through a link, never blocking on a FIFO; created readable by its owner only.
    const int fd =
        ::open(Native(JournalPath()).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        *fault = data_files::NotRegular(JournalPath()).value_or(ErrnoText(error));
        return false;
    }
    struct stat info {};
    bool done = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    int error = done ? 0 : EINVAL;
    if (done && (!WriteAll(fd, line) || ::fdatasync(fd) != 0)) {
        done = false;
        error = errno;
        // A line cut short would spoil the next one too.
        if (::ftruncate(fd, info.st_size) != 0)
            error = errno;
    }
    ::close(fd);
    if (!done)
        *fault = data_files::NotRegular(JournalPath()).value_or(ErrnoText(error));
    return done;
}

void SaveFile::EmptyJournal() {
    // The entry itself goes, a link as a link.
    ::unlink(Native(JournalPath()).constData());
}

std::optional<QByteArray> SaveFile::Read(QString* refusal) const {
    return data_files::ReadRegular(Path(), kMaxBytes, refusal);
}

bool SaveFile::Write(const QByteArray& bytes, QString* fault, bool durable) {
    if (!QDir().mkpath(folder_)) {
        *fault = QCoreApplication::translate("pelunda::SaveFile", "папку %1 не удаётся создать")
                     .arg(folder_);
        return false;
    }
    // mkostemp creates the file itself (never through a link), readable by its owner only.
    QByteArray temporary = Native(Path()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *fault = ErrnoText(errno);
        return false;
    }
    bool done = WriteAll(fd, bytes);
    if (done && durable)
        done = ::fdatasync(fd) == 0;
    int error = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    // rename replaces whatever entry has the name, a link included, and follows nothing.
    if (done && ::rename(temporary.constData(), Native(Path()).constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        *fault = ErrnoText(error);
    }
    return done;
}

void SaveFile::KeepAsBackup() {
    if (data_files::Exists(Path()) && data_files::Exists(JournalPath()))
        data_files::MoveEntry(JournalPath(),
                              QDir(folder_).filePath(QStringLiteral("game.backup.clock")));
    MoveAside(BackupPath());
}

void SaveFile::KeepAsFaulty() {
    MoveAside(FaultyPath());
    EmptyJournal();
}

void SaveFile::MoveAside(const QString& target) {
    if (!data_files::Exists(Path()))
        return;
    // The entry itself moves: a link is set aside as a link, its target untouched.
    data_files::MoveEntry(Path(), target);
}

}  // namespace pelunda
