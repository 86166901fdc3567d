// "Проверить в игре": the saved board in a game of its own, one at a time, in the editor's
// language, with two teams registered and five minutes set, so that the start button is all it
// takes; a board saved as a draft is tried too. The trial has its own home, data, config, cache
// and runtime folders in a folder of its own, so that it neither resumes the class's game, nor
// writes the class's results, nor only raises the class's running game. A small shell waits for
// the game and removes the folder when it ends; a folder whose game was killed with its shell
// goes at the next start of the editor.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "board/board_folder.h"
#include "editor/editor_window.h"
#include "settings/settings.h"

namespace pelunda {
namespace {

// Started with $1 the game and $2 the trial's folder: notes the game's process id in the
// folder, waits for the game, then removes the folder.
const QString kTrialShell =
    QStringLiteral("\"$1\" & echo $! > \"$2/pid\"; wait $!; rm -rf -- \"$2\"");
const QString kPidFile = QStringLiteral("pid");

// Whether the process noted in a trial's folder is a game of that trial still running: its
// environment names the trial's data folder (a process id used again by another program does
// not keep the folder).
bool TrialRunning(const QString& trial) {
    QFile pidFile(trial + u'/' + kPidFile);
    if (!pidFile.open(QIODevice::ReadOnly)) {
        // Not noted yet: a trial that has only just started.
        const QDateTime made = QFileInfo(trial).lastModified();
        return made.secsTo(QDateTime::currentDateTime()) < 60;
    }
    bool ok = false;
    const qint64 pid = pidFile.readLine(32).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marker = "XDG_DATA_HOME=" + QFile::encodeName(trial) + "/data";
    return environ.readAll().split('\0').contains(marker);
}

}  // namespace

QString GameProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("pelunda")),
                                     here.filePath(QStringLiteral("../app/pelunda"))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pelunda"));
    return onPath.isEmpty() ? QStringLiteral("pelunda") : onPath;
}

QString EditorWindow::TrialsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/trials");
}

void EditorWindow::RemoveEndedTrials() {
    const QDir trials(TrialsFolder());
    const QStringList names = trials.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QString trial = trials.filePath(name);
        if (!QFileInfo(trial).isSymLink() && !TrialRunning(trial))
            QDir(trial).removeRecursively();
    }
}

QProcessEnvironment EditorWindow::TrialEnvironment(const QString& trial) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kBoardFolderVariable), document_.folder);
    environment.insert(QString::fromLatin1(kTrialVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), trial);
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"XDG_DATA_HOME", "data"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& folder : folders) {
        environment.insert(QString::fromLatin1(folder.variable),
                           trial + u'/' + QString::fromLatin1(folder.folder));
    }
    return environment;
}

bool EditorWindow::TryInGame() {
    // One trial at a time: a second F5 would only start a second game beside the first.
    const QDir trials(TrialsFolder());
    for (const QString& name : trials.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (TrialRunning(trials.filePath(name))) {
            ShowStatus(tr("Проверка в игре уже идёт: закройте то окно игры, чтобы начать новую."));
            return false;
        }
    }
    // A draft stays a draft: the trial plays it all the same.
    if (!SaveWith(document_.draft))
        return false;
    if (!faults_.empty()) {
        ShowFault(
            tr("Черновик в игре не проверить: сначала исправьте ошибки из "
               "списка."));
        return false;
    }
    const QString trial = TrialsFolder() + QStringLiteral("/%1-%2")
                                               .arg(QDateTime::currentMSecsSinceEpoch())
                                               .arg(QCoreApplication::applicationPid());
    for (const char* part : {"data", "config", "cache", "state", "runtime"})
        QDir().mkpath(trial + u'/' + QString::fromLatin1(part));
    for (const char* own : {"", "/runtime"}) {
        QFile::setPermissions(trial + QString::fromLatin1(own),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The game in the editor's language: its settings file, the trial's own.
    Settings(trial + QStringLiteral("/config"))
        .SetInterfaceLanguage(Settings().InterfaceLanguage());
    QProcess game;
    game.setProgram(QStringLiteral("/bin/sh"));
    const QString program = trialProgram_.isEmpty() ? GameProgram() : trialProgram_;
    game.setArguments(
        {QStringLiteral("-c"), kTrialShell, QStringLiteral("pelunda-trial"), program, trial});
    game.setProcessEnvironment(TrialEnvironment(trial));
    if (!game.startDetached()) {
        QDir(trial).removeRecursively();
        ShowFault(tr("Игра не запустилась: %1").arg(program));
        return false;
    }
    return true;
}

}  // namespace pelunda
