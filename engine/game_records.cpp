// The game as a record and back: what a save keeps, the resume of a saved game, and undo.
// A record holds facts (names as typed and registered, places as numbers); what the labels and
// the move buttons show follows from them in the language of the moment.

#include "engine/game.h"

#include <QCoreApplication>

namespace pelunda {

GameRecord Game::TakeRecord() const {
    GameRecord record;
    record.phase = phase_;
    record.state = state_;
    // A token still under way is offered the moves of its arrival, as OfferedMoves derives them.
    SettleMovingTokens(record.state, TicksPerStep());
    for (int t = 0; t < kTeamSlots; ++t) {
        const TeamSlot& team = Slot(t);
        SlotRecord& slot = record.teams[static_cast<size_t>(t)];
        slot.typed = team.typed;
        slot.registered = team.registered;
        slot.registeredName = team.registeredName;
        slot.consoleName = team.consoleName;
        slot.startMoves = team.startMoves;
    }
    record.minutes = minutes_;
    record.fullScreen = fullScreen_;
    record.play = play_;
    return record;
}

bool Game::ApplyRecord(const GameRecord& record) {
    const GamePhase target = record.phase;
    if (target == GamePhase::Finished)
        return false;
    if (InSetUp()) {
        if (!ApplySetUp(record))
            return false;
    } else if (target == GamePhase::SetUp) {
        return false;
    }
    if (target != GamePhase::SetUp)
        ApplyInGame(record);
    SetFullScreen(record.fullScreen);
    emit recordApplied();
    Changed();
    return true;
}

bool Game::ApplySetUp(const GameRecord& record) {
    const int field = std::clamp(record.state.fieldChosen, 0, std::max(0, BoardCount() - 1));
    if (field != BoardChosen())
        ChooseBoard(field);
    for (int t = 0; t < kTeamSlots; ++t) {
        const SlotRecord& slot = record.teams[static_cast<size_t>(t)];
        if (slot.registered) {
            // Registered under the name the room saw; the box then shows what the host left in it.
            const QString& name = slot.registeredName;
            TypeName(t, name.isEmpty() ? QStringLiteral(" ") : name);
            Register(t);
        } else if (IsRegistered(t)) {
            Delete(t);
        }
        TypeName(t, slot.typed);
    }
    SetMinutes(record.minutes);
    if (record.phase == GamePhase::SetUp)
        return true;
    // The start needs a length; the record's time replaces it.
    SetMinutes(std::max(1, minutes_));
    return startNeeds_ == StartNeeds::Nothing && Start() == Verdict::Done;
}

void Game::ApplyInGame(const GameRecord& record) {
    const bool wasFinished = Finished();
    const bool paused = record.phase == GamePhase::Paused || wasFinished;
    const GameState& from = record.state;
    state_.Teams_Scores = from.Teams_Scores;
    state_.Teams_Circles = from.Teams_Circles;
    state_.Moves = from.Moves;
    state_.Teams_Places = from.Teams_Places;
    state_.Team_Place = from.Team_Place;
    state_.Time = from.Time;
    RecountOccupants(state_);
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t i = static_cast<size_t>(t);
        if (state_.Teams_Scores[i] < 1)
            continue;
        const SlotRecord& slot = record.teams[i];
        TeamSlot& team = Slot(t);
        team.consoleName = slot.consoleName;
        team.registeredName = slot.registeredName;
        team.startMoves = slot.startMoves;
        emit teamChanged(t);
    }
    // Back from the results: the running game's form, paused below.
    if (wasFinished)
        SetPhase(GamePhase::Running);
    PrintTime();
    state_.ShowNotice = from.ShowNotice;
    if (paused) {
        Pause();
        SetNotice(QCoreApplication::translate("pelunda::Game", "Игра поставлена на паузу"));
    } else {
        // A team that the record left on its way to the last point has arrived by now.
        for (int t = 0; t < kTeamSlots; ++t) {
            if (state_.Teams_Scores[static_cast<size_t>(t)] >= state_.PointsAmount &&
                state_.PlaceOf(t) == kNoPlace)
                RefreshTeam(t);
        }
    }
    minutes_ = record.minutes;
    // A save of a version that did not keep the play facts: the game still gets an id of its own.
    const QString id = play_.id;
    play_ = record.play;
    if (play_.id.isEmpty())
        play_.id = id;
    RefreshTimeOffers();
}

Verdict Game::Undo() {
    if (InSetUp())
        return Verdict::NotInThisPhase;
    if (Animating() || history_.Empty())
        return Verdict::NotOffered;
    const GameRecord now = TakeRecord();
    UndoEntry entry = *history_.Pop();
    ++historyVersion_;
    GameRecord target = std::move(entry.before);
    // The clock is not turned back, and the host's own settings stay; the results go back to a
    // paused game.
    target.phase = now.phase == GamePhase::Finished ? GamePhase::Paused : now.phase;
    target.state.Time = now.state.Time;
    target.state.ShowNotice = now.state.ShowNotice;
    target.minutes = now.minutes;
    target.fullScreen = now.fullScreen;
    // The seconds played go on; the finish times are those of the game taken back to.
    target.play.id = now.play.id;
    target.play.startedAtMs = now.play.startedAtMs;
    target.play.lengthMinutes = now.play.lengthMinutes;
    target.play.secondsPlayed = now.play.secondsPlayed;
    ApplyRecord(target);
    if (entry.slot != kEndOfGame) {
        const QString text =
            QCoreApplication::translate("pelunda::Game", "Ход команды «%1» отменён")
                .arg(PanelText(entry.slot));
        if (target.phase == GamePhase::Running) {
            Announce(text);
        } else {
            SetNotice(text);
        }
    }
    UpdateUndoPossible();
    Changed();
    return Verdict::Done;
}

bool Game::ResumeSaved(const SavedGame& saved) {
    GameRecord paused = saved.game;
    paused.phase = GamePhase::Paused;
    if (!ApplyRecord(paused))
        return false;
    history_.Replace(saved.history);
    ++historyVersion_;
    UpdateUndoPossible();
    return true;
}

}  // namespace pelunda
