#pragma once
// The running program: the game, its two windows, and the services that follow the game. It
// builds them in order, loads the board set when the board window is first shown, and ends
// the run in an orderly way when either window is closed or "Выход" is clicked: the event loop
// quits, and what is built here goes in the reverse order (the last save, the worker joined).
//
//   Game            the model (engine/game.h): every command, every signal
//   BoardWindow     the room's window;  ControlWindow  the host's, with the team panels
//   GameActions     the actions, keys and menus of both windows, from the table of commands
//                   (engine/commands.h);  KeyboardPlay  the game by keys
//   GameKeeper      the save file and the resume, its questions in SaveNotices
//   GameEvents      sound cues, results history; ResultsViews their items and windows
//   PhoneRemote     the phone remote: off at every start, F10 turns it on; RemoteWindow
//   Translations    the interface's language, chosen in the menus between games
//   DiskBoardsWatch the boards folders watched: the boards read again in set-up, after the game
//                   otherwise;  SharedBoardOpening  "Открыть поле…", a board shared as one file

#include <QObject>
#include <QStringList>
#include <memory>

#include "board/board_set.h"
#include "board/board_set_loading.h"
#include "engine/game_state.h"
#include "services/disk_boards_in_game.h"

namespace pelunda {

class BoardWindow;
class ControlWindow;
class DiskBoardsWatch;
class Game;
class GameActions;
class GameEvents;
class GameKeeper;
class KeyboardPlay;
class OwnedWindowShow;
class PhoneRemote;
class RemoteWindow;
class ResultsViews;
class SaveNotices;
class SharedBoardOpening;
class Translations;
class WindowPlacement;

// The game's translations into English: its own texts and the board texts it shares with the
// board editor.
QStringList GameTranslationFiles();

class Program : public QObject {
    Q_OBJECT

  public:
    explicit Program(GameState& state, BoardSet boardSet = BoardSet());
    ~Program() override;

    Game& Model() { return *game_; }
    BoardWindow& Board() { return *board_; }
    ControlWindow& Control() { return *control_; }
    GameActions& Actions() { return *actions_; }
    GameKeeper& Keeper() { return *keeper_; }
    SaveNotices& Notices() { return *notices_; }
    GameEvents& Events() { return *events_; }
    ResultsViews& Results() { return *results_; }
    WindowPlacement& Placement() { return *placement_; }
    PhoneRemote& Remote() { return *remote_; }
    RemoteWindow& RemoteView() { return *remoteWindow_; }
    Translations& Languages() { return *language_; }

    // The load: reads the board set, shows board 1, brings up the control window with the
    // focus, offers an interrupted game. A faulty set is reported and ends with status 1.
    void Load();
    // Both windows to the front, as a second start of the program asks.
    void Raise();
    // Ends the run through the event loop, with status 0.
    void Quit();
    // Qt's own texts (dialog buttons, file dialogs) in the interface's language from now on.
    void UseQtTexts();
    // The menu item: the other language, at once in both windows and kept in the settings;
    // refused with a notice while a game runs or is paused.
    void SwitchLanguage();
    // The rules picture and the packaged boards' plates in the interface's language.
    void LetterPictures();

    // The boards from disk read again, as the watch of their folders asks: at once in set-up,
    // after the game otherwise (its board stays as it was until then). `choose`: the folder of
    // a board to choose once read.
    void ReadDiskBoardsAgain(const QString& choose = QString());
    SharedBoardOpening& BoardOpening() { return *boardOpening_; }

  private:
    void MakeRemoteWindow();
    void RefuseLanguageSwitch();
    void ShowBoardFaults(const QStringList& shown, const QString& all);

    std::unique_ptr<Translations> language_;  // first in, last out: every text goes through it
    BoardSet boardSet_;
    BoardSetLoading boardSetLoading_;  // begun at construction, taken by the load
    DiskBoardsInGame diskBoards_;      // the boards from disk, after the packaged ones
    std::unique_ptr<Game> game_;
    std::unique_ptr<BoardWindow> board_;
    ControlWindow* control_ = nullptr;  // owned by the board window
    GameActions* actions_ = nullptr;
    KeyboardPlay* keyboardPlay_ = nullptr;
    WindowPlacement* placement_ = nullptr;
    std::unique_ptr<OwnedWindowShow> consoleShow_;
    std::unique_ptr<GameKeeper> keeper_;
    SaveNotices* notices_ = nullptr;  // owned by the control window
    std::unique_ptr<GameEvents> events_;
    ResultsViews* results_ = nullptr;  // owned by the control window
    std::unique_ptr<PhoneRemote> remote_;
    RemoteWindow* remoteWindow_ = nullptr;  // a window of the console's
    DiskBoardsWatch* diskWatch_ = nullptr;
    SharedBoardOpening* boardOpening_ = nullptr;
    bool diskBoardsWaiting_ = false;  // changed on disk during a game, read again after it
    bool loaded_ = false;
    int packagedBoards_ = 0;  // the first boards of the choice, the packaged ones
};

}  // namespace pelunda
