// The end of the game: places, the final ranking, the results column, and the exit.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "app/elided_label.h"
#include "app/game_events.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "engine/ranking.h"
#include "host/game_keeper.h"
#include "render/border_label.h"

namespace pelunda {

// The place has to be stored first, because ShowFinish reads it back through PlaceOf. Team_Place
// stays as it is here; ReControls advances it after this call.
void Main::TeamFinished(int t) {
    state_.PlaceEntryOf(t).place = state_.Team_Place;
    ShowFinish(t);
}

void Main::ShowFinish(int t) {
    const size_t slot = static_cast<size_t>(t);
    ShowMessage(TeamNotice(t, QStringLiteral("» финишировала!")));
    const QString placeText =
        QStringLiteral("\n") + QString::number(state_.PlaceOf(t)) + QStringLiteral(" место");
    TeamsRes_Label[slot]->setText(TeamsRes_Label[slot]->text() + placeText);
    Teams_Label[slot]->setText(Teams_Label[slot]->text() + placeText);
    Teams_Grids[slot]->Table()->SetRowSpan(Teams_Label[slot], 2);
}

void Main::Sort_Places() {
    SortPlaces(state_.Teams_Places);
}

void Main::FinishGame_Btn_Click(QObject*) {
    const QString caption = Game_Btn->text();
    // The caption is the button's state. The copy taken above still holds kExit after CloseBox, so
    // the next test returns and the ending does not run again.
    if (caption == kExit)
        CloseBox();
    if (caption != kFinishGame)
        return;
    // Called while the scores and places are still those of the running game.
    keeper_->BeforeEnd();

    GameTimer->stop();
    Notification_Label->setText(QStringLiteral("Игра окончена! Всем спасибо за участие :)"));
    Time_Label->setText(QStringLiteral("Результаты"));

    // The ranking has written its places before the loop body starts, so ShowFinish can read them.
    for (int t : RankRemainingTeams(state_)) {
        HideTeamButtons(t);
        ShowFinish(t);
    }
    // Must follow the ranking and precede ResultsOrder, which stops at the first entry without a
    // place.
    Sort_Places();

    TableLayout* board = GameBoard_Grid->Table();
    int row = 1;
    for (int team : ResultsOrder(state_.Teams_Places)) {
        board->Place(TeamsRes_Label[static_cast<size_t>(team)], 1, row++);
    }

    Game_Btn->setText(kExit);
    PauseGame_Btn->hide();
    TimeManage_Grid->setEnabled(false);
    TimeManage_Grid->hide();
    CustomMsg_Grid->hide();
    GameControl_Grid->Table()->SetColumnSpan(Game_Btn, 2);
    // Comes last, when the places are final and sorted.
    gameEvents_->GameEnded(FinalResults());
}

}  // namespace pelunda
