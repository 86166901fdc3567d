#pragma once
// A GameRecord is everything needed to put a game back, as facts: the game state, the phase,
// the names typed and registered, the minutes, full screen. Nothing shown is kept: the labels
// with their places and the move buttons are derived from the facts, in the language of the
// moment. The save file, the resume and the undo history are all built on records.
//
// A record never holds a token in motion: SettleMovingTokens plays every move on to its end
// (a bomb arrival flown back to point 1) on a copy, so a record is the game as it will stand
// once the tokens rest.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "engine/game_phase.h"
#include "engine/game_state.h"

namespace pelunda {

struct SlotRecord {
    QString typed;  // what the host has typed for the slot
    bool registered = false;
    QString registeredName;  // the name registered under, which the board shows
    QString consoleName;     // the name on the console and in messages: what was typed at the start
    // Neither moved nor the game resumed since the start: offered "1" to "3" whatever the first
    // point allows (OfferedMoves).
    bool startMoves = false;

    bool operator==(const SlotRecord&) const = default;
};

// What the results history keeps of a game beyond its board: which game it is, when it started,
// how long the clock ran and when each team reached the finish. Saves written before these were
// kept read with the defaults (no id, no start, no length).
struct PlayFacts {
    QString id;                 // random, one per started game; empty before the start
    qint64 startedAtMs = 0;     // milliseconds since the epoch; 0 when not known
    int64_t secondsPlayed = 0;  // seconds the clock ran, pauses not counted
    int lengthMinutes = 0;      // the length set at the start; 0 when not known
    QString boardHash;          // BoardHash of the board's description at the start; or empty
    std::array<std::optional<int64_t>, kTeamSlots> finishedAfter{};  // clock seconds

    bool operator==(const PlayFacts&) const = default;
};

struct GameRecord {
    GamePhase phase = GamePhase::SetUp;
    // Points and PossibleMoves are rebuilt from the board when a record is put back; occupants
    // follow from the scores, GamePaused from the phase. fieldsNumber belongs to the board set,
    // not to the game.
    GameState state;
    std::array<SlotRecord, kTeamSlots> teams;
    int minutes = 0;  // the spinner's value
    bool fullScreen = false;
    PlayFacts play;
};

// Equal as games: every field a record keeps, floats compared exactly.
bool SameGame(const GameRecord& a, const GameRecord& b);

// One entry of the undo history: the game before a team's move (slot 0..9), or before the end
// of the game (slot kEndOfGame).
inline constexpr int kEndOfGame = -1;
struct UndoEntry {
    int slot = kEndOfGame;
    GameRecord before;
};

// What a save file holds: the game now and the undo history, oldest first.
struct SavedGame {
    GameRecord game;
    std::vector<UndoEntry> history;
    // The key the save was written with, which its clock's journal names; empty in saves
    // written before the journal was kept.
    QString clockKey;
};

// Plays every moving token on to its end as the animation would, bomb flights included.
// Returns which teams were moving.
std::array<bool, kTeamSlots> SettleMovingTokens(GameState& state, int ticksPerStep);

// The move buttons a resting team is offered while the clock runs: the moves its point allows,
// "—" above point 1; none on the last point.
std::array<bool, 5> ButtonsAtRest(const GameState& state, int t);

// The move buttons team t is offered: while the game runs and its token rests below the last
// point, "1" to "3" until its first move or the first resume (`startMoves`), then
// ButtonsAtRest; none otherwise.
std::array<bool, 5> OfferedMoves(GamePhase phase, const GameState& state, int t, bool startMoves);

// occupants of every point from the scores of the resting tokens.
void RecountOccupants(GameState& state);

// What the check of a loaded record knows of the board set: the number of points of each board.
struct BoardFacts {
    std::vector<int> pointsPerBoard;
    // BoardHash of each board's description; empty when not known (no check of the board).
    std::vector<QString> hashPerBoard;
};

// What identifies a board whatever its place in the board choice: a hash of its description.
QString BoardHash(const QString& description);

// A saved game whose board now stands elsewhere in the board choice (a board folder added or
// removed before the restart) is moved to it; nothing when it stands where it did or the save
// does not name it. A fault when the board is gone or its description changed.
std::optional<QString> FindSavedBoard(SavedGame& saved, const BoardFacts& facts);

// Checks a record read from outside against the board set. Returns a plain Russian sentence
// fragment naming the first fault ("очки команды 3 за последним пунктом поля"), or nothing.
std::optional<QString> CheckRecord(const GameRecord& record, const BoardFacts& facts);

// The checks of a whole saved game: the game, each history entry, and that the history belongs
// to the same game (board and registrations).
std::optional<QString> CheckSavedGame(const SavedGame& saved, const BoardFacts& facts);

}  // namespace pelunda
