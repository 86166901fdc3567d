#pragma once
// Watches the boards folders and the board folders in them, and says once, a moment after the
// last change of a burst (a save writes several files and swaps a folder), that the boards on
// disk may have changed.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace pelunda {

class DiskBoardsWatch : public QObject {
    Q_OBJECT

  public:
    static constexpr int kSettleMs = 400;

    explicit DiskBoardsWatch(QObject* parent = nullptr);
    // Watches these paths from now on, in place of those watched before.
    void Watch(const QStringList& paths);

  signals:
    void changed();

  private:
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace pelunda
