#pragma once
// Game: the one game of a run, as the host drives it and the room follows it. It holds the game
// state, the phase, the ten team slots, the board chosen, the minutes, the clock and the
// animation, the pause, the rules view, the message on show and the undo history. Whatever
// drives the game (the console's buttons, the keys, a test) calls its commands; whatever follows
// it (the windows, saving, sound, the results history) listens to its signals. The rules are the
// pure functions of this folder; this class calls them in the order the game needs.
//
//   set-up    TypeName, Register and Delete fill the slots; SetMinutes and ChooseBoard the rest;
//             StartNeeds() says what the start still needs until it says Nothing.
//   running   Start builds the board model, puts the teams on point 1 and starts the clock.
//             Move begins a move that AnimationTick plays; on arrival the team is offered its
//             next moves (Offered), leads are announced, the last point gives a place.
//   paused    Pause stops the clock; tokens in motion complete their moves; Resume goes on.
//             The line keeps telling the room that the game is paused: a message sent and the
//             time changed meanwhile are held and announced after the resume's own line.
//   finished  End ranks the rest; the results are the places (ResultsOrder of the state).
//             NewGameWithSameTeams goes back to the set-up with the teams, the board and the
//             minutes of the game just played, ready to start a game of its own.
//
// Every command refuses what the phase does not allow, and says why in its verdict; a refused
// command changes nothing. `changed` follows every command that changed what a save keeps.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/game_phase.h"
#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/held_announcements.h"
#include "engine/undo_history.h"

namespace pelunda {

// What the start still needs: the caption of the start button before the start.
enum class StartNeeds { TeamsAndLength, Teams, Length, Nothing };

// What the rules button offers: the rules, the board back, or nothing while a token moves.
enum class RulesView { BoardShown, RulesShown, Blocked };

enum class Verdict {
    Done,
    NotInThisPhase,  // the phase does not allow the command
    NotOffered,      // the phase allows it, the game as it stands does not
    BoardUnreadable  // the chosen board's description no longer builds
};

// The steps of a move: the buttons "1" to "4" and "—" (one step back).
inline constexpr int kStepBack = -1;

class Game : public QObject {
    Q_OBJECT

  public:
    // The board descriptions by 0-based index, packaged and from disk alike.
    using DescriptionSource = std::function<std::optional<QString>(int)>;

    explicit Game(GameState& state, QObject* parent = nullptr);

    // The boards there are to choose from; once, when the board set is loaded.
    void UseBoards(int count, DescriptionSource descriptions);

    // Set-up.
    void TypeName(int t, const QString& text);  // the name in slot t's box
    Verdict Register(int t);                    // under the name typed; again to rename
    Verdict Delete(int t);
    Verdict ChooseBoard(int field);
    // The spinner: its value and whether its text is blank. Before the start the game's length,
    // during the game the minutes of a time change.
    Verdict SetMinutes(int minutes, bool blank = false);
    Verdict Start();

    // The game.
    Verdict Move(int t, int steps);  // 1 to 4, or kStepBack
    Verdict Pause();
    Verdict Resume();
    Verdict TogglePause();
    Verdict AddTime(int minutes);
    Verdict TakeAwayTime(int minutes);
    Verdict SendMessage(const QString& text);  // during a pause held for the resume
    Verdict ToggleRules();
    Verdict End();
    Verdict Undo();  // takes back the newest move, or the end
    // After the results: the set-up again, with the same teams registered in the same slots
    // under the names the room saw, the same board and the minutes of the game just played.
    // The finished game is done with: no undo brings it back, and the next start is a game of
    // its own (a new id in the results history).
    Verdict NewGameWithSameTeams();
    void SetFullScreen(bool on);

    // The timers' ticks; public so that tests can drive time.
    void ClockTick();
    void AnimationTick();
    // The game's own announcements (a lead, a finish, the time): on the line for five seconds of
    // the clock, and only while the clock runs.
    void Announce(const QString& message);
    // The clock shown anew, which counts the line's seconds down.
    void PrintTime();
    // The interface's language has changed: the game's own texts on show are set anew.
    void Retranslate();

    // The game as a record (for saving), and putting one back (resume, undo). A record never
    // holds a token in motion. False when it cannot be put back (to set-up from a game, a
    // finished game, a start the record does not allow).
    GameRecord TakeRecord() const;
    bool ApplyRecord(const GameRecord& record);
    // A saved game taken up again: the record, paused, and its undo history.
    bool ResumeSaved(const SavedGame& saved);

