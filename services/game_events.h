#pragma once
// What the game does beside its rules when something happens in it: the sound cues, the
// results history and the results' export. It listens to the game's signals and decides what
// the room hears and what is kept; the host's windows offer it (views/results_views.h).
//
//   GameStarted        the start cue
//   ShortcutTaken      the shortcut cue
//   BombHit            the bomb cue, while the game runs
//   TeamReachedFinish  the finish cue
//   ClockShown         after every clock update: the last minute's cue once the clock comes
//                      down to 1:00
//   GameEnded          the end cue; the results are handed to the history's own thread, which
//                      stores them (tried again every few seconds while the history cannot be
//                      written), and saving them becomes possible (resultsOffered); the GUI
//                      thread never waits for the history's file
//   the end taken back the results are no longer offered; the next end replaces the game's row
//                      in the history (a game is known by its id, kept in the save, so a game
//                      resumed after a crash and ended again is not stored twice either)
//   a new game with the same teams  the results stay stored (or on their way there); the
//                      new game is stored as a game of its own
//
// The start time, the length, the seconds played and the finish times are the game's own
// (Game::Play), so that a game resumed from a save is recorded as it was played.
//
// No cue sounds during a pause or after the end except for the host's own actions (ending the
// game, changing the time), and none while muted (F8, or the control window's context menu).
// A player that finds no working sound output is told once a run (soundUnavailable), for the
// host's window; the game goes on silent. A history that cannot be written is told on stderr
// and through storeFault each time.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game_state.h"
#include "history/game_result.h"
#include "history/results_file.h"
#include "history/results_store.h"
#include "history/results_store_thread.h"
#include "sound/sound_switch.h"

namespace pelunda {

class Game;

class GameEvents : public QObject {
    Q_OBJECT

  public:
    using ResultsFormat = pelunda::ResultsFormat;
    // How long a history that could not be written waits before the results are tried again.
    static constexpr int kStoreRetryMs = 3000;

    explicit GameEvents(const Game& game);
    ~GameEvents() override;

    // The real program plays through Qt Multimedia and keeps the history in SQLite; tests hand
    // in stand-ins. Without them the game is silent and keeps nothing.
    void UseSound(std::unique_ptr<SoundCues> player);
    // The store is used on the history's thread only, from here on.
    void UseStore(std::unique_ptr<ResultsStore> store);
    // What a picture of the results shows: the board window as the room sees it.
    void UseResultsPicture(std::function<QImage()> picture);
    // Waits until the history's thread has written what it was handed (or failed to, a retry
    // waiting), then tells what came of it; false after `timeout`.
    bool WaitForHistory(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void GameStarted();
    void ShortcutTaken();
    void BombHit();
    void TeamReachedFinish(int t);
    void ClockShown();
    // `result` holds the board and the teams in the order of the results column; the times are
    // filled in here.
    void GameEnded(GameResult result);
    // The phase left the results (the end was taken back, or a new game set up).
    void PhaseChanged();

    bool Muted() const { return sound_.Muted(); }
    void SetMuted(bool muted);  // kept in the settings

    // The finished game's results as CSV or as a picture of the board window; false with a
    // reason when the file cannot be written or no game has ended.
    bool SaveResultsTo(const QString& path, ResultsFormat format, QString* fault) const;

    const std::optional<GameResult>& EndedGame() const { return ended_; }
    // The history's thread, which a window of the history reads through; nothing without one.
    ResultsStoreThread* Store() const { return store_.get(); }

    // How often the player is asked whether it still has a sound output.
    static constexpr int kSoundCheckMs = 1000;

  signals:
    // Once a run, the first time the player has no working sound output.
    void soundUnavailable();
    // The results of the end were handed to the history / are stored there. Between the two the
    // keeper holds the end back from the save (see GameKeeper::HoldTheEnd).
    void resultsStoring();
    void resultsStored();
    // The results of an ended game can be saved, or no longer (the end taken back).
    void resultsOffered(bool offered);
    // The history's store is about to be replaced, and has been.
    void storeReplacing();
    void storeReplaced();
    // The history holds new results; a write that failed (tried again) or a note on one.
    void historyWritten();
    void storeFault(const QString& line);
    void mutedChanged(bool muted);

  private:
    bool CuesForTheRoom() const;  // the game runs: not paused, not ended
    void CheckSound();            // tells a player gone silent, once
    // What came of a write of the history.
    void Told(bool stored, const QString& text, uint64_t serial);
    void ReportStoreFault(const QString& line);  // on stderr, and to the host
    GameResult FinalResults() const;             // the board and the teams of the results column

    const Game& game_;
    SoundSwitch sound_;
    std::unique_ptr<ResultsStoreThread> store_;
    std::function<QImage()> resultsPicture_;

    std::optional<int64_t> lastShownTime_;
    std::optional<GameResult> ended_;
    uint64_t lastHanded_ = 0;  // the serial of the results handed to the history last
    QTimer soundCheck_;
    bool soundFaultTold_ = false;
};

}  // namespace pelunda
