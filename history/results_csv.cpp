/*
 * Turns game results into CSV bytes, for one game or for the whole history. Both builders collect
 * each row as a list of cells and pass it through CsvRecord, which runs every cell through
 * CsvField, so escaping happens in one place. The text grows as a QString and becomes UTF-8 once
 * at the end, behind a single byte order mark.
 */
#include "history/results_csv.h"

#include <QCoreApplication>

#include "engine/slot_colours.h"

namespace pelunda {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QString kLineEnd = QStringLiteral("\r\n");

QString FinishText(const TeamResult& team) {
    // A team without a finish time leaves this cell empty, so the row keeps its five columns.
    return team.finishedAfterSeconds ? DurationText(*team.finishedAfterSeconds) : QString();
}

QStringList TeamFields(const TeamResult& team) {
    return {QString::number(team.place), team.name, SlotColourTitle(team.colourName),
            QString::number(team.finalPoint), FinishText(team)};
}

// The titles stand in the same order as the cells of TeamFields; a column added or moved in one
// has to change in the other.
QStringList TeamHeader() {
    return {QCoreApplication::translate("pelunda::ResultsCsv", "Место"),
            QCoreApplication::translate("pelunda::ResultsCsv", "Команда"),
            QCoreApplication::translate("pelunda::ResultsCsv", "Цвет"),
            QCoreApplication::translate("pelunda::ResultsCsv", "Точка"),
            QCoreApplication::translate("pelunda::ResultsCsv", "Финиш через")};
}

QString DateText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

QString CsvField(const QString& cell) {
    // A cell that a spreadsheet would take for a formula is kept as text by a leading quote.
    const bool formula = !cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front());
    // The apostrophe goes in before the test for quotes, so both can apply: =A1,B1 becomes '=A1,B1
    // and leaves as "'=A1,B1".
    const QString text = formula ? u'\'' + cell : cell;
    const bool quote =
        text.contains(u'"') || text.contains(u',') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString doubled = text;
    // Doubled before the outer pair goes on, which must stay single.
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString CsvRecord(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted.push_back(CsvField(field));
    return quoted.join(u',');
}

QByteArray GameResultsCsv(const GameResult& game) {
    QString text = CsvRecord(TeamHeader()) + kLineEnd;
    for (const TeamResult& team : game.teams)
        text += CsvRecord(TeamFields(team)) + kLineEnd;
    return kByteOrderMark + text.toUtf8();
}

QByteArray HistoryCsv(const std::vector<StoredGame>& games) {
    const QStringList header =
        QStringList{QCoreApplication::translate("pelunda::ResultsCsv", "Начало"),
                    QCoreApplication::translate("pelunda::ResultsCsv", "Поле"),
                    QCoreApplication::translate("pelunda::ResultsCsv", "Минут"),
                    QCoreApplication::translate("pelunda::ResultsCsv", "Сыграно")} +
        TeamHeader();
    QString text = CsvRecord(header) + kLineEnd;
    for (const StoredGame& stored : games) {
        const GameResult& game = stored.result;
        // These four cells match the four titles put before TeamHeader and repeat on each team's
        // row; a game without teams adds no row.
        const QStringList gameFields = {DateText(game.startedAt), QString::number(game.board),
                                        QString::number(game.minutes),
                                        DurationText(game.secondsPlayed)};
        for (const TeamResult& team : game.teams)
            text += CsvRecord(gameFields + TeamFields(team)) + kLineEnd;
    }
    return kByteOrderMark + text.toUtf8();
}

}  // namespace pelunda
