// The game clock, the time changes, and the two routines every announcement and every clock
// update goes through.

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/elided_label.h"
#include "app/game_events.h"
#include "app/main_window.h"
#include "engine/race.h"
#include "host/clock_text.h"
#include "host/time_change.h"

namespace pelunda {

void Main::ShowMessage(const QString& message) {
    // PrintTime counts this down: the text stays through five calls and is cleared by the sixth.
    state_.ShowNotice = 5;
    if (ClockRunning())
        Notification_Label->setText(message);
}

void Main::PrintTime() {
    // Returns before the notice count is touched, so the closing text is not cleared by later
    // ticks.
    if (state_.Time <= 0) {
        Time_Label->setText(QStringLiteral("0:00"));
        Notification_Label->setText(QStringLiteral("Игра заканчивается..."));
        gameEvents_->ClockShown();
        return;
    }
    if (state_.ShowNotice > 0) {
        state_.ShowNotice -= 1;
    } else {
        Notification_Label->clear();
    }
    Time_Label->setText(ClockText(state_.Time));
    gameEvents_->ClockShown();
}

void Main::GameTimer_Tick() {
    state_.Time -= 1;
    PrintTime();
    // While TeamTimer runs the end is put off, even with no time left. Time can then drop below 0,
    // and a later tick ends the game.
    if (!TeamTimer->isActive() && (state_.Time <= 0 || !AnyTeamRacing(state_)))
        FinishGame_Btn_Click(this);
    // The spinner has not changed, but the time left has, and the caption for taking time away
    // depends on it.
    TimeManage_UpDown_OnValueChanged(TimeManage_UpDown);
}

void Main::ChangeTime_Btn_Click(QObject* sender) {
    const int64_t n = TimeManage_UpDown->value();
    if (n <= 0)
        return;
    if (sender->objectName() == kIncTimeName) {
        state_.Time += 60 * n;
        // Before ShowMessage: the other way round, this call would use up one of the new message's
        // five counts.
        PrintTime();
        ShowMessage(QStringLiteral("Игра продлена на ") + QString::number(n) +
                    QStringLiteral(" минут"));
        DecTime_Btn->setText(kTakeTime);
        return;
    }
    if (!CanTakeAway(state_.Time, n))
        return;
    state_.Time -= 60 * n;
    PrintTime();
    ShowMessage(QStringLiteral("Игра закончится раньше на ") + QString::number(n) +
                QStringLiteral(" минут"));
    // Asked again with the reduced time: n minutes that could be taken once may not be there a
    // second time.
    if (!CanTakeAway(state_.Time, n))
        DecTime_Btn->setText(kCannotTake);
}

}  // namespace pelunda
