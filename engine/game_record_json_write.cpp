// Writing the save file: the records as JSON, each undo entry as its change from the one before.
// A record is written as the facts it holds; the pause's flag is not written, the phase says it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/game_record_json.h"
#include "engine/json_patch.h"

namespace pelunda {

// These strings are part of the file format, and PhaseFromName reads them back through this same
// function. Changing one makes files already written with it unreadable.
QString SavedPhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::SetUp:
            return QStringLiteral("setup");
        case GamePhase::Running:
            return QStringLiteral("running");
        case GamePhase::Paused:
            return QStringLiteral("paused");
        case GamePhase::Finished:
            return QStringLiteral("finished");
    }
    // Reached only by a value outside the enum. The empty name matches no phase, so a record
    // written with it is refused on reading.
    return QString();
}

namespace {

// "minutes" here is the length set at the start, not the spinner's value that the record keeps
// under the same key one level up.
QJsonObject PlayToJson(const PlayFacts& play) {
    QJsonArray finished;
    // A team without a finishing time is written as null and not left out, so the list keeps one
    // element per slot. PlayFromJson relies on both its length and its positions.
    for (const std::optional<int64_t>& after : play.finishedAfter)
        finished.append(after ? QJsonValue(static_cast<qint64>(*after)) : QJsonValue());
    return QJsonObject{
        {QStringLiteral("id"), play.id},
        {QStringLiteral("startedAt"), play.startedAtMs},
        {QStringLiteral("secondsPlayed"), static_cast<qint64>(play.secondsPlayed)},
        {QStringLiteral("minutes"), play.lengthMinutes},
        {QStringLiteral("finishedAfter"), finished},
        {QStringLiteral("board"), play.boardHash},
    };
}

// A string as JSON writes it, quotes and escapes included: {"k":<it>} less its frame.
QByteArray JsonString(const QString& text) {
    // Qt's own writer does the escaping. The compact frame is five bytes, {"k":, before the string
    // and one after it: for abc the object takes 11 bytes, and the 5 from offset 5 are "abc" with
    // its quotes.
    const QByteArray object =
        QJsonDocument(QJsonObject{{QStringLiteral("k"), text}}).toJson(QJsonDocument::Compact);
    return object.mid(5, object.size() - 6);
}

}  // namespace

// Each key written here is read by name in RecordFromJson and SlotFromJson, so a change must be
// made on both sides. The slots go out in order without a number of their own: the position in the
// list is the slot.
QJsonObject RecordToJson(const GameRecord& record) {
    const GameState& s = record.state;
    QJsonArray teams;
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        const SlotRecord& r = record.teams[t];
        const TeamCircle& box = s.Teams_Circles[t];
        const TeamMoves& moves = s.Moves[t];
        teams.append(QJsonObject{
            {QStringLiteral("typed"), r.typed},
            {QStringLiteral("registered"), r.registered},
            {QStringLiteral("registeredName"), r.registeredName},
            {QStringLiteral("consoleName"), r.consoleName},
            {QStringLiteral("startMoves"), r.startMoves},
            {QStringLiteral("score"), s.Teams_Scores[t]},
            // A float widened to double is exact, and Qt writes doubles so that they read back
            // to the same value.
            {QStringLiteral("circle"),
             QJsonArray{double(box.left), double(box.top), double(box.diameter)}},
            {QStringLiteral("moves"), QJsonArray{moves.ticksLeft, moves.jump, moves.leaderMark}},
        });
    }
    QJsonArray places;
    // Team first, then place; the pair carries no keys, so the reader depends on this order.
    for (const TeamPlace& entry : s.Teams_Places)
        places.append(QJsonArray{entry.team, entry.place});
    return QJsonObject{
        {QStringLiteral("phase"), SavedPhaseName(record.phase)},
        {QStringLiteral("board"), s.fieldChosen},
        {QStringLiteral("points"), s.PointsAmount},
        {QStringLiteral("tokenSize"), double(s.EllipseRad)},
        {QStringLiteral("time"), static_cast<qint64>(s.Time)},
        {QStringLiteral("minutes"), record.minutes},
        {QStringLiteral("fullScreen"), record.fullScreen},
        {QStringLiteral("teamPlace"), s.Team_Place},
        {QStringLiteral("teamsInGame"), s.TeamsInGame},
        {QStringLiteral("notice"), s.ShowNotice},
        {QStringLiteral("places"), places},
        {QStringLiteral("slots"), teams},
        {QStringLiteral("play"), PlayToJson(record.play)},
    };
}

// Without a previous record the entry holds `before` whole; otherwise it holds only the patch that
// leads from `previous` to `before`. `previous` must be the record of the entry that stands just
// ahead in the file, as the reader applies the patch to exactly that one.
QByteArray UndoEntryBytes(int slot, const QJsonObject& before, const QJsonObject* previous) {
    const QJsonObject entry =
        previous == nullptr
            ? QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("before"), before}}
            : QJsonObject{{QStringLiteral("slot"), slot},
                          {QStringLiteral("change"), JsonPatchOf(*previous, before)}};
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

QByteArray SaveBytes(const QJsonObject& game, const QByteArray& joinedEntries,
                     const QString& clockKey) {
    // The keys in the order QJsonDocument writes them, so that the bytes are those of one
    // document.
    QByteArray bytes = "{";
    // An empty key leaves "clock" out altogether, and the reader turns its absence back into an
    // empty key.
    if (!clockKey.isEmpty()) {
        bytes += "\"clock\":" + JsonString(clockKey) + ',';
    }
    bytes += "\"format\":\"" + kSaveFormatName.toUtf8() + "\",\"game\":";
    bytes += QJsonDocument(game).toJson(QJsonDocument::Compact);
    bytes += ",\"undo\":[";
    // Pasted in as they are: the caller supplies the commas between entries and none at the ends.
    // An empty array of bytes gives "undo":[], which reads as no history.
    bytes += joinedEntries;
    bytes += "],\"version\":" + QByteArray::number(kSaveFormatVersion) + '}';
    return bytes;
}

QByteArray SavedGameToJson(const SavedGame& saved) {
    QByteArray entries;
    QJsonObject previous;
    // Each record is turned into JSON once and then kept as the base for the next entry. For three
    // entries the bytes are the first record whole, the change from first to second and the change
    // from second to third, with a comma before the second and the third.
    for (size_t i = 0; i < saved.history.size(); ++i) {
        const QJsonObject before = RecordToJson(saved.history[i].before);
        if (i > 0)
            entries += ',';
        entries += UndoEntryBytes(saved.history[i].slot, before, i > 0 ? &previous : nullptr);
        previous = before;
    }
    return SaveBytes(RecordToJson(saved.game), entries, saved.clockKey);
}

}  // namespace pelunda
