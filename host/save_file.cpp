#include "host/save_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace pelunda {

namespace {
// A save file is a few hundred kilobytes; more than this is not ours.
constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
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

std::optional<QByteArray> SaveFile::Read() const {
    QFile file(Path());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kMaxBytes)
        return QByteArray("{\"format\": \"too large\"}");
    return file.readAll();
}

bool SaveFile::Write(const QByteArray& bytes, QString* fault) {
    if (!QDir().mkpath(folder_)) {
        *fault = QStringLiteral("папку %1 не удаётся создать").arg(folder_);
        return false;
    }
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) {
        *fault = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *fault = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *fault = file.errorString();
        return false;
    }
    return true;
}

void SaveFile::KeepAsBackup() {
    MoveAside(BackupPath());
}

void SaveFile::KeepAsFaulty() {
    MoveAside(FaultyPath());
}

void SaveFile::MoveAside(const QString& target) {
    if (!QFile::exists(Path()))
        return;
    QFile::remove(target);
    QFile::rename(Path(), target);
}

}  // namespace pelunda
