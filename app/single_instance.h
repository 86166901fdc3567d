#pragma once
// One program per user and display: the first start holds a lock file in the runtime folder
// and listens on a local socket beside it; a later start finds the lock taken, asks the first
// one over the socket to bring its windows to the front, and ends. A lock left by a program
// that crashed is stale (its process is gone) and is taken over.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace pelunda {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // folder: where the lock and the socket live (the runtime folder); key: what tells two
    // displays apart.
    SingleInstance(const QString& folder, const QString& key);
    ~SingleInstance() override;

    // The runtime folder and the display of this process.
    static QString DefaultFolder();
    static QString DefaultKey();

    // True when this is the first program: the lock is ours and we listen. False when another
    // program runs and has been asked to come to the front.
    bool Claim();

  signals:
    // Another start asked for the windows.
    void raiseRequested();

  private:
    bool AskRunningToRaise();
    void Listen();

    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace pelunda
