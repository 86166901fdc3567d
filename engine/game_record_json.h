#pragma once
// The save file's format: JSON with a format version. A file holds the game now and the undo
// history, oldest first; each entry after the first holds only what differs from the entry
// before it (a move changes a score, a token box, a leader mark: tens of bytes, not a record):
//   {"clock": key, "format": "pelunda-game", "game": {...}, "undo": [{"slot": t, "before": {...}},
//    {"slot": t, "change": {patch of the previous entry's record}}, ...], "version": 3}
// A record holds facts: per slot what was typed, the registration, the registered name, the
// name on the console and whether the start's moves still stand; the places are numbers in
// "places". What the labels and buttons show is derived when the game is put back.
// "clock" is the key its clock's journal names (engine/clock_journal.h); files without it read.
// Files of versions 1 and 2 still read: they kept the labels shown ("nameLabel", "resultLabel",
// places included, in the language of the moment), the box ("nameBox"), the buttons shown and
// the pause's flag, and version 1 every entry whole ("before"); the names are taken from the
// labels without their place texts in any language, and the file is written as version 3 from
// then on. Reading checks the bytes (empty, torn, not JSON, a future version, fields missing or
// of the wrong kind) and then the game itself against the board set (CheckSavedGame).

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <variant>
#include <vector>

#include "engine/game_record.h"

namespace pelunda {

inline constexpr int kSaveFormatVersion = 3;
inline const QString kSaveFormatName = QStringLiteral("pelunda-game");

// A phase as the file names it: "setup", "running", "paused", "finished".
QString SavedPhaseName(GamePhase phase);

QByteArray SavedGameToJson(const SavedGame& saved);

// The parts of a save, for a writer that keeps the entries it wrote: a record as JSON, one undo
// entry as its bytes (`previous` is the record of the entry before it, or null for the first),
// and the file from the game's record, the entries' bytes joined by commas and the save's key
// (none when empty).
QJsonObject RecordToJson(const GameRecord& record);
QByteArray UndoEntryBytes(int slot, const QJsonObject& before, const QJsonObject* previous);
QByteArray SaveBytes(const QJsonObject& game, const QByteArray& joinedEntries,
                     const QString& clockKey = QString());

// A saved game, or the reason it cannot be used: a plain Russian fragment that follows
// "Сохранённую игру прочитать не удалось: ".
std::variant<SavedGame, QString> SavedGameFromJson(const QByteArray& bytes,
                                                   const BoardFacts& facts);

}  // namespace pelunda
