// The game as a record and back: what a save keeps, the resume of a saved game, and undo.
// A record keeps the texts the room and the host read of each team (the console's name label
// and the board's result label, places included), so that files written before keep reading.

#include "engine/game.h"

#include <QCoreApplication>

namespace pelunda {

namespace {

// A label's text without the place that the game adds to it.
QString WithoutPlace(QString text, int32_t place) {
    if (place == kNoPlace)
        return text;
    const QString placeText =
        QStringLiteral("\n") + QCoreApplication::translate("pelunda::Game", "%1 место").arg(place);
    if (text.endsWith(placeText))
        text.chop(placeText.size());
    return text;
}

}  // namespace

GameRecord Game::TakeRecord() const {
    GameRecord record;
    record.phase = phase_;
    record.state = state_;
    const std::array<bool, kTeamSlots> settled = SettleMovingTokens(record.state, TicksPerStep());
    const bool inGame = !InSetUp();
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t i = static_cast<size_t>(t);
        SlotRecord& slot = record.teams[i];
        slot.nameBox = Slot(t).typed;
        slot.registered = Slot(t).registered;
        slot.nameLabel = PanelText(t);
        slot.resultLabel = ResultText(t);
        if (!inGame || record.state.Teams_Scores[i] < 1)
            continue;
        // A token still under way gets the moves of its arrival with the clock running.
        slot.buttonsShown = settled[i] && phase_ == GamePhase::Running
                                ? ButtonsAtRest(record.state, t)
                                : Slot(t).offered;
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
            const QString name = WithoutPlace(slot.resultLabel, record.state.PlaceOf(t));
            TypeName(t, name.isEmpty() ? QStringLiteral(" ") : name);
            Register(t);
        } else if (IsRegistered(t)) {
            Delete(t);
        }
        TypeName(t, slot.nameBox);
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
        const int32_t place = state_.PlaceOf(t);
        TeamSlot& team = Slot(t);
        team.panelName = WithoutPlace(slot.nameLabel, place);
        team.name = WithoutPlace(slot.resultLabel, place);
        for (size_t k = 0; k < 5; ++k)
            team.offered[k] = !paused && slot.buttonsShown[k];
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
    target.state.GamePaused = target.phase == GamePhase::Paused;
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
    paused.state.GamePaused = true;
    if (!ApplyRecord(paused))
        return false;
    history_.Replace(saved.history);
    ++historyVersion_;
    UpdateUndoPossible();
    return true;
}

}  // namespace pelunda
