#pragma once
// The clock's journal: while only the clock moves (its second, time added or taken away, the
// notice's countdown), the save file is not written again; each such change is one short line
// appended to a journal beside it instead. A line names the save it belongs to by the key that
// save was written with, so a journal left from an older save is never applied to a newer one:
//   {"key":"<the save's key>","notice":N,"played":S,"time":T}\n
// Reading takes the last whole line of the save's key; a line cut short by a kill, a line of
// another key and a line that does not read are passed over.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "engine/game_record.h"

namespace pelunda {

struct ClockFacts {
    int64_t time = 0;           // GameState::Time
    int64_t secondsPlayed = 0;  // PlayFacts::secondsPlayed
    int32_t notice = 0;         // GameState::ShowNotice

    bool operator==(const ClockFacts&) const = default;
};

ClockFacts ClockFactsOf(const GameRecord& record);

// Whether `now` is `written` but for the clock's facts (equal games included).
bool OnlyTheClockMoved(const GameRecord& written, const GameRecord& now);

// One line of the journal, its newline included.
QByteArray ClockLine(const QString& key, const ClockFacts& facts);

// The facts of the journal's last whole line of `key` put into `record`; false (the record
// untouched) when the journal has none.
bool ApplyClockJournal(const QByteArray& journal, const QString& key, GameRecord& record);

// A new key for a save: random, so that no two saves of one folder share one.
QString NewSaveKey();

}  // namespace pelunda
