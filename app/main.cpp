// Pelunda: the host's console for a classroom board game.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "app/looks.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "engine/game_state.h"
#include "host/game_keeper.h"
#include "host/save_file.h"

int main(int, char** argv) {
    // Sizes are device pixels and fonts points at 96 dots per inch, as the layout expects.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    const bool displayNamed = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                              !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                              !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!displayNamed) {
        std::fprintf(stderr,
                     "Pelunda: no display found (DISPLAY is not set); to run without a screen "
                     "use: xvfb-run -a pelunda\n");
        return 2;
    }
    // The command line changes nothing, Qt's own options included.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // A second start brings the running program's windows to the front and ends.
    pelunda::SingleInstance instance(pelunda::SingleInstance::DefaultFolder(),
                                     pelunda::SingleInstance::DefaultKey());
    if (!instance.Claim())
        return 0;
    pelunda::InstallFontSubstitutes();

    pelunda::GameState state;
    pelunda::Main board(state);
    board.Keeper().UseSaveFolder(pelunda::SaveFile::DefaultFolder());
    QObject::connect(&instance, &pelunda::SingleInstance::raiseRequested, &board, [&board] {
        board.setWindowState(board.windowState() & ~Qt::WindowMinimized);
        board.raise();
        QWidget* control = board.ControlWindow();
        control->setWindowState(control->windowState() & ~Qt::WindowMinimized);
        control->show();
        control->raise();
        control->activateWindow();
    });
    board.showMaximized();
    return app.exec();
}
