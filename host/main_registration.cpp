// Registration of the teams and the start button's captions before the start.

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "host/time_change.h"
#include "render/border_label.h"

namespace pelunda {

namespace {
// The caption is more than a hint: StartGame_Btn_Click goes ahead only when the button reads
// kStartGame, so both conditions must hold for that text.
QString StartCaption(bool teamsPresent, bool durationSet) {
    if (teamsPresent && durationSet)
        return kStartGame;
    if (teamsPresent)
        return kNeedMinutes;
    if (durationSet)
        return kNeedTeams;
    return kNeedTeamsAndMinutes;
}
}  // namespace

void Main::TeamsTextBox_onTextChanged(QObject* sender) {
    const std::optional<int> t = SlotFromNameBoxName(sender->objectName());
    if (!t)
        return;
    const size_t slot = static_cast<size_t>(*t);
    // This caption also picks the branch in EditTeam_Btn_Click: with an empty box the button does
    // not read kSave, and a click on it registers nothing.
    Teams_Buttons[slot][0]->setText(Teams_TextBox[slot]->text().isEmpty() ? kEnterName : kSave);
}

void Main::EditTeam_Btn_Click(QObject* sender) {
    auto* button = qobject_cast<QPushButton*>(sender);
    const std::optional<int> t = SlotFromTeamButtonName(sender->objectName());
    if (button == nullptr || !t)
        return;
    const size_t slot = static_cast<size_t>(*t);
    TableLayout* panel = Teams_Grids[slot]->Table();
    BorderLabel* result = TeamsRes_Label[slot];
    QPushButton* first = Teams_Buttons[slot][0];
    QPushButton* fourth = Teams_Buttons[slot][3];

    if (button->text() == kSave) {
        const QString name = Teams_TextBox[slot]->text();
        if (name.isEmpty())
            return;
        // Read before the label changes. Saving a new name for a registered team takes this same
        // path, and must not count the team twice in TeamsInGame.
        const bool wasRegistered = IsRegistered(*t);
        result->BorderWidth = 10;
        result->setText(name);
        result->SetBackColor(Qt::transparent);
        // True without looking at TeamsInGame, which is raised only further down for a new team.
        Game_Btn->setText(StartCaption(true, TimeManage_UpDown->value() > 0));
        if (!wasRegistered) {
            fourth->show();
            // The first button gives up two of its five columns while the fourth is on show;
            // deleting the team hands them back.
            panel->SetColumnSpan(first, 3);
            state_.TeamsInGame += 1;
        }
    } else if (button->text() == kDelete) {
        fourth->hide();
        panel->SetColumnSpan(first, 5);
        state_.TeamsInGame -= 1;
        // With other teams still registered the start caption stays as it is; only the last one
        // leaving changes it.
        if (state_.TeamsInGame == 0) {
            Game_Btn->setText(StartCaption(false, TimeManage_UpDown->value() > 0));
        }
        Teams_TextBox[slot]->clear();
        result->BorderWidth = 0;
        // Back to the look of a free slot: the colour's name on a label filled with that colour,
        // without a border.
        result->setText(Teams_ColorsNames[slot]);
        result->SetBackColor(result->BorderColor);
    }
}

void Main::TimeManage_UpDown_OnValueChanged(QObject*) {
    if (InSetUp()) {
        // Both are checked because a spinner whose text has been erased can still report its last
        // number.
        const bool durationSet =
            TimeManage_UpDown->value() != 0 && !TimeManage_UpDown->cleanText().isEmpty();
        Game_Btn->setText(StartCaption(state_.TeamsInGame != 0, durationSet));
        return;
    }
    // During the game: the time buttons say whether a change is possible now.
    const int n = TimeManage_UpDown->value();
    // With no amount entered neither change is possible, whatever time is left.
    if (n == 0 || TimeManage_UpDown->cleanText().isEmpty()) {
        IncTime_Btn->setText(kCannotAdd);
        DecTime_Btn->setText(kCannotTake);
        return;
    }
    IncTime_Btn->setText(kAddTime);
    DecTime_Btn->setText(CanTakeAway(state_.Time, n) ? kTakeTime : kCannotTake);
}

}  // namespace pelunda
