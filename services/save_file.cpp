#include "services/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

namespace pelunda {

namespace {
// A save file is tens of kilobytes; more than this is not ours.
constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
// A journal is a few kilobytes: a new save empties it every couple of minutes.
constexpr qint64 kMaxJournalBytes = 1024 * 1024;
}  // namespace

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
        ::open(data_files::Native(JournalPath()).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        *fault = data_files::NotRegular(JournalPath()).value_or(data_files::ErrnoText(error));
        return false;
    }
    struct stat info {};
    bool done = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    int error = done ? 0 : EINVAL;
    if (done && (!data_files::WriteAll(fd, line) || ::fdatasync(fd) != 0)) {
        done = false;
        error = errno;
        // A line cut short would spoil the next one too.
        if (::ftruncate(fd, info.st_size) != 0)
            error = errno;
    }
    ::close(fd);
    if (!done)
        *fault = data_files::NotRegular(JournalPath()).value_or(data_files::ErrnoText(error));
    return done;
}

void SaveFile::EmptyJournal() {
    // The entry itself goes, a link as a link.
    ::unlink(data_files::Native(JournalPath()).constData());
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
    return data_files::WriteReplacing(Path(), bytes, fault, durable);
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
