// Test entry point: Qt goes on the offscreen platform before the application object exists, so
// the binaries run (and gtest discovery works) without a display.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A faulty packaged set must fail a test, not wait on a message box.
    setenv("PELUNDA_NO_DIALOGS", "1", 0);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // The program's data folders (boards from disk among them) are a scratch folder, never the
    // real home's or the system's; tests that need boards there put them in.
    QTemporaryDir data;
    setenv("XDG_DATA_HOME", qPrintable(data.filePath(QStringLiteral("home"))), 1);
    setenv("XDG_DATA_DIRS", qPrintable(data.filePath(QStringLiteral("system"))), 1);
    // Settings (the mute switch among them) likewise.
    setenv("XDG_CONFIG_HOME", qPrintable(data.filePath(QStringLiteral("config"))), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
