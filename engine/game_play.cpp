// The game from the start to the end: moves and their animation, the clock and its changes,
// the pause, the places and the final ranking.

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

#include "board/board_model.h"
#include "board/description.h"
#include "engine/game.h"
#include "engine/leader.h"
#include "engine/moves.h"
#include "engine/race.h"
#include "engine/ranking.h"
#include "engine/time_change.h"

namespace pelunda {

namespace {
// The buttons of a move: "1" to "4" are buttons 0 to 3, the step back is button 4.
std::optional<int> ButtonOf(int steps) {
    if (steps >= 1 && steps <= 4)
        return steps - 1;
    if (steps == kStepBack)
        return 4;
    return std::nullopt;
}
}  // namespace

Verdict Game::Start() {
    if (!InSetUp())
        return Verdict::NotInThisPhase;
    if (startNeeds_ != StartNeeds::Nothing)
        return Verdict::NotOffered;
    // The description of the board chosen now is read now, not when it was chosen.
    const std::optional<QString> description = BoardDescription(state_.fieldChosen);
    const QStringList lines = description ? SplitDescription(*description) : QStringList();
    if (CheckDescription(lines) || !BuildBoardModel(lines, TicksPerStep(), state_))
        return Verdict::BoardUnreadable;

    std::array<bool, kTeamSlots> registered{};
    for (int t = 0; t < kTeamSlots; ++t)
        registered[static_cast<size_t>(t)] = IsRegistered(t);
    PutTeamsOnStart(state_, registered);
    for (int t = 0; t < kTeamSlots; ++t) {
        TeamSlot& slot = Slot(t);
        if (!slot.registered)
            continue;
        slot.consoleName = slot.typed;
        slot.startMoves = true;
    }
    SetPhase(GamePhase::Running);
    minutes_ = std::min(minutes_, 180);
    state_.Time = static_cast<int64_t>(minutes_) * 60;
    play_ = PlayFacts{};
    play_.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    play_.startedAtMs = QDateTime::currentMSecsSinceEpoch();
    play_.lengthMinutes = minutes_;
    play_.boardHash = BoardHash(*description);
    PrintTime();
    clock_.start();
    Announce(QCoreApplication::translate("pelunda::Game", "Игра началась! Всем удачи :)"));
    // The spinner now counts the minutes of a time change.
    minutes_ = 0;
    RefreshTimeOffers();
    for (int t = 0; t < kTeamSlots; ++t) {
        if (Slot(t).registered)
            emit teamChanged(t);
    }
    emit started();
    Changed();
    return Verdict::Done;
}

Verdict Game::Move(int t, int steps) {
    if (!InGame())
        return Verdict::NotInThisPhase;
    const std::optional<int> button = ButtonOf(steps);
    if (!ValidSlot(t) || !button || !Offered(t)[static_cast<size_t>(*button)])
        return Verdict::NotOffered;
    PushUndo(t);
    Slot(t).startMoves = false;
    // The leader mark is taken from the scores before the move; the shortcut message names the
    // team before its token leaves.
    if (BeginMove(state_, t, *button, TicksPerStep())) {
        Announce(TeamNotice(
            t, QCoreApplication::translate("pelunda::Game", "Команда «%1» срезает путь!")));
        emit shortcutTaken(t);
    }
    emit teamChanged(t);  // its moves withdrawn while the token moves
    if (!animation_.isActive()) {
        animation_.start();
        UpdateUndoPossible();
    }
    emit moveBegun(t);
    Changed();
    return Verdict::Done;
}

void Game::AnimationTick() {
    const int ticksPerStep = TicksPerStep();
    bool nothingMoved = true;
    for (int t = 0; t < kTeamSlots; ++t) {
        const TokenTick tick = AdvanceToken(state_, t, ticksPerStep);
        if (tick == TokenTick::Moving) {
            nothingMoved = false;
            SetRules(RulesView::Blocked);
        } else if (tick == TokenTick::Arrived) {
            if (!IsBombArrival(state_, t)) {
                RefreshTeam(t);
            } else {
                nothingMoved = false;
                BeginExplosion(state_, t, ticksPerStep);
                Announce(TeamNotice(t, QCoreApplication::translate(
                                           "pelunda::Game", "Команда «%1» взорвалась на бомбе!")));
                emit bombHit(t);
            }
        }
    }
    if (nothingMoved) {
        animation_.stop();
        SetRules(RulesView::BoardShown);
        UpdateUndoPossible();
    }
    emit tokensMoved();
    Changed();
}

void Game::RefreshTeam(int t) {
    const size_t slot = static_cast<size_t>(t);
    const int32_t score = state_.Teams_Scores[slot];
    if (score == 0)
        return;
    if (score < state_.PointsAmount && ClockRunning()) {
        const TeamMoves& moves = state_.Moves[slot];
        if (moves.ticksLeft == 0) {
            // Offered what its point allows from now on; it had no moves a moment ago (moving,
            // or paused).
            Slot(t).startMoves = false;
            emit teamChanged(t);
        }
        const LeaderScan scan = ScanLeader(state_.Teams_Scores);
        if (score == scan.highest && moves.leaderMark >= 0) {
            Announce(TeamNotice(t, scan.count == 1
                                       ? QCoreApplication::translate(
                                             "pelunda::Game", "Команда «%1» вырывается вперед!")
                                       : QCoreApplication::translate(
                                             "pelunda::Game", "Команда «%1» догоняет лидера!")));
        }
        return;
    }
    // The clock stopped, or the last point: no move is offered (Offered).
    // Every team on the last point while the game is not paused gets the next place at once,
    // with no limit: no team that finishes is left without one. A token still on its last step
    // when the game resumes counts as there already, as in the final ranking.
    const bool onLastPoint = score >= state_.PointsAmount;
    if (onLastPoint && state_.PlaceOf(t) == kNoPlace && !Paused()) {
        state_.PlaceEntryOf(t).place = state_.Team_Place;
        Announce(TeamNotice(
            t, QCoreApplication::translate("pelunda::Game", "Команда «%1» финишировала!")));
        state_.Team_Place += 1;
        play_.finishedAfter[static_cast<size_t>(t)] = play_.secondsPlayed;
        emit teamChanged(t);
        emit teamFinished(t);
    }
}

void Game::RefreshTeams() {
    // Every team in the game, also one whose name box was emptied before the start: it would
    // otherwise keep no moves after a pause and never move again.
    for (int t = 0; t < kTeamSlots; ++t) {
        if (state_.Teams_Scores[static_cast<size_t>(t)] >= 1)
            RefreshTeam(t);
    }
}

void Game::PrintTime() {
    if (state_.Time <= 0) {
        SetNotice(QCoreApplication::translate("pelunda::Game", "Игра заканчивается..."));
        emit clockShown();
        return;
    }
    // Paused, the line tells the room so until the resume.
    if (Paused()) {
        emit clockShown();
        return;
    }
    if (state_.ShowNotice > 0) {
        state_.ShowNotice -= 1;
    } else {
        SetNotice(QString());
    }
    emit clockShown();
}

void Game::ClockTick() {
    if (!InGame())
        return;
    state_.Time -= 1;
    play_.secondsPlayed += 1;
    // A line held for after the resume takes the seconds the line before it leaves.
    ShowNextQueued();
    PrintTime();
    if (!Animating() && (state_.Time <= 0 || !AnyTeamRacing(state_)))
        End();
    RefreshTimeOffers();
    Changed();
}

Verdict Game::Pause() {
    if (phase_ != GamePhase::Running)
        return Verdict::NotInThisPhase;
    std::array<bool, kTeamSlots> hadMoves{};
    for (int t = 0; t < kTeamSlots; ++t)
        hadMoves[static_cast<size_t>(t)] = Offered(t) != std::array<bool, 5>{};
    clock_.stop();
    // The phase first: the refresh reads it.
    SetPhase(GamePhase::Paused);
    RefreshTeams();
    for (int t = 0; t < kTeamSlots; ++t) {
        if (hadMoves[static_cast<size_t>(t)])
            emit teamChanged(t);  // its moves withdrawn
    }
    SetNotice(QCoreApplication::translate("pelunda::Game", "Игра поставлена на паузу"));
    Changed();
    return Verdict::Done;
}

Verdict Game::Resume() {
    if (phase_ != GamePhase::Paused)
        return Verdict::NotInThisPhase;
    clock_.start();  // a full second before the next tick
    SetPhase(GamePhase::Running);
    RefreshTeams();
    Announce(QCoreApplication::translate("pelunda::Game", "Игра возобновлена! Всем удачи :)"));
    held_.QueueForResume();
    Changed();
    return Verdict::Done;
}

Verdict Game::TogglePause() {
    return Paused() ? Resume() : Pause();
}

Verdict Game::AddTime(int minutes) {
    if (!InGame())
        return Verdict::NotInThisPhase;
    if (minutes <= 0)
        return Verdict::NotOffered;
    state_.Time += 60 * static_cast<int64_t>(minutes);
    PrintTime();
    if (Paused())
        held_.HoldMinutes(minutes);
    else
        Announce(TimeChangeText(minutes));
    subtractOffered_ = true;
    emit setUpChanged();
    Changed();
    return Verdict::Done;
}

Verdict Game::TakeAwayTime(int minutes) {
    if (!InGame())
        return Verdict::NotInThisPhase;
    if (minutes <= 0 || !CanTakeAway(state_.Time, minutes))
        return Verdict::NotOffered;
    state_.Time -= 60 * static_cast<int64_t>(minutes);
    PrintTime();
    if (Paused())
        held_.HoldMinutes(-static_cast<int64_t>(minutes));
    else
        Announce(TimeChangeText(-static_cast<int64_t>(minutes)));
    if (!CanTakeAway(state_.Time, minutes))
        subtractOffered_ = false;
    emit setUpChanged();
    Changed();
    return Verdict::Done;
}

Verdict Game::End() {
    if (!InGame())
        return Verdict::NotInThisPhase;
    PushUndo(kEndOfGame);
    clock_.stop();
    held_.Drop();
    SetNotice(GameOverNotice());
    const std::vector<int> ranked = RankRemainingTeams(state_);
    for (int t : ranked) {
        Announce(TeamNotice(
            t, QCoreApplication::translate("pelunda::Game", "Команда «%1» финишировала!")));
    }
    SortPlaces(state_.Teams_Places);
    SetPhase(GamePhase::Finished);
    // Their places, and no moves now that the game is over.
    for (int t : ranked)
        emit teamChanged(t);
    emit ended();
    Changed();
    return Verdict::Done;
}

}  // namespace pelunda
