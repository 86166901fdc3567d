#pragma once
// One program per user, whatever the displays: the first start holds a lock file in a folder
// that only the user can write and listens on a local socket beside it; a later start finds
// the lock taken, asks the first one over the socket to bring its windows to the front, and
// ends. A lock left by a program that crashed is stale (its process is gone) and is taken over.
//
// The folder is XDG_RUNTIME_DIR when it is a folder of the user's own (made 0700 when it is
// not), else ~/.cache/pelunda/runtime (0700, the user's own): never a shared folder such as
// /tmp, where another user could take the names first.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace pelunda {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Claimed {
        First,        // the lock is ours and we listen
        OtherRaised,  // another program runs and has been asked to come to the front
        Refused,      // the lock cannot be taken, nor the running program reached: see Why()
    };

    // folder: where the lock and the socket live (empty: none could be found, and Claim
    // refuses); key: the name of both.
    SingleInstance(const QString& folder, const QString& key);
    ~SingleInstance() override;

    // The folder for this user, or empty with *why set when there is none.
    static QString DefaultFolder(QString* why);
    // The same for every display of the user.
    static QString DefaultKey();
    // Whether `path` is a folder (not a link) of this user that no one else may write into,
    // making it one (0700) when it is missing and tightening it when it is ours.
    static bool OwnPrivateFolder(const QString& path, QString* why);

    Claimed Claim();
    // Why the last Claim refused, in one Russian phrase.
    const QString& Why() const { return why_; }

  signals:
    // Another start asked for the windows.
    void raiseRequested();

  private:
    bool AskRunningToRaise();
    void Listen();

    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    QString why_;
};

// Tells the user in one line on stderr and in a box why the program does not start (`why`, one
// Russian phrase); the status to end with.
int RefuseStart(const QString& why);

}  // namespace pelunda
