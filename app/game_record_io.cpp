// Taking a record of the whole game from the controls and the state, and putting one back.
// Putting back goes through the handlers where the host's clicks would: the board arrows, the
// save buttons, the spinner, the start, the pause, full screen.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "app/captions.h"
#include "app/elided_label.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "engine/game_record.h"
#include "render/border_label.h"

namespace pelunda {

namespace {
const QString kPausedNotice = QStringLiteral("Игра поставлена на паузу");
}  // namespace

GameRecord Main::TakeRecord() const {
    GameRecord record;
    record.phase = Phase();
    record.state = state_;
    const std::array<bool, kTeamSlots> settled =
        SettleMovingTokens(record.state, 1000 / TeamTimer->interval());
    const bool inGame = record.phase != GamePhase::SetUp;
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        SlotRecord& slot = record.teams[t];
        slot.nameBox = Teams_TextBox[t]->text();
        slot.registered = IsRegistered(static_cast<int>(t));
        slot.nameLabel = Teams_Label[t]->text();
        slot.resultLabel = TeamsRes_Label[t]->text();
        if (!inGame || record.state.Teams_Scores[t] < 1)
            continue;
        // A token still under way gets the buttons of its arrival with the clock running.
        if (settled[t] && record.phase == GamePhase::Running) {
            slot.buttonsShown = ButtonsAtRest(record.state, static_cast<int>(t));
        } else {
            for (size_t k = 0; k < 5; ++k)
                slot.buttonsShown[k] = !Teams_Buttons[t][k]->isHidden();
        }
    }
    record.minutes = TimeManage_UpDown->value();
    record.fullScreen = InFullScreen();
    return record;
}

std::optional<QString> Main::BoardDescription(int fieldChosen) const {
    return diskBoards_.Description(fieldChosen, boardSet_);
}

bool Main::ApplyRecord(const GameRecord& record) {
    const GamePhase now = Phase();
    const GamePhase target = record.phase;
    if (target == GamePhase::Finished)
        return false;
    if (now == GamePhase::SetUp) {
        ApplySetUp(record);
        if (target != GamePhase::SetUp) {
            // The start needs a length; the record's time replaces it below.
            TimeManage_UpDown->setValue(std::max(1, TimeManage_UpDown->value()));
            if (Game_Btn->text() != kStartGame)
                return false;
            StartGame_Btn_Click(Game_Btn);
        }
    } else if (target == GamePhase::SetUp) {
        return false;
    }
    if (target != GamePhase::SetUp)
        ApplyInGame(record);
    if (record.fullScreen != InFullScreen())
        FullSize_Btn_Click(FullSize_Btn);
    return true;
}

void Main::ApplySetUp(const GameRecord& record) {
    while (state_.fieldChosen < record.state.fieldChosen &&
           state_.fieldChosen < state_.fieldsNumber - 1)
        ChangeField_Btn_Click(NextField_Btn);
    while (state_.fieldChosen > record.state.fieldChosen && state_.fieldChosen > 0)
        ChangeField_Btn_Click(PrevField_Btn);
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        const SlotRecord& slot = record.teams[t];
        const bool registered = IsRegistered(static_cast<int>(t));
        if (slot.registered) {
            // Saved under the name the room saw; the box then shows what the host left in it.
            Teams_TextBox[t]->setText(slot.resultLabel.isEmpty() ? QStringLiteral(" ")
                                                                 : slot.resultLabel);
            EditTeam_Btn_Click(Teams_Buttons[t][0]);
            TeamsRes_Label[t]->setText(slot.resultLabel);
        } else if (registered) {
            EditTeam_Btn_Click(Teams_Buttons[t][3]);
        }
        Teams_TextBox[t]->setText(slot.nameBox);
    }
    TimeManage_UpDown->setValue(record.minutes);
}

void Main::ApplyInGame(const GameRecord& record) {
    const bool wasFinished = Phase() == GamePhase::Finished;
    const bool paused = record.phase == GamePhase::Paused || wasFinished;
    const GameState& from = record.state;
    state_.Teams_Scores = from.Teams_Scores;
    state_.Teams_Circles = from.Teams_Circles;
    state_.Moves = from.Moves;
    state_.Teams_Places = from.Teams_Places;
    state_.Team_Place = from.Team_Place;
    state_.Time = from.Time;
    RecountOccupants(state_);

    TableLayout* board = GameBoard_Grid->Table();
    int row = 1;
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        const SlotRecord& slot = record.teams[t];
        if (state_.Teams_Scores[t] < 1)
            continue;
        Teams_Label[t]->setText(slot.nameLabel);
        TeamsRes_Label[t]->setText(slot.resultLabel);
        const bool placed = state_.PlaceOf(static_cast<int>(t)) != kNoPlace;
        Teams_Grids[t]->Table()->SetRowSpan(Teams_Label[t], placed ? 2 : 1);
        for (size_t k = 0; k < 5; ++k)
            Teams_Buttons[t][k]->setVisible(!paused && slot.buttonsShown[k]);
        TeamsRes_Label[t]->show();
        board->Place(TeamsRes_Label[t], 1, row++);
    }

    if (wasFinished) {
        // Back from the results: the in-game form of the control window, paused.
        Game_Btn->setText(kFinishGame);
        PauseGame_Btn->setText(kPause);
        PauseGame_Btn->show();
        TimeManage_Grid->setEnabled(true);
        TimeManage_Grid->show();
        CustomMsg_Grid->show();
        GameControl_Grid->Table()->SetColumnSpan(Game_Btn, 1);
    }
    PrintTime();
    state_.ShowNotice = from.ShowNotice;
    if (paused) {
        // Started just now, running, or back from the results: the pause as the host gives it.
        if (PauseGame_Btn->text() == kPause)
            PauseGame_Btn_Click(PauseGame_Btn);
        Notification_Label->setText(kPausedNotice);
    } else {
        // A team that the record left on its way to the last point has arrived by now.
        for (int t = 0; t < kTeamSlots; ++t) {
            if (state_.Teams_Scores[static_cast<size_t>(t)] >= state_.PointsAmount &&
                state_.PlaceOf(t) == kNoPlace)
                ReControls(t);
        }
    }
    // setValue on an equal value emits nothing; the time buttons follow all the same.
    TimeManage_UpDown->setValue(record.minutes);
    TimeManage_UpDown_OnValueChanged(TimeManage_UpDown);
    ReDrawBoard();
}

}  // namespace pelunda
