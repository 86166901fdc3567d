#pragma once
// Main: the board window, which the room sees, and owner of the host's control window, of
// every control of both, of both timers, of the board pictures and of the worker that draws the
// first frame of the game. The handlers below are the whole game as the host drives it:
//
//   set-up    names saved in the team panels (EditTeam_Btn_Click), minutes on the spinner
//             (TimeManage_UpDown_OnValueChanged), a board chosen (ChangeField_Btn_Click);
//             Game_Btn says what is still missing until it reads "Начать игру".
//   running   StartGame_Btn_Click builds the board model, puts the teams on point 1 and starts
//             the clock (GameTimer_Tick). Team buttons start moves (TeamMove_Btn_Click) that
//             TeamTimer_Tick animates; ReControls offers the next moves, announces leads and
//             hands out places on the last point (TeamFinished).
//   paused    PauseGame_Btn_Click stops the clock; moving tokens still complete their moves.
//   finished  FinishGame_Btn_Click ranks the rest and lists the results; "Выход" exits.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "app/board_scale.h"
#include "app/keyboard_play.h"
#include "app/owned_window_show.h"
#include "board/board_pictures.h"
#include "board/board_set.h"
#include "board/board_set_loading.h"
#include "board/disk_boards_in_game.h"
#include "engine/game_phase.h"
#include "engine/game_record.h"
#include "engine/game_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QSpinBox;
class QTimer;

namespace pelunda {

class BoardFrames;
class BorderLabel;
class ClickGuard;
class GameKeeper;
class ElidedLabel;
class GameEvents;
struct GameResult;
class PictureBox;
class TablePanel;

class Main : public QWidget {
    Q_OBJECT

  public:
    explicit Main(GameState& state, BoardSet boardSet = BoardSet());
    ~Main() override;

    // The load: reads the board set, shows board 1, copies the rules, brings up the control
    // window with the focus. A faulty set is reported and ends the process with status 1.
    void Main_Load();

    // Ends the process at once with status 0, whatever runs.
    [[noreturn]] static void CloseBox();

    GameState& State() { return state_; }
    QWidget* ControlWindow() const { return ControlForm; }
    double BoardScale() const { return boardScale_.Factor(); }
    int TicksPerStep() const;
    // Sound cues, the clock's last minute, the results history and export.
    GameEvents& Events() { return *gameEvents_; }

    // State lives in the controls where the game keeps it there: a button's caption is its
    // state, a transparent result label marks a registered slot, a shown result label a team in
    // the game. These read it; nothing else reads a phase from a control.
    bool InSetUp() const;            // the length's caption is shown: the game has not started
    bool IsRegistered(int t) const;  // slot t's result label is transparent
    bool IsInGame(int t) const;      // slot t's result label is shown; all are before the start
    bool ClockRunning() const;       // GameTimer is on
    bool Paused() const;             // the pause button is there and offers to resume
    bool Finished() const;           // Game_Btn offers the exit
    bool InFullScreen() const;       // FullSize_Btn offers to leave full screen
    GamePhase Phase() const;

    // Handlers, as the controls call them. `sender` is the control that raised the event.
    // Set-up: registration, the minutes, the board choice.
    void TeamsTextBox_onTextChanged(QObject* sender);
    void EditTeam_Btn_Click(QObject* sender);
    void TimeManage_UpDown_OnValueChanged(QObject* sender);
    void ChangeField_Btn_Click(QObject* sender);
    // The start, the moves and their animation, places and the finish.
    void StartGame_Btn_Click(QObject* sender);
    void TeamMove_Btn_Click(QObject* sender);
    void TeamTimer_Tick();
    void ReControls(int t);
    void TeamFinished(int t);
    void ShowFinish(int t);  // announces team t's finish and writes its place on its labels
    void Sort_Places();
    void FinishGame_Btn_Click(QObject* sender);
    // The clock and the time changes; every announcement goes through ShowMessage.
    void GameTimer_Tick();
    void PrintTime();
    void ChangeTime_Btn_Click(QObject* sender);
    void ShowMessage(const QString& message);
    // The host's messages, pause and the rules view.
    void CustomMsg_TextBox_onTextChanged(QObject* sender);
    void CustomMsg_Btn_Click(QObject* sender);
    void PauseGame_Btn_Click(QObject* sender);
    void ShowRules_Btn_Click(QObject* sender);
    // The board window: its frame, its size, full screen.
    void ReDrawBoard();
    void OnSizeChanged();
    void FullSize_Btn_Click(QObject* sender);

    // After a screen has been added or removed or has changed its size: brings back a window
    // that no screen shows and puts the board window on a screen of its own when there is one.
    // The board window stays maximized, or full screen when it was.
    void KeepWindowsOnScreens();

    // The whole game as a record, and putting one back through the handlers (resume, undo;
    // app/game_record_io.cpp). A finished game cannot be put back; false when it cannot.
    GameRecord TakeRecord() const;
    bool ApplyRecord(const GameRecord& record);
    // The description of a board of the choice (0-based), packaged or from disk.
    std::optional<QString> BoardDescription(int fieldChosen) const;
    // The undo history and the save file.
    GameKeeper& Keeper() { return *keeper_; }

