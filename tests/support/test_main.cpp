// Test entry point: Qt goes on the offscreen platform before the application object exists, so
// the binaries run (and gtest discovery works) without a display. The offscreen screen is the
// 1920 x 1080 one that the windows' pixel sizes are written for.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// The process's scratch folder. Death tests' children end in exit(), past every destructor, so
// the folder goes at exit: with it every temporary folder of the process, since TMPDIR points
// into it.
std::string scratch;

void RemoveScratch() {
    std::error_code ignored;
    if (!scratch.empty())
        std::filesystem::remove_all(scratch, ignored);
}

QString MakeScratch() {
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("pelunda-tests-XXXXXX")));
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    scratch = QFile::encodeName(folder.path()).toStdString();
    std::atexit(RemoveScratch);
    QDir(folder.path()).mkdir(QStringLiteral("tmp"));
    setenv("TMPDIR", qPrintable(folder.filePath(QStringLiteral("tmp"))), 1);
    return folder.path();
}

// A configuration file for the offscreen platform with one 1920 x 1080 screen at 96 dpi.
QByteArray FullHdScreenConfiguration(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QByteArray();
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920,
                   "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return QFile::encodeName(path);
}

}  // namespace

int main(int argc, char** argv) {
    // A faulty packaged set must fail a test, not wait on a message box.
    setenv("PELUNDA_NO_DIALOGS", "1", 0);
    const QString folder = MakeScratch();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    QByteArray configuration;
    if (platform == nullptr || QByteArray(platform) == "offscreen") {
        if (!folder.isEmpty())
            configuration = FullHdScreenConfiguration(folder);
        const QByteArray choice = configuration.isEmpty()
                                      ? QByteArray("offscreen")
                                      : QByteArray("offscreen:configfile=") + configuration;
        setenv("QT_QPA_PLATFORM", choice.constData(), 1);
    }
    // The program's data folders (boards from disk among them) are a scratch folder, never the
    // real home's or the system's; tests that need boards there put them in.
    const QDir data(folder.isEmpty() ? QDir::tempPath() : folder);
    setenv("XDG_DATA_HOME", qPrintable(data.filePath(QStringLiteral("home"))), 1);
    setenv("XDG_DATA_DIRS", qPrintable(data.filePath(QStringLiteral("system"))), 1);
    // Settings (the mute switch among them) likewise.
    setenv("XDG_CONFIG_HOME", qPrintable(data.filePath(QStringLiteral("config"))), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int status = 0;
    {
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        QApplication app(qtArgc, qtArgv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
