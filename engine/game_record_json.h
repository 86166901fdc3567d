#pragma once
// The save file's format: JSON with a format version. A file holds the game now and the undo
// history:
//   {"format": "pelunda-game", "version": 1, "game": {...}, "undo": [{"slot": t, "before": {...}}]}
// Reading checks the bytes (empty, torn, not JSON, a future version, fields missing or of the
// wrong kind) and then the game itself against the board set (CheckSavedGame).

#include <QByteArray>
#include <QString>
#include <variant>

#include "engine/game_record.h"

namespace pelunda {

inline constexpr int kSaveFormatVersion = 1;

QByteArray SavedGameToJson(const SavedGame& saved);

// A saved game, or the reason it cannot be used: a plain Russian fragment that follows
// "Сохранённую игру прочитать не удалось: ".
std::variant<SavedGame, QString> SavedGameFromJson(const QByteArray& bytes,
                                                   const BoardFacts& facts);

}  // namespace pelunda
