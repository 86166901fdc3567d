/*
 * Lets one process own the lock file and uses the socket beside it only to talk to that owner.
 * Claim tries the lock up to twenty times: success leads to Listen, a held lock to
 * AskRunningToRaise, which sends "raise" and waits for "ok". DefaultFolder and OwnPrivateFolder
 * choose the folder for both files before an object is built. The asking side uses blocking waits,
 * while the answering side works from signals and needs a running event loop.
 */
#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelunda {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
}  // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& key) {
    if (folder.isEmpty())
        return;
    socketPath_ = QDir(folder).filePath(QStringLiteral("pelunda-%1.socket").arg(key));
    lock_ = std::make_unique<QLockFile>(
        QDir(folder).filePath(QStringLiteral("pelunda-%1.lock").arg(key)));
    // Only a lock whose process is gone is stale; a live program never loses it to age.
    lock_->setStaleLockTime(0);
}

// Defined here, where QLocalServer is a complete type for its unique_ptr. Members go in reverse
// order, so the server closes its socket before the lock is released to the next start.
SingleInstance::~SingleInstance() = default;

bool SingleInstance::OwnPrivateFolder(const QString& path, QString* why) {
    const QByteArray name = QFile::encodeName(path);
    // An existing name is accepted here, so one call covers both cases; what the name really is
    // gets checked below.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *why = QCoreApplication::translate("pelunda::SingleInstance",
                                           "папку %1 не удалось создать: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    // lstat does not follow a link, so a link to a folder is refused too.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *why = QCoreApplication::translate("pelunda::SingleInstance", "%1 — не папка").arg(path);
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *why = QCoreApplication::translate("pelunda::SingleInstance",
                                           "папка %1 принадлежит другому пользователю")
                   .arg(path);
        return false;
    }
    // Any group or other bit calls for the chmod: 0755 & 0077 is 0055, so the folder becomes 0700,
    // while 0700 gives 0 and is left alone.
    if ((info.st_mode & 0077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        *why = QCoreApplication::translate("pelunda::SingleInstance",
                                           "папку %1 могут менять другие пользователи")
                   .arg(path);
        return false;
    }
    return true;
}

QString SingleInstance::DefaultFolder(QString* why) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString fault;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && OwnPrivateFolder(runtime, &fault))
        return runtime;
    // No runtime folder of the user's own: one in the user's cache folder, never in /tmp.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString parent = cache + QStringLiteral("/pelunda");
    const QString folder = parent + QStringLiteral("/runtime");
    // OwnPrivateFolder creates one level only, so mkpath has to build the parents first.
    if (!cache.isEmpty() && QDir().mkpath(parent) && OwnPrivateFolder(folder, &fault))
        return folder;
    *why = fault;
    return QString();
}

QString SingleInstance::DefaultKey() {
    return QStringLiteral("user");
}

SingleInstance::Claimed SingleInstance::Claim() {
    if (!lock_)
        return Claimed::Refused;  // Why() was set with the folder
    // A program that is just starting holds the lock before it listens: a few tries.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Tried again on each pass, which also takes over from a holder that ends during the wait.
        if (lock_->tryLock(0)) {
            Listen();
            return Claimed::First;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            why_ = QCoreApplication::translate("pelunda::SingleInstance",
                                               "файл блокировки %1 не удалось создать")
                       .arg(lock_->fileName());
            return Claimed::Refused;
        }
        if (AskRunningToRaise())
            return Claimed::OtherRaised;
        // Twenty passes of 100 ms give a starting program about 2 s to listen, more when the
        // socket calls use up their own timeouts.
        QThread::msleep(100);
    }
    qint64 pid = 0;
    QString host, application;
    lock_->getLockInfo(&pid, &host, &application);
    why_ = QCoreApplication::translate("pelunda::SingleInstance",
                                       "Пелунда уже запущена (процесс %1), но не отвечает")
               .arg(pid);
    return Claimed::Refused;
}

bool SingleInstance::AskRunningToRaise() {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(500))
        return false;
    // The answer says the request arrived.
    return socket.waitForReadyRead(2000) && socket.readAll().startsWith("ok");
}

void SingleInstance::Listen() {
    // Our lock is held, so a socket file left here belongs to a program that is gone.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    // Set before listen, because the access rights apply when the socket is created.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_))
        return;
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            // The asker drops its socket when it leaves AskRunningToRaise, and that disconnect
            // frees our end.
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->readAll().contains("raise"))
                    return;
                // Answered before the signal goes out: a slot that takes long would otherwise hold
                // the reply past the asker's 2000 ms and make the request count as failed.
                client->write("ok\n");
                client->flush();
                emit raiseRequested();
            });
        }
    });
}

int RefuseStart(const QString& why) {
    const QString line =
        QCoreApplication::translate("pelunda::SingleInstance", "Пелунда не запущена: %1.").arg(why);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("pelunda::SingleInstance", "Пелунда"), line,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("StartRefused_Box"));
    box.exec();
    return 1;
}

}  // namespace pelunda
