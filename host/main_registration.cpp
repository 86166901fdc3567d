// Registration of the teams and the start button's captions before the start.

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/main_window.h"
#include "app/table_layout.h"
#include "render/border_label.h"

namespace pelunda {

namespace {
const QString kEnterName = QStringLiteral("Введите название команды");
const QString kSave = QStringLiteral("Сохранить");
const QString kDelete = QStringLiteral("Удалить");
const QString kStartGame = QStringLiteral("Начать игру");

QString StartCaption(bool teamsPresent, bool durationSet) {
    if (teamsPresent && durationSet)
        return kStartGame;
    if (teamsPresent)
        return QStringLiteral("Для старта введите\nдлительность");
    if (durationSet)
        return QStringLiteral("Для старта введите\nкоманды");
    return QStringLiteral("Для старта введите\nкоманды и длительность");
}

int SlotFromNameBox(const QObject* sender) {
    const QString name = sender->objectName();
    return name.size() > 9 && name[9].isDigit() ? name[9].digitValue() : -1;
}

int SlotFromTeamButton(const QObject* sender) {
    const QString name = sender->objectName();
    return name.size() > 4 && name[4].isDigit() ? name[4].digitValue() : -1;
}
}  // namespace

void Main::TeamsTextBox_onTextChanged(QObject* sender) {
    const int t = SlotFromNameBox(sender);
    if (t < 0)
        return;
    const size_t slot = static_cast<size_t>(t);
    Teams_Buttons[slot][0]->setText(Teams_TextBox[slot]->text().isEmpty() ? kEnterName : kSave);
}

void Main::EditTeam_Btn_Click(QObject* sender) {
    auto* button = qobject_cast<QPushButton*>(sender);
    const int t = SlotFromTeamButton(sender);
    if (button == nullptr || t < 0)
        return;
    const size_t slot = static_cast<size_t>(t);
    TableLayout* panel = Teams_Grids[slot]->Table();
    BorderLabel* result = TeamsRes_Label[slot];
    QPushButton* first = Teams_Buttons[slot][0];
    QPushButton* fourth = Teams_Buttons[slot][3];

    if (button->text() == kSave) {
        const QString name = Teams_TextBox[slot]->text();
        if (name.isEmpty())
            return;
        result->BorderWidth = 10;
        result->setText(name);
        result->SetBackColor(Qt::transparent);
        Game_Btn->setText(StartCaption(true, TimeManage_UpDown->value() > 0));
        if (fourth->isHidden()) {
            fourth->show();
            panel->SetColumnSpan(first, 3);
            state_.TeamsInGame += 1;
        }
    } else if (button->text() == kDelete) {
        fourth->hide();
        panel->SetColumnSpan(first, 5);
        state_.TeamsInGame -= 1;
        if (state_.TeamsInGame == 0) {
            Game_Btn->setText(StartCaption(false, TimeManage_UpDown->value() > 0));
        }
        Teams_TextBox[slot]->clear();
        result->BorderWidth = 0;
        result->setText(Teams_ColorsNames[slot]);
        result->SetBackColor(result->BorderColor);
    }
}

void Main::TimeManage_UpDown_OnValueChanged(QObject*) {
    if (!TimeManage_Label->isHidden()) {
        const bool durationSet =
            TimeManage_UpDown->value() != 0 && !TimeManage_UpDown->cleanText().isEmpty();
        Game_Btn->setText(StartCaption(state_.TeamsInGame != 0, durationSet));
        return;
    }
    // During the game: the time buttons say whether a change is possible now.
    const int n = TimeManage_UpDown->value();
    if (n == 0 || TimeManage_UpDown->cleanText().isEmpty()) {
        IncTime_Btn->setText(QStringLiteral("Нельзя\nдобавить"));
        DecTime_Btn->setText(QStringLiteral("Нельзя\nотнять"));
        return;
    }
    IncTime_Btn->setText(QStringLiteral("Добавить\nвремя"));
    DecTime_Btn->setText(60 * static_cast<int64_t>(n) < state_.Time
                             ? QStringLiteral("Отнять\nвремя")
                             : QStringLiteral("Нельзя\nотнять"));
}

}  // namespace pelunda
