/*
 * Turns a burst of notices into one signal: each notice restarts the single-shot timer, so notices
 * at 0 and 300 ms give one changed at about 700.
 */
#include "services/disk_boards_watch.h"

namespace pelunda {

DiskBoardsWatch::DiskBoardsWatch(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &DiskBoardsWatch::changed);
    const auto start = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, start);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, start);
}

void DiskBoardsWatch::Watch(const QStringList& paths) {
    const QStringList watched = watcher_.directories() + watcher_.files();
    // QFileSystemWatcher warns about an empty list, hence both checks.
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    if (!paths.isEmpty())
        watcher_.addPaths(paths);
}

}  // namespace pelunda
