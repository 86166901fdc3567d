#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace pelunda {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
}  // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& key)
    : socketPath_(QDir(folder).filePath(QStringLiteral("pelunda-%1.socket").arg(key))),
      lock_(QDir(folder).filePath(QStringLiteral("pelunda-%1.lock").arg(key))) {
    QDir().mkpath(folder);
    // Only a lock whose process is gone is stale; a live program never loses it to age.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString SingleInstance::DefaultKey() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    QString key;
    for (QChar c : display)
        key += c.isLetterOrNumber() ? c : QChar(u'_');
    return key.isEmpty() ? QStringLiteral("default") : key;
}

bool SingleInstance::Claim() {
    // A program that is just starting holds the lock before it listens: a few tries.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (lock_.tryLock(0)) {
            Listen();
            return true;
        }
        if (lock_.error() != QLockFile::LockFailedError)
            return true;  // the folder is unusable: run rather than refuse
        if (AskRunningToRaise())
            return false;
        QThread::msleep(100);
    }
    // Held by a process that exists but does not answer: not ours to judge; run.
    return true;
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
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_))
        return;
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->readAll().contains("raise"))
                    return;
                client->write("ok\n");
                client->flush();
                emit raiseRequested();
            });
        }
    });
}

}  // namespace pelunda