    // The frames of the game and the worker that draws the first one, for tests that wait for
    // it or inspect a frame.
    BoardFrames& Frames() { return *boardFrames_; }
    void JoinBoardThread();
    bool BoardThreadStarted() const;  // stays so after the worker has ended
    const QImage& ForegroundImage() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void InitializeComponent();
    void SetUpBoardWindow();
    void BuildBoardWindowGrid();
    void BuildResultLabel(int i);
    void SetUpControlWindow();
    void BuildControlWindowGrid();
    void BuildChooseFieldGrid(const QFont& buttonFont);
    void BuildTimeManageGrid(const QFont& buttonFont);
    void BuildCustomMsgGrid();
    void BuildGameControlGrid(const QFont& buttonFont);
    void BuildTeamPanel(int i);
    void ConnectClick(QPushButton* button, void (Main::*handler)(QObject*));
    void ShowBoardPicture();
    void ApplyFieldArrowsVisibility();
    void PlaceWindowsOnScreens();
    void WatchScreens();
    void WatchScreen(QScreen* screen);
    void ScheduleScreensCheck();
    void MoveBoardWindowTo(QScreen* screen);
    void ConnectKeyboard();
    void SetTabOrder();
    void NameControlsForAccessibility();
    void NameSpinnerForPhase();
    void EndFullScreenSettling();
    [[noreturn]] void ReportFaultAndExit(const QString& fault);
    void ShowFrame();  // hands Foreground to the picture box
    std::array<bool, kTeamSlots> TeamsShown() const;
    void HideTeamButtons(int t);
    void ShowTeamForGame(int t, int row);  // slot t's panel and result label in the game's form
    void ShowControlsForGame();            // the control window's controls of the running game
    QString TeamName(int t) const;
    void ApplySetUp(const GameRecord& record);
    void ApplyInGame(const GameRecord& record);
    // "Команда «<name of team t>" followed by the tail, the opening of every team's message.
    QString TeamNotice(int t, const QString& tail) const;
    GameResult FinalResults() const;  // the board and the teams of the results column

    GameState& state_;
    BoardSet boardSet_;
    BoardSetLoading boardSetLoading_;  // begun at construction, taken by the load
    DiskBoardsInGame diskBoards_;      // the boards from disk, after the packaged ones

    // Members in the order of the original design.
    QWidget* ControlForm = nullptr;
    std::array<QLineEdit*, kTeamSlots> Teams_TextBox{};
    std::array<TablePanel*, kTeamSlots> Teams_Grids{};
    std::array<QLabel*, kTeamSlots> Teams_Label{};
    std::array<BorderLabel*, kTeamSlots> TeamsRes_Label{};
    std::array<std::array<QPushButton*, 5>, kTeamSlots> Teams_Buttons{};
    std::array<QColor, kTeamSlots> Teams_Colors{};
    BoardPictures Background;  // compressed; decoded while shown or about to be
    LazyPicture Rules;         // decoded while shown
    QStringList FieldLines;
    std::array<QString, kTeamSlots> Teams_ColorsNames{};
    TablePanel* GameBoard_Grid = nullptr;
    TablePanel* ControlForm_Grid = nullptr;
    TablePanel* ChooseField_Grid = nullptr;
    TablePanel* TimeManage_Grid = nullptr;
    TablePanel* CustomMsg_Grid = nullptr;
    TablePanel* GameControl_Grid = nullptr;
    QPushButton* Game_Btn = nullptr;
    QPushButton* PauseGame_Btn = nullptr;
    QPushButton* PrevField_Btn = nullptr;
    QPushButton* NextField_Btn = nullptr;
    QPushButton* IncTime_Btn = nullptr;
    QPushButton* DecTime_Btn = nullptr;
    QPushButton* CustomMsg_Btn = nullptr;
    QPushButton* ShowRules_Btn = nullptr;
    QPushButton* FullSize_Btn = nullptr;
    QTimer* GameTimer = nullptr;
    QTimer* TeamTimer = nullptr;
    QLabel* Time_Label = nullptr;
    QLabel* ChooseField_Label = nullptr;
    QLabel* TimeManage_Label = nullptr;
    ElidedLabel* Notification_Label = nullptr;
    PictureBox* GameBoard_PictureBox = nullptr;
    QSpinBox* TimeManage_UpDown = nullptr;
    QLineEdit* CustomMsg_TextBox = nullptr;
    OwnedWindowShow consoleShow_;  // the host's window, once the board window is managed
    BoardWindowScale boardScale_;  // the board window's sizes for its screen
    KeyboardPlay keyboardPlay_;    // the game from the keyboard, the host's window out of the way

    std::unique_ptr<BoardFrames> boardFrames_;  // Foreground, its lock, GameBoard_Thread
    bool loaded_ = false;
    bool screensCheckPending_ = false;
    bool fullScreenSettling_ = false;
    int fullScreenEntries_ = 0;  // which entry's settling period is the current one
    QSize fullScreenSize_;
    std::unique_ptr<GameKeeper> keeper_;
    std::unique_ptr<ClickGuard> gameButtonGuard_;
    std::unique_ptr<GameEvents> gameEvents_;
};

}  // namespace pelunda
