#pragma once
// The host's control window: the rules and full-screen buttons, the board choice, the minutes
// and the time changes, the host's message, start, finish and pause, and the ten team panels.
// Owned by the board window, so it stays above it and closes with it. Every button calls one
// command of the game; ShowPhase sets what carries the phase, ShowSetUp what the start needs
// and the time buttons.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "engine/game_phase.h"
#include "engine/game_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace pelunda {

class ClickGuard;
class Game;
class TablePanel;
class TeamPanel;

class ControlWindow : public QWidget {
    Q_OBJECT

  public:
    ControlWindow(Game& game, QWidget* boardWindow);
    ~ControlWindow() override;

    TeamPanel* Panel(int t) const { return Teams_Grids[static_cast<size_t>(t)]; }
    // The arrows' tooltips name the boards they lead to: the names from whoever knows them
    // (empty for a board without one).
    using BoardNamer = std::function<QString(int field)>;
    void UseBoardNamer(BoardNamer namer);
    // A line at the foot of the window that goes away with the board choice.
    void ShowBoardFaults(const QStringList& shown, const QString& all);
    // A line for the host along the window's bottom, over the controls and blind to the mouse,
    // for kStatusLineMs (a notice that needs no answer, such as a missing sound device).
    void ShowStatusLine(const QString& name, const QString& text);
    static constexpr int kStatusLineMs = 20000;

  signals:
    void closeRequested();
    void exitRequested();  // "Выход" over the results

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceStatusLine();
    QLabel* statusLine_ = nullptr;
    void BuildGrid();
    void BuildChooseFieldGrid(const QFont& buttonFont);
    void BuildTimeManageGrid(const QFont& buttonFont);
    void BuildCustomMsgGrid();
    void BuildGameControlGrid(const QFont& buttonFont);
    void ConnectGame();
    void SetTabOrder();
    void ShowPhase(GamePhase phase);
    void ShowGameForm();
    void ShowSetUpForm();
    void ShowSetUp();
    void ShowArrows();
    void ShowTexts();  // after a language change
    void OnGameButton();
    void OnMinutesEdited();
    void OnMessageButton();

    Game& game_;
    GamePhase shownPhase_;
    TablePanel* ControlForm_Grid = nullptr;
    TablePanel* ChooseField_Grid = nullptr;
    TablePanel* TimeManage_Grid = nullptr;
    TablePanel* CustomMsg_Grid = nullptr;
    TablePanel* GameControl_Grid = nullptr;
    std::array<TeamPanel*, kTeamSlots> Teams_Grids{};
    QPushButton* Game_Btn = nullptr;
    QPushButton* PauseGame_Btn = nullptr;
    QPushButton* PrevField_Btn = nullptr;
    QPushButton* NextField_Btn = nullptr;
    QPushButton* IncTime_Btn = nullptr;
    QPushButton* DecTime_Btn = nullptr;
    QPushButton* CustomMsg_Btn = nullptr;
    QPushButton* ShowRules_Btn = nullptr;
    QPushButton* FullSize_Btn = nullptr;
    QLabel* ChooseField_Label = nullptr;
    QLabel* TimeManage_Label = nullptr;
    QSpinBox* TimeManage_UpDown = nullptr;
    QLineEdit* CustomMsg_TextBox = nullptr;
    std::unique_ptr<ClickGuard> gameButtonGuard_;
    BoardNamer boardNamer_;
    bool messageTyped_ = false;  // the message box has been written in at least once
};

}  // namespace pelunda
