/*
 * Claims a board folder for one window through a QLockFile kept outside the folder. Paths are
 * resolved first, so different spellings of one folder lead to the same lock file and compare
 * equal in Holds. Take and HeldElsewhere both ask Holds before trying the lock, since the window's
 * own lock file would otherwise look like someone else's. The claim lasts as long as lock_ lives,
 * and folder_ is set and cleared together with it.
 */
#include "editor/board_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelunda {
namespace {

QString Resolved(const QString& folder) {
    // canonicalFilePath follows symbolic links but gives an empty string for a path that does not
    // exist, such as a board folder not yet written; the cleaned absolute path stands in then.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// The lock file of a folder: its resolved path hashed, so that any path names one file.
QString LockPathFor(const QString& folder) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QString locks = runtime + QStringLiteral("/pelunda-board-editor");
    // QLockFile does not create missing directories, so without this the first lock would fail.
    QDir().mkpath(locks);
    const QByteArray key =
        QCryptographicHash::hash(Resolved(folder).toUtf8(), QCryptographicHash::Sha256).toHex();
    // 32 hex digits keep 128 bits of the hash: a short name of fixed length with no separators,
    // whatever the folder is called.
    return locks + u'/' + QString::fromLatin1(key.left(32)) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> TryLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(LockPathFor(folder));
    // Only a lock whose process is gone is stale, however old.
    lock->setStaleLockTime(0);
    // A timeout of 0 answers at once instead of waiting for the holder. Any failure to get the
    // lock gives null, and callers treat that as held.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

}  // namespace

bool BoardLock::Take(const QString& folder) {
    if (Holds(folder))
        return true;
    std::unique_ptr<QLockFile> lock = TryLock(folder);
    if (!lock)
        return false;
    // The new lock is in hand before the old one is let go. A failed claim leaves the earlier one
    // in place, so a caller that moves on must call Release, as Adopt does.
    lock_ = std::move(lock);
    folder_ = Resolved(folder);
    return true;
}

void BoardLock::Release() {
    lock_.reset();
    folder_.clear();
}

bool BoardLock::Holds(const QString& folder) const {
    return lock_ != nullptr && folder_ == Resolved(folder);
}

bool BoardLock::HeldElsewhere(const QString& folder) const {
    if (Holds(folder))
        return false;
    // Finds out by taking the lock for a moment: the temporary is destroyed with this statement
    // and unlocks. The answer holds only for that instant, so Take still has to be checked
    // afterwards.
    return TryLock(folder) == nullptr;
}

}  // namespace pelunda
