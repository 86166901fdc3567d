/*
 * Connects the game's signals to the sound cues, the results history and the export of the
 * results. ended_ is the state these share: once GameEnded sets it, the room's cues fall silent, a
 * second end is ignored and the results can be saved, until PhaseChanged clears it. Results go to
 * the history's thread by Hand, and what came of them returns through Told with the serial that
 * Hand gave out.
 */
#include "services/game_events.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "engine/clock_warning.h"
#include "engine/game.h"
#include "engine/game_record.h"
#include "engine/ranking.h"
#include "engine/slot_colours.h"
#include "history/results_csv.h"

namespace pelunda {

GameEvents::GameEvents(const Game& game) : QObject(nullptr), game_(game) {
    connect(&game_, &Game::started, this, &GameEvents::GameStarted);
    connect(&game_, &Game::shortcutTaken, this, &GameEvents::ShortcutTaken);
    connect(&game_, &Game::bombHit, this, &GameEvents::BombHit);
    connect(&game_, &Game::teamFinished, this, &GameEvents::TeamReachedFinish);
    connect(&game_, &Game::clockShown, this, &GameEvents::ClockShown);
    connect(&game_, &Game::ended, this, [this] { GameEnded(FinalResults()); });
    connect(&game_, &Game::phaseChanged, this, &GameEvents::PhaseChanged);
    soundCheck_.setInterval(kSoundCheckMs);
    connect(&soundCheck_, &QTimer::timeout, this, &GameEvents::CheckSound);
}

void GameEvents::UseSound(std::unique_ptr<SoundCues> player) {
    sound_.UsePlayer(std::move(player));
    if (!soundFaultTold_)
        soundCheck_.start();
}

// The flag is set and the timer stopped before the signal goes out. The flag also keeps UseSound
// from starting the timer again for a later player.
void GameEvents::CheckSound() {
    if (soundFaultTold_ || sound_.PlayerWorking())
        return;
    soundFaultTold_ = true;
    soundCheck_.stop();
    emit soundUnavailable();
}

GameEvents::~GameEvents() {
    // Whatever shows the store's games goes first. Then the history's thread ends, a game still
    // waiting tried once more.
    emit storeReplacing();
    // Reset by hand: the store's callback leads to Told, which reads lastHanded_, and members
    // declared after store_ are destroyed before it.
    store_.reset();
}

// The old thread is gone before the new one is made. A null store leaves the game without a
// history, and storeReplaced is sent all the same.
void GameEvents::UseStore(std::unique_ptr<ResultsStore> store) {
    emit storeReplacing();
    store_.reset();
    if (store) {
        store_ = std::make_unique<ResultsStoreThread>(
            std::move(store), this,
            [this](bool stored, const QString& text, uint64_t serial) {
                Told(stored, text, serial);
            },
            std::chrono::milliseconds(kStoreRetryMs));
    }
    emit storeReplaced();
}

void GameEvents::UseResultsPicture(std::function<QImage()> picture) {
    resultsPicture_ = std::move(picture);
}

void GameEvents::SetMuted(bool muted) {
    if (muted == sound_.Muted())
        return;
    sound_.SetMuted(muted);
    emit mutedChanged(muted);
}

bool GameEvents::CuesForTheRoom() const {
    return !game_.State().GamePaused && !ended_;
}

void GameEvents::GameStarted() {
    sound_.Play(Cue::Start);
}

void GameEvents::PhaseChanged() {
    // Only leaving a recorded end matters here; other changes of phase, and the change into the
    // finished phase itself, pass by.
    if (!ended_ || game_.Finished())
        return;
    ended_.reset();
    emit resultsOffered(false);
    // A new game after the results: the results of the one played are still stored.
    if (game_.InSetUp())
        return;
    // The end taken back is no longer the game's result; the next end is stored instead.
    if (store_)
        store_->Forget();
}

void GameEvents::ShortcutTaken() {
    if (CuesForTheRoom())
        sound_.Play(Cue::Shortcut);
}

void GameEvents::BombHit() {
    if (CuesForTheRoom())
        sound_.Play(Cue::Bomb);
}

void GameEvents::TeamReachedFinish(int t) {
    if (t < 0 || t >= kTeamSlots)
        return;
    if (CuesForTheRoom())
        sound_.Play(Cue::Finish);
}

void GameEvents::ClockShown() {
    const int64_t time = game_.State().Time;
    // Needs an earlier reading outside the last minute, so the first reading, as in a game resumed
    // near its end, gives no cue. A pause does not silence this one, because the host may change
    // the time during it.
    const bool cameDown = lastShownTime_ && !InLastMinute(*lastShownTime_) && InLastMinute(time);
    lastShownTime_ = time;
    if (cameDown && !ended_)
        sound_.Play(Cue::OneMinuteLeft);
}

void GameEvents::GameEnded(GameResult result) {
    if (ended_)
        return;  // one end, one entry in the history
    const PlayFacts& play = game_.Play();
    result.gameKey = play.id;
    result.endedAt = QDateTime::currentDateTime();
    result.secondsPlayed = play.secondsPlayed;
    // A game resumed from a save of an older version has no start of its own: reckoned back.
    result.startedAt = play.startedAtMs > 0 ? QDateTime::fromMSecsSinceEpoch(play.startedAtMs)
                                            : result.endedAt.addSecs(-play.secondsPlayed);
    const int64_t left = std::max<int64_t>(game_.State().Time, 0);
    // Without a recorded length, the time played and the time left are added and rounded up to
    // whole minutes: 1500 and 290 seconds make 1849 / 60 = 30.
    result.minutes = play.lengthMinutes > 0
                         ? play.lengthMinutes
                         : static_cast<int>((play.secondsPlayed + left + 59) / 60);
    // The teams stand in the order of the results, so the times are looked up by slot, not by
    // position.
    for (TeamResult& team : result.teams)
        team.finishedAfterSeconds = play.finishedAfter[static_cast<size_t>(team.slot)];
    // Set before the signals, so that a listener to resultsOffered can already call SaveResultsTo.
    ended_ = result;
    sound_.Play(Cue::End);
    emit resultsOffered(true);
    if (store_) {
        lastHanded_ = store_->Hand(result);
        emit resultsStoring();
    }
}

bool GameEvents::WaitForHistory(std::chrono::milliseconds timeout) {
    const bool settled = !store_ || store_->WaitUntilSettled(timeout);
    // Delivers the events queued for this object at once, so the caller need not return to the
    // event loop to have them handled.
    QCoreApplication::sendPostedEvents(this);
    return settled;
}

void GameEvents::Told(bool stored, const QString& text, uint64_t serial) {
    if (!stored) {
        // A history locked by another program, or a disk full for a moment: tried again.
        ReportStoreFault(QCoreApplication::translate("pelunda::GameEvents",
                                                     "Результаты игры не сохранены в историю: %1.")
                             .arg(text));
        return;
    }
    // An earlier game may be written after a later one was handed over: its serial differs, so
    // only historyWritten is sent, and the later end still counts as not stored.
    if (serial == lastHanded_)
        emit resultsStored();
    if (!text.isEmpty())
        ReportStoreFault(
            QCoreApplication::translate("pelunda::GameEvents", "Результаты игры сохранены, но %1.")
                .arg(text));
    emit historyWritten();
}

void GameEvents::ReportStoreFault(const QString& line) {
    std::fprintf(stderr, "Pelunda: %s\n", qPrintable(line));
    emit storeFault(line);
}

// `fault` must not be null: each failure writes to it.
bool GameEvents::SaveResultsTo(const QString& path, ResultsFormat format, QString* fault) const {
    if (!ended_) {
        *fault = QCoreApplication::translate("pelunda::GameEvents", "игра ещё не окончена");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *fault = file.errorString();
        return false;
    }
    bool written = false;
    if (format == ResultsFormat::Csv) {
        written = file.write(GameResultsCsv(*ended_)) >= 0;
    } else {
        written = resultsPicture_ && resultsPicture_().save(&file, "PNG");
    }
    // QSaveFile replaces the target only on commit, so a failure before that leaves an older file
    // at `path` as it was.
    if (!written || !file.commit()) {
        *fault = file.errorString();
        return false;
    }
    return true;
}

GameResult GameEvents::FinalResults() const {
    // A token still under way at the end goes on to its point (a bomb's flight back included):
    // the results hold the points the board comes to show.
    GameState state = game_.State();
    // Done on a copy of the state: the tokens on the board go on moving undisturbed.
    SettleMovingTokens(state, game_.TicksPerStep());
    GameResult result;
    result.board = state.fieldChosen + 1;
    for (int t : ResultsOrder(state.Teams_Places)) {
        const size_t slot = static_cast<size_t>(t);
        TeamResult team;
        team.slot = t;
        team.place = state.PlaceOf(t);
        team.finalPoint = state.Teams_Scores[slot];
        team.colour = SlotColour(t);
        team.colourName = Game::ColourName(t);
        team.name = game_.TeamName(t);
        result.teams.push_back(team);
    }
    return result;
}

}  // namespace pelunda
