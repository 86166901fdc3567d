#pragma once
// The one file the game is kept in, "game.json" in a folder of the user's data
// (QStandardPaths::AppLocalDataLocation). Every write goes through QSaveFile: a temporary file
// beside it, flushed and renamed over the old one, so the file holds the previous or the next
// whole game at every instant, never a part of one. Beside it live at most two more files: the
// last game set aside by "Новая игра" (game.backup.json) and the last file that could not be
// read (game.faulty.json).

#include <QByteArray>
#include <QString>
#include <optional>

namespace pelunda {

class SaveFile {
  public:
    explicit SaveFile(QString folder);

    // AppLocalDataLocation of this program.
    static QString DefaultFolder();

    QString Path() const;
    QString BackupPath() const;
    QString FaultyPath() const;

    // The bytes of the file, or nothing when there is none (or it cannot be opened).
    std::optional<QByteArray> Read() const;

    // Replaces the file's content as one step. On failure the old file stays as it was and
    // *fault says why, in a few Russian words.
    bool Write(const QByteArray& bytes, QString* fault);

    // Sets the file aside as the backup, replacing the previous backup. Nothing when there is
    // no file.
    void KeepAsBackup();
    // Sets an unreadable file aside under its own name, replacing the previous one.
    void KeepAsFaulty();

  private:
    void MoveAside(const QString& target);

    QString folder_;
};

}  // namespace pelunda
