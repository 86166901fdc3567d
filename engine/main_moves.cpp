// Moves, their animation, and the team's controls when its token comes to rest.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/game_events.h"
#include "app/main_window.h"
#include "engine/leader.h"
#include "engine/moves.h"
#include "host/game_keeper.h"
#include "render/border_label.h"

namespace pelunda {

void Main::TeamMove_Btn_Click(QObject* sender) {
    const std::optional<TeamButtonId> id = TeamButtonFromName(sender->objectName());
    if (!id)
        return;
    const int t = id->slot;
    keeper_->BeforeMove(t);
    // The scores the leader mark is taken from are those before the move; the shortcut message
    // names the team before the token leaves.
    const bool shortcut = BeginMove(state_, t, id->button, TicksPerStep());
    if (shortcut) {
        ShowMessage(TeamNotice(t, QStringLiteral("» срезает путь!")));
        gameEvents_->ShortcutTaken();
    }
    HideTeamButtons(t);
    if (!TeamTimer->isActive())
        TeamTimer->start();
}

void Main::TeamTimer_Tick() {
    const int ticksPerStep = TicksPerStep();
    bool nothingMoved = true;
    for (int t = 0; t < kTeamSlots; ++t) {
        const TokenTick tick = AdvanceToken(state_, t, ticksPerStep);
        if (tick == TokenTick::Moving) {
            nothingMoved = false;
            ShowRules_Btn->setText(kRulesBlocked);
        } else if (tick == TokenTick::Arrived) {
            if (!IsBombArrival(state_, t)) {
                ReControls(t);
            } else {
                nothingMoved = false;
                BeginExplosion(state_, t, ticksPerStep);
                ShowMessage(TeamNotice(t, QStringLiteral("» взорвалась на бомбе!")));
                gameEvents_->BombHit();
            }
        }
    }
    if (nothingMoved) {
        TeamTimer->stop();
        ShowRules_Btn->setText(kShowRules);
    }
    ReDrawBoard();
}

void Main::ReControls(int t) {
    const size_t slot = static_cast<size_t>(t);
    const int32_t score = state_.Teams_Scores[slot];
    if (score == 0)
        return;
    auto& buttons = Teams_Buttons[slot];
    if (score < state_.PointsAmount && ClockRunning()) {
        const TeamMoves& moves = state_.Moves[slot];
        if (moves.ticksLeft == 0) {
            const MoveFlags& allowed = state_.PossibleMoves[static_cast<size_t>(score - 1)];
            for (size_t k = 0; k < 4; ++k)
                buttons[k]->setVisible(allowed[k]);
            if (score > 1)
                buttons[4]->show();
        }
        const LeaderScan scan = ScanLeader(state_.Teams_Scores);
        if (score == scan.highest && moves.leaderMark >= 0) {
            ShowMessage(TeamNotice(t, scan.count == 1 ? QStringLiteral("» вырывается вперед!")
                                                      : QStringLiteral("» догоняет лидера!")));
        }
        return;
    }
    HideTeamButtons(t);
    TeamsRes_Label[slot]->show();
    // Every team on the last point while the game is not paused gets the next place at once,
    // with no limit: no team that finishes is left without one. A token still on its last step
    // when the game resumes counts as there already, as in the final ranking.
    const bool onLastPoint = score >= state_.PointsAmount;
    if (onLastPoint && state_.PlaceOf(t) == kNoPlace && !Paused()) {
        TeamFinished(t);
        state_.Team_Place += 1;
        gameEvents_->TeamReachedFinish(t);
    }
}

}  // namespace pelunda
