/*
 * Turns the bytes of a save into a SavedGame, or into one sentence fragment saying why that cannot
 * be done. Control runs in one direction: the root object is parsed and its version checked, the
 * game record is read, then the undo history is rebuilt entry by entry, and lastly the result is
 * matched to the board set. A Reader is passed down through the record functions and keeps the
 * first fault, so they read on with default values and their callers ask Failed() before using
 * what came back. The version travels with it, because slots before version 3 are laid out
 * differently.
 */
#include "engine/game_record_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/json_patch.h"

namespace pelunda {

namespace {

// Goes through the phases and compares each one's SavedPhaseName with the text, so reading and
// writing share one set of names. The match is exact and case-sensitive: "paused" gives Paused,
// "Paused" gives nothing. A phase added to the enum must be added to this list too, or files
// written in it will be refused.
std::optional<GamePhase> PhaseFromName(const QString& name) {
    for (GamePhase phase :
         {GamePhase::SetUp, GamePhase::Running, GamePhase::Paused, GamePhase::Finished}) {
        if (SavedPhaseName(phase) == name)
            return phase;
    }
    return std::nullopt;
}

// Reads fields of a JSON object, remembering the first one that is missing or of a wrong kind.
class Reader {
  public:
    // `where` is put before the fault text, for example the number of the undo entry; it is empty
    // for the game itself.
    explicit Reader(QString where) : where_(std::move(where)) {}

    bool Failed() const { return fault_.has_value(); }
    // Only to be called once Failed() is true: it dereferences the optional without a check.
    const QString& Fault() const { return *fault_; }
    // The first fault wins and later ones are dropped. One missing field can thus trip several
    // checks down the line, and the message still names the field where the trouble began.
    void Fail(const QString& what) {
        if (!fault_)
            fault_ = where_ + what;
    }

    // A missing key gives an Undefined value, which the typed readers below turn into a default. A
    // JSON null is not Undefined: it passes here and is refused by the check of its kind.
    QJsonValue Field(const QJsonObject& object, const QString& key) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            Fail(QCoreApplication::translate("pelunda::GameRecord", "нет поля «%1»").arg(key));
        return value;
    }
    // Undefined is left out of the kind check because Field has already recorded it as missing. On
    // a fault the result is false.
    bool Bool(const QJsonObject& object, const QString& key) {
        const QJsonValue value = Field(object, key);
        if (!value.isUndefined() && !value.isBool())
            Fail(QCoreApplication::translate("pelunda::GameRecord", "поле «%1» не логическое")
                     .arg(key));
        return value.toBool();
    }
    QString String(const QJsonObject& object, const QString& key) {
        const QJsonValue value = Field(object, key);
        if (!value.isUndefined() && !value.isString())
            Fail(
                QCoreApplication::translate("pelunda::GameRecord", "поле «%1» не строка").arg(key));
        return value.toString();
    }
    // JSON numbers arrive as doubles, so a whole number is recognised by being equal to its floor:
    // 3.0 is taken, 3.5 is a fault. The range is checked before the cast, since casting a double
    // that does not fit the integer type is undefined. The limits are compared as doubles too, so
    // they should be values a double holds exactly, as the 32-bit limits and 2^53 are. On a fault
    // the result is 0.
    int64_t Integer(const QJsonValue& value, const QString& key, int64_t low, int64_t high) {
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) ||
            number < static_cast<double>(low) || number > static_cast<double>(high)) {
            Fail(QCoreApplication::translate("pelunda::GameRecord",
                                             "поле «%1» не целое число в допустимых пределах")
                     .arg(key));
            return 0;
        }
        return static_cast<int64_t>(number);
    }
    int32_t Int32(const QJsonObject& object, const QString& key) {
        return static_cast<int32_t>(Integer(Field(object, key), key,
                                            std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    }
    // The bound of 1e30 lies well below the largest float, about 3.4e38, so narrowing the double
    // cannot overflow. Digits beyond a float's precision are rounded away.
    float Float(const QJsonValue& value, const QString& key) {
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || !std::isfinite(number) || std::fabs(number) > 1e30) {
            Fail(QCoreApplication::translate("pelunda::GameRecord", "поле «%1» не число").arg(key));
            return 0.0f;
        }
        return static_cast<float>(number);
    }
    // A `size` of zero or more must match exactly; a negative one accepts an array of any length.
    // A fault gives an empty array, so loops that run to its size do nothing, while code that
    // takes elements by fixed index asks Failed() first.
    QJsonArray Array(const QJsonValue& value, const QString& key, qsizetype size) {
        if (!value.isArray() || (size >= 0 && value.toArray().size() != size)) {
            Fail(size >= 0
                     ? QCoreApplication::translate("pelunda::GameRecord",
                                                   "поле «%1» не список из %2")
                           .arg(key)
                           .arg(size)
                     : QCoreApplication::translate("pelunda::GameRecord", "поле «%1» не список")
                           .arg(key));
            return QJsonArray();
        }
        return value.toArray();
    }

  private:
    QString where_;
    std::optional<QString> fault_;
};

