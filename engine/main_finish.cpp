// The end of the game: places, the final ranking, the results column, and the exit.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/elided_label.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "engine/ranking.h"
#include "host/game_keeper.h"
#include "render/border_label.h"

namespace pelunda {

namespace {
const QString kFinishGame = QStringLiteral("Закончить игру");
const QString kExit = QStringLiteral("Выход");
}  // namespace

void Main::TeamFinished(int t) {
    const size_t slot = static_cast<size_t>(t);
    state_.PlaceEntryOf(t).place = state_.Team_Place;
    ShowMessage(QStringLiteral("Команда «") + TeamName(t) + QStringLiteral("» финишировала!"));
    const QString placeText =
        QStringLiteral("\n") + QString::number(state_.Team_Place) + QStringLiteral(" место");
    TeamsRes_Label[slot]->setText(TeamsRes_Label[slot]->text() + placeText);
    Teams_Label[slot]->setText(Teams_Label[slot]->text() + placeText);
    Teams_Grids[slot]->Table()->SetRowSpan(Teams_Label[slot], 2);
}

void Main::Sort_Places() {
    SortPlaces(state_.Teams_Places);
}

void Main::FinishGame_Btn_Click(QObject*) {
    const QString caption = Game_Btn->text();
    if (caption == kExit)
        CloseBox();
    if (caption != kFinishGame)
        return;
    keeper_->BeforeEnd();

    GameTimer->stop();
    Notification_Label->setText(QStringLiteral("Игра окончена! Всем спасибо за участие :)"));
    Time_Label->setText(QStringLiteral("Результаты"));

    // Teams on the last point still without a place (their last step was under way, or they
    // arrived during a pause) share the next place; then every lower point, densely.
    const int32_t N = state_.PointsAmount;
    for (int32_t s = N; s >= 1; --s) {
        bool anyOnPoint = false;
        for (int t = 0; t < kTeamSlots; ++t) {
            if (state_.Teams_Scores[static_cast<size_t>(t)] != s)
                continue;
            if (s == N && state_.PlaceOf(t) != kNoPlace)
                continue;
            HideTeamButtons(t);
            TeamFinished(t);
            anyOnPoint = true;
        }
        if (anyOnPoint)
            state_.Team_Place += 1;
    }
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
}

}  // namespace pelunda