    // What the windows show.
    GamePhase Phase() const { return phase_; }
    bool InSetUp() const { return phase_ == GamePhase::SetUp; }
    bool Paused() const { return phase_ == GamePhase::Paused; }
    bool Finished() const { return phase_ == GamePhase::Finished; }
    bool ClockRunning() const { return clock_.isActive(); }
    bool Animating() const { return animation_.isActive(); }
    bool IsRegistered(int t) const { return Slot(t).registered; }
    bool IsInGame(int t) const;  // its result is on the board: all before the start
    std::array<bool, kTeamSlots> TeamsShown() const;
    const QString& TypedName(int t) const { return Slot(t).typed; }
    // The name registered under, which the board shows; empty for a slot not registered.
    const QString& RegisteredName(int t) const { return Slot(t).registeredName; }
    // The team's name on the console and in messages: the box's text at the start.
    const QString& TeamName(int t) const { return Slot(t).consoleName; }
    // The labels as shown, their places in the language of the moment.
    QString PanelText(int t) const;   // the console's name label: name, then the place
    QString ResultText(int t) const;  // the board's result label: registered name or colour
    // The move buttons offered now (OfferedMoves of the phase and the board).
    std::array<bool, 5> Offered(int t) const;
    StartNeeds StartReadiness() const { return startNeeds_; }
    int Minutes() const { return minutes_; }
    bool MinutesBlank() const { return minutesBlank_; }
    bool AddOffered() const { return addOffered_; }
    bool SubtractOffered() const { return subtractOffered_; }
    const QString& Notice() const { return notice_; }
    // The messages sent during this pause, to be shown after the resume.
    const QStringList& HeldMessages() const { return held_.Messages(); }
    QString ClockText() const;
    RulesView Rules() const { return rules_; }
    bool FullScreen() const { return fullScreen_; }
    int BoardChosen() const { return state_.fieldChosen; }
    int BoardCount() const { return state_.fieldsNumber; }
    bool CanUndo() const;
    const UndoHistory& History() const { return history_; }
    // Which game this is, when it started, the seconds played and the finish times.
    const PlayFacts& Play() const { return play_; }
    // Counts every change of the undo history, so that a save sees one.
    uint64_t HistoryVersion() const { return historyVersion_; }
    std::optional<QString> BoardDescription(int field) const;
    const GameState& State() const { return state_; }
    int TicksPerStep() const { return 1000 / animation_.interval(); }
    QTimer& ClockTimer() { return clock_; }
    QTimer& AnimationTimer() { return animation_; }

    // The slots' colour names as the history stores them, and in the interface's language.
    static QString ColourName(int t);
    static QString ColourTitle(int t);

  signals:
    void phaseChanged(GamePhase phase);
    void teamChanged(int t);  // registration, name, offered moves, place
    void setUpChanged();      // what the start needs, the minutes, the time offers
    void boardChosen(int field);
    void clockShown();  // the clock was shown anew (every second, every change)
    void noticeChanged();
    void rulesChanged();
    void tokensMoved();  // an animation tick: the board is drawn anew
    // A move begun: its token has left its point, enlarged, and waits for the next tick.
    void moveBegun(int t);
    void fullScreenChanged(bool on);
    void undoPossibleChanged(bool possible);
    void recordApplied();  // resume or undo: everything may have changed
    // Events of the game, for the sound and the results.
    void started();
    void shortcutTaken(int t);
    void bombHit(int t);
    void teamFinished(int t);
    void ended();
    void changed();  // what a save keeps has changed

  private:
    // What the game knows of a slot; what is shown of it is derived (PanelText, Offered).
    struct TeamSlot {
        QString typed;
        bool registered = false;
        QString registeredName;
        QString consoleName;      // the box's text at the start
        bool startMoves = false;  // as SlotRecord::startMoves
    };
    const TeamSlot& Slot(int t) const { return slots_[static_cast<size_t>(t)]; }
    TeamSlot& Slot(int t) { return slots_[static_cast<size_t>(t)]; }
    static bool ValidSlot(int t) { return t >= 0 && t < kTeamSlots; }
    bool InGame() const { return phase_ == GamePhase::Running || phase_ == GamePhase::Paused; }

    void SetPhase(GamePhase phase);
    void SetNotice(const QString& text);
    // An announcement of the host's (a message, a time change): held while paused.
    void AnnounceOrHold(const QString& message);
    void ShowNextQueued();  // once the line is free
    static QString SetUpNotice();
    static QString GameOverNotice();
    QString TeamNotice(int t, const QString& text) const;  // "%1" is the name
    void RefreshTimeOffers();
    void RefreshTeam(int t);  // a team coming to rest: its moves, a lead, a place
    void RefreshTeams();
    void SetRules(RulesView rules);
    void PushUndo(int slot);
    void UpdateUndoPossible();
    bool ApplySetUp(const GameRecord& record);
    void ResetPlay();  // the board's state of a game not yet started
    void ApplyInGame(const GameRecord& record);
    void Changed() { emit changed(); }

    GameState& state_;
    GamePhase phase_ = GamePhase::SetUp;
    std::array<TeamSlot, kTeamSlots> slots_{};
    StartNeeds startNeeds_ = StartNeeds::TeamsAndLength;
    int minutes_ = 0;
    bool minutesBlank_ = false;
    bool addOffered_ = true;
    bool subtractOffered_ = true;
    QString notice_;
    HeldAnnouncements held_;  // the host's announcements of the pause, then their queue
    RulesView rules_ = RulesView::BoardShown;
    bool fullScreen_ = false;
    bool undoPossible_ = false;
    DescriptionSource descriptions_;
    UndoHistory history_;
    uint64_t historyVersion_ = 0;
    PlayFacts play_;
    QTimer clock_;      // the game clock, once a second
    QTimer animation_;  // the moves, 33 ms a tick
};

}  // namespace pelunda
