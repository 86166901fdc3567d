/*
 * Turns the clock's facts into compact JSON lines and puts them back into a game record.
 * OnlyTheClockMoved tells whether two records differ in nothing but those facts; ClockFactsOf and
 * ClockLine then make the line to append. ApplyClockJournal walks a journal from its end and takes
 * the first line that FactsOfLine accepts. No state is kept between calls: the key passed in is
 * what ties a line to its save.
 */
#include "engine/clock_journal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <cmath>
#include <optional>

namespace pelunda {

namespace {
// A whole number that a JSON double holds exactly, within [low, high].
std::optional<int64_t> WholeIn(const QJsonValue& value, double low, double high) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Refuses 3.5 and NaN, which equals nothing. The range must hold before the cast, since
    // converting a double outside int64_t is undefined.
    if (number != std::floor(number) || number < low || number > high)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

std::optional<ClockFacts> FactsOfLine(const QByteArray& line, const QString& key) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing key reads as an empty string, so callers must not pass an empty one.
    if (object.value(QStringLiteral("key")).toString() != key)
        return std::nullopt;
    // Far wider than any game: the record's own checks judge the values once put in.
    constexpr double kWidest = 9.0e15;
    // The bound lies under 2^53, so doubles are exact here. Time may be negative: ClockTick goes
    // on counting while tokens move.
    const std::optional<int64_t> time =
        WholeIn(object.value(QStringLiteral("time")), -kWidest, kWidest);
    const std::optional<int64_t> played =
        WholeIn(object.value(QStringLiteral("played")), 0, kWidest);
    const std::optional<int64_t> notice =
        WholeIn(object.value(QStringLiteral("notice")), INT32_MIN, INT32_MAX);
    if (!time || !played || !notice)
        return std::nullopt;
    return ClockFacts{*time, *played, static_cast<int32_t>(*notice)};
}
}  // namespace

ClockFacts ClockFactsOf(const GameRecord& record) {
    return {record.state.Time, record.play.secondsPlayed, record.state.ShowNotice};
}

bool OnlyTheClockMoved(const GameRecord& written, const GameRecord& now) {
    // With the clock's facts levelled in a copy, SameGame judges all the rest.
    GameRecord clockAsWritten = now;
    clockAsWritten.state.Time = written.state.Time;
    clockAsWritten.play.secondsPlayed = written.play.secondsPlayed;
    clockAsWritten.state.ShowNotice = written.state.ShowNotice;
    return SameGame(written, clockAsWritten);
}

QByteArray ClockLine(const QString& key, const ClockFacts& facts) {
    const QJsonObject line{
        {QStringLiteral("key"), key},
        {QStringLiteral("time"), static_cast<qint64>(facts.time)},
        {QStringLiteral("played"), static_cast<qint64>(facts.secondsPlayed)},
        {QStringLiteral("notice"), facts.notice},
    };
    // Compact JSON holds no raw newline, so the one added here ends the line.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

bool ApplyClockJournal(const QByteArray& journal, const QString& key, GameRecord& record) {
    if (key.isEmpty())
        return false;
    // "A\nB\ncu" splits into A, B and "cu"; "A\n" into A and an empty piece. Even an empty journal
    // yields one piece, so there is a last one to remove.
    QList<QByteArray> lines = journal.split('\n');
    // What follows the last newline is a line cut short (or nothing).
    lines.removeLast();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (const std::optional<ClockFacts> facts = FactsOfLine(lines[i], key)) {
            record.state.Time = facts->time;
            record.play.secondsPlayed = facts->secondsPlayed;
            record.state.ShowNotice = facts->notice;
            return true;
        }
    }
    return false;
}

QString NewSaveKey() {
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

}  // namespace pelunda
