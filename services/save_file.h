#pragma once
// The one file the game is kept in, "game.json" in a folder of the user's data
// (QStandardPaths::AppLocalDataLocation). Every write goes to a temporary file beside it,
// checked to its last byte, and is then renamed over the old one, so the file holds the previous
// or the next whole game at every instant, never a part of one: a full disk or a failed write
// keeps the previous file and says so. Beside it live at most two more files: the last game set
// aside by "Новая игра" (game.backup.json) and the last file that could not be read
// (game.faulty.json). The clock's journal (game.clock, engine/clock_journal.h) goes with the
// save: it is emptied when a new save is in place and moves aside with it.
//
// Only regular files of this folder are read or replaced: a link, a FIFO or a device under one
// of these names is refused unopened (a link is never followed out of the folder), and reading
// stops at a size no save reaches. Files are created readable by their owner only.

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/data_files.h"

namespace pelunda {

class SaveFile {
  public:
    explicit SaveFile(QString folder);

    // AppLocalDataLocation of this program.
    static QString DefaultFolder();

    QString Path() const;
    QString BackupPath() const;
    QString FaultyPath() const;
    QString JournalPath() const;

    // The bytes of the file, or nothing when there is none. A file that is not ours to read
    // (not a regular file, a link, larger than any save) is nothing too, and *refusal says why
    // in a few Russian words; it is empty when there simply is no file.
    std::optional<QByteArray> Read(QString* refusal = nullptr) const;

    // Replaces the file's content as one step. On failure the old file stays as it was and
    // *fault says why, in a few Russian words. `durable` waits until the bytes are on the disk
    // before the rename.
    bool Write(const QByteArray& bytes, QString* fault, bool durable = true);

    // The clock's journal: its bytes (nothing when there is none or it is not ours to read),
    // a line appended and waited for on the disk (a line that fails is taken back whole), and
    // the journal emptied, which a new save calls once it is in place.
    std::optional<QByteArray> ReadJournal() const;
    bool AppendToJournal(const QByteArray& line, QString* fault);
    void EmptyJournal();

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