// Saves written before the play facts were kept have none: the defaults stand.
PlayFacts PlayFromJson(const QJsonValue& value, Reader& in) {
    PlayFacts play;
    // Only the absence of the whole object is forgiven. Once "play" is there, each of its fields
    // is required, and a missing one makes the record unreadable.
    if (value.isUndefined())
        return play;
    if (!value.isObject()) {
        in.Fail(QCoreApplication::translate("pelunda::GameRecord", "поле «play» не объект"));
        return play;
    }
    const QJsonObject object = value.toObject();
    play.id = in.String(object, QStringLiteral("id"));
    // 2^53 is the limit up to which a double holds every whole number, so a value within it comes
    // through JSON unchanged.
    play.startedAtMs = in.Integer(in.Field(object, QStringLiteral("startedAt")),
                                  QStringLiteral("startedAt"), 0, 1LL << 53);
    play.secondsPlayed = in.Integer(in.Field(object, QStringLiteral("secondsPlayed")),
                                    QStringLiteral("secondsPlayed"), 0, 1LL << 53);
    play.lengthMinutes = in.Int32(object, QStringLiteral("minutes"));
    play.boardHash = in.String(object, QStringLiteral("board"));
    const QJsonArray finished = in.Array(in.Field(object, QStringLiteral("finishedAfter")),
                                         QStringLiteral("finishedAfter"), kTeamSlots);
    // A null stands for a team with no finishing time and leaves its optional empty. It has to be
    // told apart from 0, which is an accepted time.
    for (qsizetype t = 0; t < finished.size() && !in.Failed(); ++t) {
        if (!finished[t].isNull())
            play.finishedAfter[static_cast<size_t>(t)] =
                in.Integer(finished[t], QStringLiteral("finishedAfter"), 0, 1LL << 53);
    }
    return play;
}

// The place list: ten pairs of team and place.
void PlacesFromJson(const QJsonObject& object, Reader& in, GameState& s) {
    const QJsonArray places =
        in.Array(in.Field(object, QStringLiteral("places")), QStringLiteral("places"), kTeamSlots);
    for (qsizetype i = 0; i < places.size() && !in.Failed(); ++i) {
        // The pair is team first, place second, the order in which RecordToJson writes it. The
        // break below leaves the remaining entries at their defaults; the record is given up
        // anyway once the fault is seen.
        const QJsonArray pair = in.Array(places[i], QStringLiteral("places"), 2);
        if (in.Failed())
            break;
        TeamPlace& entry = s.Teams_Places[static_cast<size_t>(i)];
        entry.team =
            static_cast<int32_t>(in.Integer(pair[0], QStringLiteral("places"), -1000, 1000));
        entry.place =
            static_cast<int32_t>(in.Integer(pair[1], QStringLiteral("places"), -1000, 1000));
    }
}

// The place texts that the labels of versions 1 and 2 held, in every language those versions
// spoke: "%1" is the place.
constexpr std::array<QStringView, 2> kOldPlaceTexts = {u"%1 место", u"Place %1"};

