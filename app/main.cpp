// Pelunda: the host's console for a classroom board game.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "app/display_check.h"
#include "app/font_resolution.h"
#include "app/game_events.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "engine/game_state.h"
#include "history/sqlite_results_store.h"
#include "sound/effect_sound_cues.h"

int main(int, char** argv) {
    // Fonts are points at 96 dots per inch, as the layout expects, unless the desktop scales.
    pelunda::ChooseFontResolution();
    // Qt's X platform aborts when DISPLAY names no live server; with no screen at all the
    // program says so in one line instead, the same line whatever the reason.
    if (!pelunda::ScreenAvailable()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(pelunda::kNoDisplayMessage.size()),
                     pelunda::kNoDisplayMessage.data());
        return pelunda::kNoDisplayStatus;
    }
    // The command line changes nothing, Qt's own options included.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    pelunda::InstallFontSubstitutes();

    pelunda::GameState state;
    pelunda::Main board(state);
    board.Events().UseSound(std::make_unique<pelunda::EffectSoundCues>());
    board.Events().UseStore(
        std::make_unique<pelunda::SqliteResultsStore>(pelunda::SqliteResultsStore::DefaultPath()));
    board.showMaximized();
    return app.exec();
}
