#pragma once
// The plain-file rules of the program's own files (the save, its journal, the results
// history): only regular files are read or replaced, a link is never followed, a FIFO never
// blocks, and every read stops at a limit.

#include <QByteArray>
#include <QString>
#include <optional>

namespace pelunda {

namespace data_files {
// Reads a regular file of at most `limit` bytes without following a link or blocking on a
// FIFO; nothing with *refusal set (or empty when the file is missing).
std::optional<QByteArray> ReadRegular(const QString& path, qint64 limit, QString* refusal);
// Why `path` may not be opened as a file of ours (a link, a FIFO, a device, a folder); nothing
// when it is a regular file or missing.
std::optional<QString> NotRegular(const QString& path);
// Whether anything (a dangling link included) is at `path`.
bool Exists(const QString& path);
// Moves whatever is at `from` (a link itself, never its target) to `to`, replacing it.
bool MoveEntry(const QString& from, const QString& to);
// Replaces the file at `path` as one step: the bytes go to a temporary file beside it (created
// by the call itself, never through a link, readable by its owner only), which is renamed over
// the old entry. On failure the old file stays as it was and *fault says why. `durable` waits
// until the bytes are on the disk before the rename.
bool WriteReplacing(const QString& path, const QByteArray& bytes, QString* fault, bool durable);
// Writes all of `bytes` to `fd`, however the kernel splits it; false with errno set when a
// write fails (a full disk: ENOSPC).
bool WriteAll(int fd, const QByteArray& bytes);
// The system's text for an errno value, and a path as the system's calls take it.
QString ErrnoText(int error);
QByteArray Native(const QString& path);
}  // namespace data_files

}  // namespace pelunda