// Splits each text at "%1" and asks whether the line has the same beginning and end with only the
// digits 0 to 9 between them. For "12 место" the beginning is empty, the end is " место" and the
// middle "12" passes; "Place A" fails on its middle.
bool IsOldPlaceText(QStringView line) {
    for (QStringView text : kOldPlaceTexts) {
        const qsizetype at = text.indexOf(u"%1");
        const QStringView before = text.left(at);
        const QStringView after = text.mid(at + 2);
        // The line must be longer than both ends together, so at least one character is left for
        // the number. Without this an empty middle would pass, as all_of is true for an empty
        // range, and "Place " alone would count as a place.
        if (line.size() <= before.size() + after.size() || !line.startsWith(before) ||
            !line.endsWith(after))
            continue;
        const QStringView number =
            line.mid(before.size(), line.size() - before.size() - after.size());
        if (std::all_of(number.begin(), number.end(),
                        [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return true;
    }
    return false;
}

// A label of version 1 or 2 without the place texts after its name: one, or several where a
// language switch over the results left the place of one language in the name
// ("Совы\n1 место\nPlace 1").
QString WithoutOldPlaceTexts(QString label) {
    // Works from the last line upwards: "Совы\n1 место\nPlace 1" loses "Place 1", then "1 место",
    // and ends as "Совы" when no newline is left. It stops at the first line that is not a place
    // text, so a line break inside the name itself survives. A label of a single line is returned
    // whole, even if it reads like a place.
    for (qsizetype newline = label.lastIndexOf(u'\n'); newline >= 0;
         newline = label.lastIndexOf(u'\n')) {
        if (!IsOldPlaceText(QStringView(label).mid(newline + 1)))
            break;
        label.truncate(newline);
    }
    return label;
}

// The names of slot t as versions 1 and 2 kept them, in the labels shown, and its moves as the
// buttons shown: the names are the labels before their places; "11100" may be the start's
// moves (SlotFromJson then asks the token).
void OldSlotNamesFromJson(const QJsonObject& slot, size_t t, Reader& in, GameRecord& record) {
    SlotRecord& r = record.teams[t];
    r.typed = in.String(slot, QStringLiteral("nameBox"));
    r.registered = in.Bool(slot, QStringLiteral("registered"));
    r.consoleName = WithoutOldPlaceTexts(in.String(slot, QStringLiteral("nameLabel")));
    const QString resultLabel = in.String(slot, QStringLiteral("resultLabel"));
    // A slot not registered showed its colour there.
    if (r.registered)
        r.registeredName = WithoutOldPlaceTexts(resultLabel);
    const QString buttons = in.String(slot, QStringLiteral("buttons"));
    // Five characters of which the zeros and ones together make five means that no other character
    // is present. The check waits for Failed() so that a missing field is not reported as a badly
    // formed one.
    if (!in.Failed() && (buttons.size() != 5 || buttons.count(u'0') + buttons.count(u'1') != 5))
        in.Fail(QCoreApplication::translate("pelunda::GameRecord",
                                            "поле «buttons» не из пяти знаков 0 и 1"));
    // Only a first guess, since a board point could also have offered these same buttons. The
    // score, the leader mark and the phase decide in SlotFromJson.
    r.startMoves = buttons == QStringLiteral("11100");
}

// Slot t of the record: its names, its score, its token and its move.
void SlotFromJson(const QJsonObject& slot, size_t t, int version, Reader& in, GameRecord& record) {
    GameState& s = record.state;
    SlotRecord& r = record.teams[t];
    if (version >= 3) {
        r.typed = in.String(slot, QStringLiteral("typed"));
        r.registered = in.Bool(slot, QStringLiteral("registered"));
        r.registeredName = in.String(slot, QStringLiteral("registeredName"));
        r.consoleName = in.String(slot, QStringLiteral("consoleName"));
        r.startMoves = in.Bool(slot, QStringLiteral("startMoves"));
    } else {
        OldSlotNamesFromJson(slot, t, in, record);
    }
    s.Teams_Scores[t] = in.Int32(slot, QStringLiteral("score"));
    const QJsonArray circle =
        in.Array(in.Field(slot, QStringLiteral("circle")), QStringLiteral("circle"), 3);
    // The three numbers are left, top and diameter, in the order RecordToJson writes them. They
    // are taken only if the list had exactly three elements and nothing failed earlier.
    if (!in.Failed()) {
        s.Teams_Circles[t] = TeamCircle{in.Float(circle[0], QStringLiteral("circle")),
                                        in.Float(circle[1], QStringLiteral("circle")),
                                        in.Float(circle[2], QStringLiteral("circle"))};
    }
    const QJsonArray moves =
        in.Array(in.Field(slot, QStringLiteral("moves")), QStringLiteral("moves"), 3);
    if (!in.Failed()) {
        // Reads one of ticksLeft, jump and leaderMark, in that order. The braces below evaluate
        // their parts from left to right, so a fault is recorded for the first bad one.
        const auto part = [&](int k) {
            return static_cast<int32_t>(
                in.Integer(moves[k], QStringLiteral("moves"), -100000, 100000));
        };
        s.Moves[t] = TeamMoves{part(0), part(1), part(2)};
    }
    // "11100" in an older file is the start's moves where the team has not moved: on point 1,
    // no leader mark. Elsewhere the buttons followed the board, as they now do.
    if (version < 3)
        r.startMoves = r.startMoves && s.Teams_Scores[t] == 1 && s.Moves[t].leaderMark == 0 &&
                       record.phase != GamePhase::SetUp;
}

// Builds a record field by field and returns it even when something failed, so the caller must ask
// in.Failed() before using it. The phase is read first because the pause flag and the older slots'
// start moves depend on it.
GameRecord RecordFromJson(const QJsonObject& object, int version, Reader& in) {
    GameRecord record;
    GameState& s = record.state;
    const QString phase = in.String(object, QStringLiteral("phase"));
    if (std::optional<GamePhase> known = PhaseFromName(phase)) {
        record.phase = *known;
    } else if (!in.Failed()) {
        // An unknown phase is quoted in the message, cut to 40 characters so that a damaged file
        // cannot fill the message with its text.
        in.Fail(QCoreApplication::translate("pelunda::GameRecord", "неизвестная фаза игры «%1»")
                    .arg(phase.left(40)));
    }
    s.fieldChosen = in.Int32(object, QStringLiteral("board"));
    s.PointsAmount = in.Int32(object, QStringLiteral("points"));
    s.EllipseRad = in.Float(in.Field(object, QStringLiteral("tokenSize")), "tokenSize");
    // Whole seconds that a double holds exactly.
    s.Time = in.Integer(in.Field(object, QStringLiteral("time")), QStringLiteral("time"),
                        -(1LL << 53), 1LL << 53);
    record.minutes = in.Int32(object, QStringLiteral("minutes"));
    record.fullScreen = in.Bool(object, QStringLiteral("fullScreen"));
    s.Team_Place = in.Int32(object, QStringLiteral("teamPlace"));
    s.TeamsInGame = in.Int32(object, QStringLiteral("teamsInGame"));
    // Older files kept the pause's flag as well: the phase says it.
    s.GamePaused = record.phase == GamePhase::Paused;
    s.ShowNotice = in.Int32(object, QStringLiteral("notice"));

    PlacesFromJson(object, in, s);

    const QJsonArray teams =
        in.Array(in.Field(object, QStringLiteral("slots")), QStringLiteral("slots"), kTeamSlots);
    for (qsizetype i = 0; i < teams.size() && !in.Failed(); ++i) {
        // Checked here because toObject() on another kind gives an empty object, and the fault
        // would then name a missing field instead of the slot. Slots are counted from 1 in the
        // message.
        if (!teams[i].isObject()) {
            in.Fail(
                QCoreApplication::translate("pelunda::GameRecord", "слот %1 не объект").arg(i + 1));
            break;
        }
        SlotFromJson(teams[i].toObject(), static_cast<size_t>(i), version, in, record);
    }
    // The value is taken straight from the object, not through Field, since its absence is allowed
    // and must not be recorded as a fault.
    if (!in.Failed())
        record.play = PlayFromJson(object.value(QStringLiteral("play")), in);
    return record;
}

}  // namespace

namespace {

// The file's root object once its bytes parse, its format and version checked; or the fault.
std::variant<QJsonObject, QString> SavedRoot(const QByteArray& bytes) {
    // Empty is tested before parsing, so that a file of no bytes or only white space gets its own
    // message and not the one for broken JSON.
    if (bytes.trimmed().isEmpty())
        return QCoreApplication::translate("pelunda::GameRecord", "файл пуст");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // A write cut short leaves valid JSON up to the cut: the parser runs out of text.
        const bool cutShort = error.offset >= bytes.trimmed().size() - 1 ||
                              error.error == QJsonParseError::UnterminatedObject ||
                              error.error == QJsonParseError::UnterminatedArray ||
                              error.error == QJsonParseError::UnterminatedString;
        // An error at the very end also occurs in text that was not JSON at all, so the file is
        // called torn only if it begins as an object does. Anything else is reported as not JSON.
        if (cutShort && bytes.trimmed().startsWith('{'))
            return QCoreApplication::translate("pelunda::GameRecord",
                                               "файл оборван (запись не завершена)");
        return QCoreApplication::translate("pelunda::GameRecord", "файл не в формате JSON");
    }
    if (!document.isObject())
        return QCoreApplication::translate("pelunda::GameRecord", "в файле нет описания игры");
    const QJsonObject root = document.object();
    // A missing or non-string "format" reads as an empty string and is refused here, before the
    // version is looked at.
    if (root.value(QStringLiteral("format")).toString() != kSaveFormatName)
        return QCoreApplication::translate("pelunda::GameRecord", "это не файл сохранённой игры");
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A missing version is not a double and fails with the rest. Whole numbers from 1 up go on, so
    // 2.5 and 0 are refused here, and the later toInt() loses nothing.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1)
        return QCoreApplication::translate("pelunda::GameRecord", "неверная версия формата");
    // A newer file is refused outright instead of read in part, as its fields may have changed
    // their meaning. With a reader at format 3, a file of format 4 gets this message naming both
    // numbers.
    if (version.toDouble() > kSaveFormatVersion) {
        return QCoreApplication::translate(
                   "pelunda::GameRecord",
                   "файл записан более новой версией программы (формат %1, а эта "
                   "программа читает формат %2)")
            .arg(version.toDouble())
            .arg(kSaveFormatVersion);
    }
    return root;
}

// The undo history, oldest first: each entry whole, or as its change from the one before.
std::optional<QString> HistoryFromJson(const QJsonArray& history, int version, SavedGame& saved) {
    QJsonObject previous;
    for (qsizetype i = 0; i < history.size(); ++i) {
        // A new Reader for each entry puts that entry's number, counted from 1, before its fault.
        Reader in(QCoreApplication::translate("pelunda::GameRecord", "история отмены, запись %1: ")
                      .arg(i + 1));
        if (!history[i].isObject())
            return QCoreApplication::translate("pelunda::GameRecord",
                                               "история отмены, запись %1: не объект")
                .arg(i + 1);
        const QJsonObject entry = history[i].toObject();
        UndoEntry undoEntry;
        undoEntry.slot = in.Int32(entry, QStringLiteral("slot"));
        // The first entry has nothing to be a change from, so it must hold "before" whatever else
        // it holds. Later entries may hold either, which is how the whole entries of version 1 are
        // read by the same loop.
        const bool changed = entry.contains(QStringLiteral("change")) && i > 0;
        const QString key = changed ? QStringLiteral("change") : QStringLiteral("before");
        const QJsonValue value = in.Field(entry, key);
        if (!in.Failed() && !value.isObject())
            in.Fail(
                QCoreApplication::translate("pelunda::GameRecord", "поле «%1» не объект").arg(key));
        if (in.Failed())
            return in.Fault();
        std::optional<QJsonObject> before = value.toObject();
        if (changed)
            before = ApplyJsonPatch(previous, value.toObject());
        // Empty only when the patch could not be applied to the previous record; a whole entry has
        // its value here already.
        if (!before)
            return QCoreApplication::translate(
                       "pelunda::GameRecord",
                       "история отмены, запись %1: изменение не подходит к записи "
                       "перед ним")
                .arg(i + 1);
        undoEntry.before = RecordFromJson(*before, version, in);
        if (in.Failed())
            return in.Fault();
        // Kept as the JSON after patching, because the next entry's change was taken against the
        // full record and not against this entry's patch.
        previous = *before;
        saved.history.push_back(std::move(undoEntry));
    }
    return std::nullopt;
}

}  // namespace

std::variant<SavedGame, QString> SavedGameFromJson(const QByteArray& bytes,
                                                   const BoardFacts& facts) {
    std::variant<QJsonObject, QString> read = SavedRoot(bytes);
    if (const QString* fault = std::get_if<QString>(&read))
        return *fault;
    const QJsonObject root = std::get<QJsonObject>(std::move(read));

    SavedGame saved;
    Reader game(QString{});
    const QJsonValue gameValue = root.value(QStringLiteral("game"));
    if (!gameValue.isObject())
        return QCoreApplication::translate("pelunda::GameRecord", "нет поля «game»");
    // SavedRoot has let through only whole numbers from 1 to kSaveFormatVersion, so this
    // conversion is exact.
    const int version = root.value(QStringLiteral("version")).toInt();
    saved.game = RecordFromJson(gameValue.toObject(), version, game);
    if (game.Failed())
        return game.Fault();
    const QJsonValue undo = root.value(QStringLiteral("undo"));
    if (!undo.isArray())
        return QCoreApplication::translate("pelunda::GameRecord", "нет поля «undo»");
    if (std::optional<QString> fault = HistoryFromJson(undo.toArray(), version, saved))
        return *fault;
    // A missing key, or one that is not a string, gives an empty clockKey and no fault.
    saved.clockKey = root.value(QStringLiteral("clock")).toString();
    // Must come before the check below: it may move the game to the board's present place in the
    // choice, and CheckSavedGame looks at the record against the board found there. The other way
    // round, a game whose board had only moved could be tested against a different board.
    if (std::optional<QString> fault = FindSavedBoard(saved, facts))
        return *fault;
    if (std::optional<QString> fault = CheckSavedGame(saved, facts))
        return *fault;
    return saved;
}

}  // namespace pelunda
