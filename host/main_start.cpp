// The start: the board model, the teams on point 1, the first frame, the clock, and the
// control window in its in-game form.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/captions.h"
#include "app/game_events.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "app/picture_box.h"
#include "app/table_layout.h"
#include "board/board_model.h"
#include "board/description.h"
#include "engine/race.h"
#include "render/board_frames.h"
#include "render/border_label.h"

namespace pelunda {

void Main::StartGame_Btn_Click(QObject*) {
    if (Game_Btn->text() != kStartGame)
        return;

    // The description of the board chosen now is read now, not when it was chosen. The set
    // was checked whole at the load, so a failure here means it changed under us.
    const std::optional<QString> description =
        diskBoards_.Description(state_.fieldChosen, boardSet_);
    FieldLines = description ? SplitDescription(*description) : QStringList();
    if (CheckDescription(FieldLines) || !BuildBoardModel(FieldLines, TicksPerStep(), state_)) {
        ReportFaultAndExit(QStringLiteral("Набор полей повреждён: описание поля %1 не читается.")
                               .arg(state_.fieldChosen + 1));
    }

    std::array<bool, kTeamSlots> registered{};
    for (int t = 0; t < kTeamSlots; ++t)
        registered[static_cast<size_t>(t)] = IsRegistered(t);
    const int teams = static_cast<int>(PutTeamsOnStart(state_, registered).size());
    int row = 0;
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t slot = static_cast<size_t>(t);
        Teams_Grids[slot]->hide();
        TeamsRes_Label[slot]->hide();
        if (registered[slot])
            ShowTeamForGame(t, ++row);
        Teams_Grids[slot]->Table()->activate();
    }
    TableLayout* board = GameBoard_Grid->Table();
    board->SetRowCount(teams + 1);
    board->SetRowSpan(GameBoard_PictureBox, teams);

    const auto chosen = static_cast<size_t>(state_.fieldChosen);
    // The board picture goes to the game with its pixels; where it is on show, the bare board
    // goes on showing from the game's own bitmap until the first frame is presented.
    const bool boardOnShow = GameBoard_PictureBox->Image() == &Background[chosen].Get();
    QImage picture = Background.Take(chosen);
    // The picture was checked whole at the load; if it does not decode now, it changed under us.
    if (picture.isNull()) {
        ReportFaultAndExit(QStringLiteral("Набор полей повреждён: картинка поля %1 не читается.")
                               .arg(state_.fieldChosen + 1));
    }
    boardFrames_->Prepare(std::move(picture), Background[chosen].Decoder());
    if (boardOnShow)
        GameBoard_PictureBox->SetImage(&boardFrames_->BareBoard(), &boardFrames_->Lock());
    boardFrames_->StartFirstFrame(state_, TeamsShown(), Teams_Colors);

    Game_Btn->setText(kFinishGame);
    // Connected during this click's emission, so it acts from the next click on.
    ConnectClick(Game_Btn, &Main::FinishGame_Btn_Click);

    if (TimeManage_UpDown->value() > 180)
        TimeManage_UpDown->setValue(180);
    state_.Time = static_cast<int64_t>(TimeManage_UpDown->value()) * 60;
    PrintTime();
    GameTimer->start();
    ShowMessage(QStringLiteral("Игра началась! Всем удачи :)"));
    ShowControlsForGame();
}

void Main::ShowTeamForGame(int t, int row) {
    const size_t slot = static_cast<size_t>(t);
    TablePanel* panel = Teams_Grids[slot];
    Teams_Label[slot]->setText(Teams_TextBox[slot]->text());
    panel->show();
    Teams_TextBox[slot]->hide();
    Teams_Label[slot]->show();
    TableLayout* table = panel->Table();
    for (size_t k = 0; k < 4; ++k) {
        QPushButton* button = Teams_Buttons[slot][k];
        button->show();
        table->SetItemMargins(button, QMargins(10, 0, 10, 3));
        button->setFont(MicrosoftSansSerif(14));
    }
    QPushButton* first = Teams_Buttons[slot][0];
    QPushButton* fourth = Teams_Buttons[slot][3];
    fourth->hide();
    first->setText(QStringLiteral("1"));
    fourth->setText(QStringLiteral("4"));
    table->SetColumnSpan(first, 1);
    table->SetColumnSpan(fourth, 1);
    ConnectClick(first, &Main::TeamMove_Btn_Click);
    ConnectClick(fourth, &Main::TeamMove_Btn_Click);
    TeamsRes_Label[slot]->show();
    GameBoard_Grid->Table()->Place(TeamsRes_Label[slot], 1, row);
}

void Main::ShowControlsForGame() {
    PauseGame_Btn->show();
    TimeManage_Label->hide();
    IncTime_Btn->show();
    DecTime_Btn->show();
    ChooseField_Grid->setEnabled(false);
    ChooseField_Grid->hide();
    // setValue(0) on a spinner already at 0 emits nothing; the captions must follow all the same.
    const bool spinnerAtZero = TimeManage_UpDown->value() == 0;
    TimeManage_UpDown->setValue(0);
    if (spinnerAtZero)
        TimeManage_UpDown_OnValueChanged(TimeManage_UpDown);
    CustomMsg_Grid->show();
    TimeManage_UpDown->setSingleStep(1);
    GameControl_Grid->Table()->SetColumnSpan(Game_Btn, 1);
    gameEvents_->GameStarted();
    // Away from the button that now ends the game: a stray Space must not end it.
    CustomMsg_TextBox->setFocus(Qt::OtherFocusReason);
}

}  // namespace pelunda
