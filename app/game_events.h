#pragma once
// What the game does beside its rules when something happens in it: the sound cues, the
// results history and the results' export. It listens to the game's signals and decides what
// the room hears and what is kept.
//
//   GameStarted        the start cue; the game's start time and length are noted
//   ShortcutTaken      the shortcut cue
//   BombHit            the bomb cue, while the game runs
//   TeamReachedFinish  the finish cue; the team's finishing second is noted
//   ClockShown         after every clock update: the last minute's cue once the clock comes
//                      down to 1:00; clock seconds are counted
//   GameEnded          the end cue; the results are stored in the history (once a run), and
//                      saving them (Ctrl+S) becomes possible
//
// No cue sounds during a pause or after the end except for the host's own actions (ending the
// game, changing the time), and none while muted (F8, or the control window's context menu).

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game_state.h"
#include "history/game_result.h"
#include "history/results_file.h"
#include "history/results_store.h"
#include "sound/sound_switch.h"

class QAction;
class QWidget;

namespace pelunda {

class Game;
class HistoryWindow;

class GameEvents : public QObject {
    Q_OBJECT

  public:
    using ResultsFormat = pelunda::ResultsFormat;

    // Follows `game`; the board window is what a picture of the results shows, the control
    // window holds the menu items and the dialogs.
    GameEvents(const Game& game, QWidget* boardWindow, QWidget* controlWindow);
    ~GameEvents() override;

    // The real program plays through Qt Multimedia and keeps the history in SQLite; tests hand
    // in stand-ins. Without them the game is silent and keeps nothing.
    void UseSound(std::unique_ptr<SoundCues> player) { sound_.UsePlayer(std::move(player)); }
    void UseStore(std::unique_ptr<ResultsStore> store);

    void GameStarted();
    void ShortcutTaken();
    void BombHit();
    void TeamReachedFinish(int t);
    void ClockShown();
    // `result` holds the board and the teams in the order of the results column; the times are
    // filled in here.
    void GameEnded(GameResult result);

    bool Muted() const { return sound_.Muted(); }
    void SetMuted(bool muted);

    // The finished game's results as CSV or as a picture of the board window; false with a
    // reason when the file cannot be written or no game has ended.
    bool SaveResultsTo(const QString& path, ResultsFormat format, QString* fault) const;
    // Asks for a file (its type chooses the format) and saves there.
    void SaveResultsWithDialog();
    // Opens the history window (or brings it up).
    void ShowHistory();

    const std::optional<GameResult>& EndedGame() const { return ended_; }
    HistoryWindow* History() const;
    QAction* MuteAction() const { return muteAction_; }
    QAction* SaveResultsAction() const { return saveAction_; }
    QAction* HistoryAction() const { return historyAction_; }

  private:
    bool CuesForTheRoom() const;  // the game runs: not paused, not ended
    void ReportStoreFault(const QString& fault);
    GameResult FinalResults() const;  // the board and the teams of the results column

    const Game& game_;
    QWidget* boardWindow_;
    QWidget* controlWindow_;
    SoundSwitch sound_;
    std::unique_ptr<ResultsStore> store_;
    QAction* muteAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* historyAction_ = nullptr;
    QPointer<HistoryWindow> history_;

    QDateTime startedAt_;
    std::optional<int> minutes_;
    std::optional<int64_t> lastShownTime_;
    int64_t secondsPlayed_ = 0;
    std::array<std::optional<int64_t>, kTeamSlots> finishedAfter_{};
    std::optional<GameResult> ended_;
    bool storeFaultShown_ = false;
};

}  // namespace pelunda
