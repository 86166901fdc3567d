#pragma once
// The save file's format: JSON with a format version. A file holds the game now and the undo
// history, oldest first; each entry after the first holds only what differs from the entry
// before it (a move changes a score, a token box, a label or two: tens of bytes, not a record):
//   {"clock": key, "format": "pelunda-game", "game": {...}, "undo": [{"slot": t, "before": {...}},
//    {"slot": t, "change": {patch of the previous entry's record}}, ...], "version": 2}
// "clock" is the key its clock's journal names (engine/clock_journal.h); files without it read.
// Files of version 1 (every entry a whole record, "before") still read. Reading checks the bytes
// (empty, torn, not JSON, a future version, fields missing or of the wrong kind) and then the
// game itself against the board set (CheckSavedGame).

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <variant>
#include <vector>

#include "engine/game_record.h"

namespace pelunda {

inline constexpr int kSaveFormatVersion = 2;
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
