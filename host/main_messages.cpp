// The host's own messages, pause and resume, and the rules view.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "app/elided_label.h"
#include "app/main_window.h"
#include "app/picture_box.h"

namespace pelunda {

void Main::CustomMsg_TextBox_onTextChanged(QObject*) {
    CustomMsg_Btn->setText(CustomMsg_TextBox->text().isEmpty() ? kMessageEmpty : kSendMessage);
}

void Main::CustomMsg_Btn_Click(QObject*) {
    if (CustomMsg_Btn->text() != kSendMessage)
        return;
    ShowMessage(CustomMsg_TextBox->text());
    CustomMsg_TextBox->clear();
}

void Main::PauseGame_Btn_Click(QObject*) {
    // Every team in the game is refreshed, also one whose name box was emptied before the
    // start: it would otherwise keep no buttons after a pause and never move again.
    auto refreshTeams = [this] {
        for (int t = 0; t < kTeamSlots; ++t) {
            if (state_.Teams_Scores[static_cast<size_t>(t)] >= 1)
                ReControls(t);
        }
    };
    if (PauseGame_Btn->text() == kPause) {
        // The caption first: the refresh reads the phase from it.
        GameTimer->stop();
        state_.GamePaused = true;
        PauseGame_Btn->setText(kResume);
        refreshTeams();
        Notification_Label->setText(QStringLiteral("Игра поставлена на паузу"));
    } else {
        GameTimer->start();  // a full second before the next tick
        state_.GamePaused = false;
        PauseGame_Btn->setText(kPause);
        refreshTeams();
        ShowMessage(QStringLiteral("Игра возобновлена! Всем удачи :)"));
    }
}

void Main::ShowRules_Btn_Click(QObject*) {
    const QString caption = ShowRules_Btn->text();
    if (caption == kShowRules) {
        GameBoard_PictureBox->SetImage(&Rules.Get());
        ShowRules_Btn->setText(kShowBoard);
    } else if (caption == kShowBoard) {
        if (InSetUp()) {
            ShowBoardPicture();
        } else {
            ReDrawBoard();
        }
        ShowRules_Btn->setText(kShowRules);
    }
}

}  // namespace pelunda
