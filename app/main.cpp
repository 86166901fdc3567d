// Pelunda: the host's console for a classroom board game.

#include <QApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <optional>

#include "app/display_check.h"
#include "app/large_blocks.h"
#include "app/open_file_limit.h"
#include "app/platform_choice.h"
#include "app/program.h"
#include "app/single_instance.h"
#include "app/window_report.h"
#include "engine/game_state.h"
#include "history/sqlite_results_store.h"
#include "services/game_events.h"
#include "services/game_keeper.h"
#include "services/save_file.h"
#include "sound/effect_sound_cues.h"
#include "views/board_window.h"
#include "views/window_placement.h"
#include "widgets/font_resolution.h"
#include "widgets/looks.h"
#include "widgets/qt_texts.h"

int main(int, char** argv) {
    pelunda::ReturnLargeBlocksToTheSystem();
    pelunda::RaiseOpenFileLimit();
    // X11 through XWayland on the Wayland desktops that place the windows worse without it.
    pelunda::ChoosePlatform();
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
    std::optional<pelunda::PlatformOpening> opening(std::in_place);
    QApplication app(qtArgc, qtArgv);
    opening.reset();
    // A second start brings the running program's windows to the front and ends.
    QString noFolder;
    const QString lockFolder = pelunda::SingleInstance::DefaultFolder(&noFolder);
    pelunda::SingleInstance instance(lockFolder, pelunda::SingleInstance::DefaultKey());
    const pelunda::SingleInstance::Claimed claimed = instance.Claim();
    if (claimed == pelunda::SingleInstance::Claimed::OtherRaised)
        return 0;
    if (claimed == pelunda::SingleInstance::Claimed::Refused)
        return pelunda::RefuseStart(lockFolder.isEmpty() ? noFolder : instance.Why());
    pelunda::InstallFontSubstitutes();

    pelunda::GameState state;
    // The interface's language comes first, from the settings: the windows are built in it.
    pelunda::Program program(state);
    program.UseQtTexts();
    program.Keeper().UseSaveFolder(pelunda::SaveFile::DefaultFolder());
    QObject::connect(&instance, &pelunda::SingleInstance::raiseRequested, &program,
                     &pelunda::Program::Raise);
    program.Events().UseSound(std::make_unique<pelunda::EffectSoundCues>());
    program.Events().UseStore(
        std::make_unique<pelunda::SqliteResultsStore>(pelunda::SqliteResultsStore::DefaultPath()));
    // Maximized; on Wayland with a projector, full screen on it.
    program.Placement().ShowBoardWindow();
    // The real-window tests read what the platform said about the windows.
    std::optional<pelunda::WindowReport> report;
    if (const QString path = pelunda::WindowReport::RequestedPath(); !path.isEmpty())
        report.emplace(path);
    const int status = QApplication::exec();
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
