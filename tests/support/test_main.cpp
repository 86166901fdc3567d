// Test entry point: Qt goes on the offscreen platform before the application object exists, so
// the binaries run (and gtest discovery works) without a display.
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A faulty packaged set must fail a test, not wait on a message box.
    setenv("PELUNDA_NO_DIALOGS", "1", 0);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // Settings, the history and saves go to a test folder (~/.qttest), never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
