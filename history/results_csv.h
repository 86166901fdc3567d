#pragma once
// Results as CSV for a spreadsheet: UTF-8 with a byte order mark (so LibreOffice and Excel
// detect the encoding), comma-separated, CR LF between records, and every field that holds a
// quote, a comma or a line break quoted with its quotes doubled (RFC 4180). A cell that begins
// with "=", "+", "-", "@", a tab or a carriage return is written with a leading "'", so that a
// spreadsheet shows it as the text it is instead of running it as a formula; the history window
// shows the names unchanged.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "history/results_store.h"

namespace pelunda {

// One field as it goes into a record.
QString CsvField(const QString& text);
// One record, without its line end.
QString CsvRecord(const QStringList& fields);

// One game: a header, then one team a row in the order of the results column.
QByteArray GameResultsCsv(const GameResult& game);
// The whole history: a header, then one row for each team of each game, newest game first.
QByteArray HistoryCsv(const std::vector<StoredGame>& games);

}  // namespace pelunda
