// Pelunda: the host's console for a classroom board game.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "app/font_resolution.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "engine/game_state.h"

int main(int, char** argv) {
    // Fonts are points at 96 dots per inch, as the layout expects, unless the desktop scales.
    pelunda::ChooseFontResolution();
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
    pelunda::InstallFontSubstitutes();

    pelunda::GameState state;
    pelunda::Main board(state);
    board.showMaximized();
    return app.exec();
}
