// The save file's format: a record read back is the record written, the file holds facts and no
// text shown, files of the older versions read to the same facts, and every fault of a file
// from outside (empty, torn, not JSON, a future version, an inconsistent game) is refused with a
// plain line instead of being put into the game.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTranslator>
#include <functional>
#include <limits>
#include <variant>

#include <gtest/gtest.h>

#include "engine/game_record.h"
#include "engine/game_record_json.h"

namespace pelunda {
namespace {

const BoardFacts kFacts{{21, 16, 18, 21}, {}};

// The set-up: slot 2 registered as "Ежи", its box holding another name since.
GameRecord SetUpGame() {
    GameRecord setUp;
    for (int t = 0; t < kTeamSlots; ++t)
        setUp.state.Teams_Places[static_cast<size_t>(t)] = TeamPlace{t, kNoPlace};
    setUp.teams[2].registered = true;
    setUp.teams[2].registeredName = QStringLiteral("Ежи");
    setUp.teams[2].typed = QStringLiteral("Ежи, но потом");
    setUp.state.TeamsInGame = 1;
    setUp.state.fieldChosen = 3;
    setUp.minutes = 45;
    return setUp;
}

// A running game on board 1: slot 0 on point 3, slot 4 on point 21 with place 1 (its box
// held another name than it was registered under at the start).
GameRecord RunningGame() {
    GameRecord record;
    record.phase = GamePhase::Running;
    GameState& s = record.state;
    s.fieldChosen = 0;
    s.PointsAmount = 21;
    s.EllipseRad = 96.0f;
    for (int t = 0; t < kTeamSlots; ++t)
        s.Teams_Places[static_cast<size_t>(t)] = TeamPlace{t, kNoPlace};
    for (int t : {0, 4}) {
        SlotRecord& slot = record.teams[static_cast<size_t>(t)];
        slot.registered = true;
        slot.typed = QStringLiteral("Совы %1").arg(t);
        slot.registeredName = slot.typed;
        slot.consoleName = slot.typed;
    }
    record.teams[4].consoleName = QStringLiteral("Совы 4, переименованы");
    s.Teams_Scores[0] = 3;
    s.Teams_Circles[0] = TeamCircle{312.25f, 0.1f, 96.0f};
    s.Moves[0].leaderMark = -1;
    s.Teams_Scores[4] = 21;
    s.Teams_Circles[4] = TeamCircle{1800.3333f, 955.123f, 96.0f};
    s.Teams_Places[4].place = 1;
    s.Team_Place = 2;
    s.TeamsInGame = 2;
    s.Time = 1234;
    s.ShowNotice = 3;
    record.minutes = 5;
    record.fullScreen = true;
    return record;
}

// The game with two entries of history: before the first move of slot 0, and before the end.
SavedGame WithHistory(GameRecord game) {
    SavedGame saved{std::move(game), {}, {}};
    GameRecord before = saved.game;
    before.phase = GamePhase::Running;
    before.state.GamePaused = false;
    GameRecord beforeMove = before;
    beforeMove.state.Teams_Scores[0] = 1;
    beforeMove.state.Moves[0].leaderMark = 0;
    beforeMove.teams[0].startMoves = true;
    saved.history.push_back({0, beforeMove});
    saved.history.push_back({kEndOfGame, before});
    return saved;
}

QString FaultOf(const QByteArray& bytes) {
    std::variant<SavedGame, QString> read = SavedGameFromJson(bytes, kFacts);
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

// The written bytes as a JSON object, for tests that break one field.
QJsonObject Root(const SavedGame& saved) {
    return QJsonDocument::fromJson(SavedGameToJson(saved)).object();
}

// Rule: every phase, with its history, reads back to the same game, floats to the bit.
TEST(GameRecordJson, RoundTripOverThePhases) {
    const GameRecord setUp = SetUpGame();
    GameRecord paused = RunningGame();
    paused.phase = GamePhase::Paused;
    paused.state.GamePaused = true;
    GameRecord finished = RunningGame();
    finished.phase = GamePhase::Finished;
    GameRecord hours = RunningGame();
    hours.state.Time = 45 * 60 + int64_t{10000} * 180 * 60;  // 10 000 clicks of 180 minutes
    GameRecord withFacts = RunningGame();
    withFacts.play.id = QStringLiteral("5b1c0a3e-7f7e-4d55-9d6f-0c1e2f3a4b5c");
    withFacts.play.startedAtMs = 1766222400123;
    withFacts.play.secondsPlayed = 1500;
    withFacts.play.lengthMinutes = 45;
    withFacts.play.finishedAfter[4] = 1499;
    withFacts.play.finishedAfter[0] = 0;
    withFacts.play.boardHash = BoardHash(QStringLiteral("21\n..."));
    GameRecord odd = RunningGame();
    odd.state.Time = -3;  // the clock ran on while a token finished its move
    odd.teams[0].typed = QStringLiteral("🦊 \"кавычки\" \\ \u0007");
    odd.teams[4].registeredName = QStringLiteral("Совы\n1 место");  // a name is kept as it is
    odd.state.Teams_Circles[0].left = -0.0f;

    struct Case {
        const char* name;
        SavedGame saved;
    };
    const std::vector<Case> cases = {
        {"set-up", {setUp, {}, {}}},
        {"running", {RunningGame(), {}, {}}},
        {"running with history", WithHistory(RunningGame())},
        {"paused", WithHistory(paused)},
        {"finished", WithHistory(finished)},
        {"odd texts and numbers", {odd, {}, {}}},
        {"thousands of hours added", {hours, {}, {}}},
        {"with the play facts", WithHistory(withFacts)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::variant<SavedGame, QString> read = SavedGameFromJson(SavedGameToJson(c.saved), kFacts);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(read))
            << std::get<QString>(read).toStdString();
        const SavedGame& back = std::get<SavedGame>(read);
        EXPECT_TRUE(SameGame(back.game, c.saved.game));
        EXPECT_EQ(back.game.teams, c.saved.game.teams);
        EXPECT_EQ(back.game.state.GamePaused, c.saved.game.phase == GamePhase::Paused);
        ASSERT_EQ(back.history.size(), c.saved.history.size());
        for (size_t i = 0; i < back.history.size(); ++i) {
            EXPECT_EQ(back.history[i].slot, c.saved.history[i].slot);
            EXPECT_TRUE(SameGame(back.history[i].before, c.saved.history[i].before));
        }
        // Written twice, the same bytes.
        EXPECT_EQ(SavedGameToJson(back), SavedGameToJson(c.saved));
    }
}

// Rule: a save written before the play facts were kept (no "play" field) still reads, with no
// id, start or length; a play field of the wrong kind is refused.
TEST(GameRecordJson, ASaveWithoutThePlayFactsStillReads) {
    QJsonObject root = Root(WithHistory(RunningGame()));
    QJsonObject game = root[QStringLiteral("game")].toObject();
    game.remove(QStringLiteral("play"));
    root[QStringLiteral("game")] = game;
    QJsonArray undo = root[QStringLiteral("undo")].toArray();
    for (qsizetype i = 0; i < undo.size(); ++i) {
        QJsonObject entry = undo[i].toObject();
        for (const QString& key : {QStringLiteral("before"), QStringLiteral("change")}) {
            if (!entry.contains(key))
                continue;
            QJsonObject record = entry[key].toObject();
            record.remove(QStringLiteral("play"));
            entry[key] = record;
        }
        undo[i] = entry;
    }
    root[QStringLiteral("undo")] = undo;
    std::variant<SavedGame, QString> read = SavedGameFromJson(QJsonDocument(root).toJson(), kFacts);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<QString>(read).toStdString();
    EXPECT_TRUE(SameGame(std::get<SavedGame>(read).game, RunningGame()));
    EXPECT_EQ(std::get<SavedGame>(read).game.play, PlayFacts{});

    GameRecord late = RunningGame();
    late.play.secondsPlayed = 10;
    late.play.finishedAfter[4] = 11;  // finished after the seconds played
    EXPECT_TRUE(FaultOf(SavedGameToJson({late, {}, {}})).contains(QStringLiteral("время финиша")));
    game[QStringLiteral("play")] = 7;
    root[QStringLiteral("game")] = game;
    EXPECT_TRUE(FaultOf(QJsonDocument(root).toJson()).contains(QStringLiteral("play")));
}

// A file of an older version from tests/engine/old_saves: a paused game on board 1, slot 0
// with place 1 on point 21, slot 3 on point 4; before it, the undo entries before slot 0's
// last step (slot 3 not yet moved) and before slot 3's move.
QByteArray OldSave(const char* name) {
    QFile file(QStringLiteral(PELUNDA_SOURCE_DIR "/tests/engine/old_saves/") +
               QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rule: files of versions 1 and 2 (the labels shown, places included in the language of the
// moment; version 1 every undo entry whole) read to their facts: the names without any place
// text, the pause from the phase, the start's moves from the buttons of an unmoved team.
// Written again they take version 3, with no text shown, and read back the same.
TEST(GameRecordJson, FilesOfVersionsOneAndTwoReadToTheirFacts) {
    const struct {
        const char* file;
        const char* owls;   // slot 0
        const char* foxes;  // slot 3
    } cases[] = {
        {"version1_russian.json", "Совы", "Лисы"},
        {"version1_english.json", "Owls", "Foxes"},
        {"version2_russian.json", "Совы", "Лисы"},
        // The language switched over the results, the end undone: "Совы\n1 место\nPlace 1".
        {"version2_english.json", "Совы", "Лисы"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray old = OldSave(c.file);
        ASSERT_FALSE(old.isEmpty());
        std::variant<SavedGame, QString> read = SavedGameFromJson(old, kFacts);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(read))
            << std::get<QString>(read).toStdString();
        const SavedGame back = std::get<SavedGame>(read);
        ASSERT_EQ(back.history.size(), 2u);
        for (const GameRecord* record :
             {&back.game, &back.history[0].before, &back.history[1].before}) {
            for (int t = 0; t < kTeamSlots; ++t) {
                const SlotRecord& slot = record->teams[static_cast<size_t>(t)];
                const QString name = QString::fromUtf8(t == 0 ? c.owls : c.foxes);
                const bool team = t == 0 || t == 3;
                EXPECT_EQ(slot.registered, team) << t;
                EXPECT_EQ(slot.typed, team ? name : QString()) << t;
                EXPECT_EQ(slot.registeredName, team ? name : QString()) << t;
                EXPECT_EQ(slot.consoleName, team ? name : QString()) << t;
            }
        }
        EXPECT_EQ(back.game.phase, GamePhase::Paused);
        EXPECT_TRUE(back.game.state.GamePaused);
        EXPECT_FALSE(back.history[1].before.state.GamePaused);
        EXPECT_EQ(back.game.state.PlaceOf(0), 1);
        // Version 1 kept no play facts; version 2 did.
        EXPECT_EQ(back.game.play.id.isEmpty(), QByteArray(c.file).startsWith("version1"));
        // Slot 3 had the start's moves until it moved; slot 0 on point 20 those of its point.
        EXPECT_TRUE(back.history[0].before.teams[3].startMoves);
        EXPECT_TRUE(back.history[1].before.teams[3].startMoves);
        EXPECT_FALSE(back.history[0].before.teams[0].startMoves);
        EXPECT_FALSE(back.game.teams[3].startMoves);

        const QByteArray now = SavedGameToJson(back);
        const QJsonObject root = QJsonDocument::fromJson(now).object();
        EXPECT_EQ(root[QStringLiteral("version")].toInt(), 3);
        for (const char* key : {"nameBox", "nameLabel", "resultLabel", "buttons", "paused"})
            EXPECT_FALSE(now.contains(QByteArray("\"") + key + "\":")) << key;
        EXPECT_FALSE(now.contains("\\n")) << "a place text written";
        const QJsonArray written = root[QStringLiteral("undo")].toArray();
        ASSERT_EQ(written.size(), 2);
        EXPECT_TRUE(written[0].toObject().contains(QStringLiteral("before")));
        EXPECT_TRUE(written[1].toObject().contains(QStringLiteral("change")));
        std::variant<SavedGame, QString> again = SavedGameFromJson(now, kFacts);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(again));
        EXPECT_TRUE(SameGame(std::get<SavedGame>(again).game, back.game));
        for (size_t i = 0; i < back.history.size(); ++i) {
            EXPECT_TRUE(
                SameGame(std::get<SavedGame>(again).history[i].before, back.history[i].before))
                << i;
        }
    }
    // A change that does not fit the entry before it is refused, not put into the game.
    QJsonObject broken = QJsonDocument::fromJson(OldSave("version2_russian.json")).object();
    QJsonArray entries = broken[QStringLiteral("undo")].toArray();
    QJsonObject second = entries[1].toObject();
    second[QStringLiteral("change")] =
        QJsonObject{{QStringLiteral("slots"),
                     QJsonObject{{QStringLiteral("[]"), QJsonObject{{QStringLiteral("12"), 1}}}}}};
    entries[1] = second;
    broken[QStringLiteral("undo")] = entries;
    EXPECT_TRUE(FaultOf(QJsonDocument(broken).toJson()).contains(QStringLiteral("не подходит")));
}

// Rule: of an older file's label only place texts go, in either language, as many as follow
// the name; whatever else the label holds is the name.
TEST(GameRecordJson, OlderLabelsLoseTheirPlaceTextsOnly) {
    // The English place text as the translation has it (and had it when those files were
    // written).
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/pelunda_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QString englishPlace = QCoreApplication::translate("pelunda::Game", "%1 место").arg(10);
    QCoreApplication::removeTranslator(&english);
    ASSERT_EQ(englishPlace, QStringLiteral("Place 10"));
    const struct {
        QString label;
        QString name;
    } cases[] = {
        {QStringLiteral("Совы\n1 место"), QStringLiteral("Совы")},
        {QStringLiteral("Совы\n") + englishPlace, QStringLiteral("Совы")},
        {QStringLiteral("Совы\n1 место\nPlace 1"), QStringLiteral("Совы")},
        {QStringLiteral("Совы\nPlace 2\n2 место"), QStringLiteral("Совы")},
        {QStringLiteral("Совы"), QStringLiteral("Совы")},
        {QStringLiteral("1 место"), QStringLiteral("1 место")},  // a name, not after one
        {QStringLiteral("Совы\nместо"), QStringLiteral("Совы\nместо")},
        {QStringLiteral("Совы\nPlace one"), QStringLiteral("Совы\nPlace one")},
        {QStringLiteral("Совы\n 1 место"), QStringLiteral("Совы\n 1 место")},
        {QStringLiteral("Совы\n1 место "), QStringLiteral("Совы\n1 место ")},
        {QStringLiteral("\n1 место"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        QJsonObject root = QJsonDocument::fromJson(OldSave("version1_russian.json")).object();
        QJsonObject game = root[QStringLiteral("game")].toObject();
        QJsonArray teams = game[QStringLiteral("slots")].toArray();
        QJsonObject slot = teams[0].toObject();
        slot[QStringLiteral("nameLabel")] = c.label;
        slot[QStringLiteral("resultLabel")] = c.label;
        teams[0] = slot;
        game[QStringLiteral("slots")] = teams;
        root[QStringLiteral("game")] = game;
        std::variant<SavedGame, QString> read =
            SavedGameFromJson(QJsonDocument(root).toJson(), kFacts);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(read))
            << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<SavedGame>(read).game.teams[0].registeredName, c.name);
        EXPECT_EQ(std::get<SavedGame>(read).game.teams[0].consoleName, c.name);
    }
}

// Rule: the file holds facts: the names as typed and registered, the places as numbers, and
// no text that the windows show (no label, no place text, no button, no pause flag of its own).
TEST(GameRecordJson, TheFileHoldsFactsNotTexts) {
    const QByteArray bytes = SavedGameToJson(WithHistory(RunningGame()));
    const QJsonObject game =
        QJsonDocument::fromJson(bytes).object()[QStringLiteral("game")].toObject();
    const QJsonObject placed = game[QStringLiteral("slots")].toArray()[4].toObject();
    EXPECT_EQ(placed[QStringLiteral("registeredName")].toString(), QStringLiteral("Совы 4"));
    EXPECT_EQ(placed[QStringLiteral("consoleName")].toString(),
              QStringLiteral("Совы 4, переименованы"));
    EXPECT_EQ(game[QStringLiteral("places")].toArray()[4].toArray(), (QJsonArray{4, 1}));
    for (const char* key : {"nameBox", "nameLabel", "resultLabel", "buttons", "paused"})
        EXPECT_FALSE(bytes.contains(QByteArray("\"") + key + "\":")) << key;
    EXPECT_FALSE(bytes.contains("место"));
}

// Rule: a save names its board by the hash of its description: a board that now stands at
// another place of the board choice takes the game (its history too), a board that is gone or
// changed is named as the fault, and a save or a board set that knows no hash is read as before.
TEST(GameRecordJson, TheBoardIsFoundByWhatIdentifiesIt) {
    GameRecord game = RunningGame();
    game.play.boardHash = QStringLiteral("hash-of-board-4");
    const QByteArray bytes = SavedGameToJson(WithHistory(game));
    BoardFacts moved = kFacts;
    moved.hashPerBoard = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                          QStringLiteral("hash-of-board-4")};
    std::variant<SavedGame, QString> read = SavedGameFromJson(bytes, moved);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<SavedGame>(read).game.state.fieldChosen, 3);
    for (const UndoEntry& entry : std::get<SavedGame>(read).history)
        EXPECT_EQ(entry.before.state.fieldChosen, 3);

    BoardFacts gone = moved;
    gone.hashPerBoard[3] = QStringLiteral("changed");
    read = SavedGameFromJson(bytes, gone);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_TRUE(std::get<QString>(read).contains(QStringLiteral("поля 1 этой игры больше нет")))
        << std::get<QString>(read).toStdString();

    read = SavedGameFromJson(bytes, kFacts);  // no hashes known
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    EXPECT_EQ(std::get<SavedGame>(read).game.state.fieldChosen, 0);
    read = SavedGameFromJson(SavedGameToJson(WithHistory(RunningGame())), gone);  // none saved
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    EXPECT_EQ(std::get<SavedGame>(read).game.state.fieldChosen, 0);
}

// Rule: a file that is not a whole save file of this version is refused with its reason.
TEST(GameRecordJson, FaultyBytesAreRefused) {
    const QByteArray good = SavedGameToJson(WithHistory(RunningGame()));
    QJsonObject future = Root(WithHistory(RunningGame()));
    future[QStringLiteral("version")] = kSaveFormatVersion + 1;
    QJsonObject otherFormat = future;
    otherFormat[QStringLiteral("format")] = QStringLiteral("tetris");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", QByteArray(), "файл пуст"},
        {"blank", QByteArray("  \n\t "), "файл пуст"},
        {"torn in half", good.left(good.size() / 2), "файл оборван"},
        {"torn before the last brace", good.left(good.size() - 1), "файл оборван"},
        {"not JSON", QByteArray("Пелунда, 3 команды"), "не в формате JSON"},
        {"binary", QByteArray("\x00\x01\xff\xfe", 4), "не в формате JSON"},
        {"a JSON list", QByteArray("[1, 2]"), "нет описания игры"},
        {"another format", QJsonDocument(otherFormat).toJson(), "не файл сохранённой игры"},
        {"a future version", QJsonDocument(future).toJson(), "более новой версией"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(FaultOf(c.bytes).contains(QString::fromUtf8(c.reason)))
            << FaultOf(c.bytes).toStdString();
    }
}

// Rule: cut anywhere, the file is refused, never read as a game.
TEST(GameRecordJson, EveryCutIsRefused) {
    const QByteArray good = SavedGameToJson(WithHistory(RunningGame()));
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        ASSERT_FALSE(FaultOf(good.left(cut)).isEmpty()) << "cut at " << cut;
    }
    EXPECT_TRUE(FaultOf(good).isEmpty());
}

// Rule: a game that cannot be is refused, naming what is wrong.
TEST(GameRecordCheck, InconsistentGamesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(SavedGame&)> breakIt;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"score past the last point", [](SavedGame& g) { g.game.state.Teams_Scores[0] = 22; },
         "за последним пунктом"},
        {"negative score", [](SavedGame& g) { g.game.state.Teams_Scores[0] = -1; },
         "отрицательные очки"},
        {"unknown board", [](SavedGame& g) { g.game.state.fieldChosen = 4; }, "неизвестное поле 5"},
        {"negative board", [](SavedGame& g) { g.game.state.fieldChosen = -1; }, "неизвестное поле"},
        {"points of another board", [](SavedGame& g) { g.game.state.PointsAmount = 16; },
         "пунктов"},
        {"place list slot out of range",
         [](SavedGame& g) { g.game.state.Teams_Places[3].team = 10; }, "вне слотов"},
        {"place list slot twice", [](SavedGame& g) { g.game.state.Teams_Places[3].team = 0; },
         "дважды"},
        {"place zero", [](SavedGame& g) { g.game.state.Teams_Places[0].place = 0; },
         "неверное место"},
        {"place of a team not in the game",
         [](SavedGame& g) { g.game.state.Teams_Places[1].place = 2; }, "нет в игре"},
        {"team in the game unregistered", [](SavedGame& g) { g.game.teams[4].registered = false; },
         "без регистрации"},
        {"team count", [](SavedGame& g) { g.game.state.TeamsInGame = 3; }, "число команд"},
        {"token still moving", [](SavedGame& g) { g.game.state.Moves[0].ticksLeft = 31; },
         "неверный ход"},
        {"the start's moves after a move", [](SavedGame& g) { g.game.teams[0].startMoves = true; },
         "неверный ход команды 1"},
        {"token box not a number",
         [](SavedGame& g) {
             g.game.state.Teams_Circles[0].left = std::numeric_limits<float>::infinity();
         },
         "«circle»"},  // JSON has no infinity: refused as it is read
        {"minutes", [](SavedGame& g) { g.game.minutes = 181; }, "длительность"},
        {"next place", [](SavedGame& g) { g.game.state.Team_Place = 0; }, "следующего места"},
        {"history slot out of range", [](SavedGame& g) { g.history[0].slot = 12; },
         "история отмены, запись 1: слот 13"},
        {"history of another board",
         [](SavedGame& g) {
             g.history[1].before.state.fieldChosen = 3;
             g.history[1].before.state.PointsAmount = 21;
         },
         "другое поле"},
        {"history entry inconsistent",
         [](SavedGame& g) { g.history[1].before.state.Teams_Scores[4] = 30; },
         "запись 2: очки команды 5"},
        {"history before the start",
         [](SavedGame& g) { g.history[0].before.phase = GamePhase::SetUp; }, "не из идущей игры"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame saved = WithHistory(RunningGame());
        ASSERT_FALSE(CheckSavedGame(saved, kFacts).has_value());
        c.breakIt(saved);
        const QString fault = FaultOf(SavedGameToJson(saved));
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.reason))) << fault.toStdString();
    }
    GameRecord setUp = SetUpGame();
    setUp.teams[2].startMoves = true;
    EXPECT_TRUE(FaultOf(SavedGameToJson({setUp, {}, {}})).contains(QStringLiteral("кнопки ходов")));
}

// Rule: a field missing or of the wrong kind is named, not guessed.
TEST(GameRecordJson, MissingAndMistypedFieldsAreNamed) {
    const QJsonObject root = Root(WithHistory(RunningGame()));
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> breakIt;
        const char* reason;
    };
    auto inGame = [](QJsonObject& r, const QString& key, const QJsonValue& value) {
        QJsonObject game = r[QStringLiteral("game")].toObject();
        if (value.isUndefined()) {
            game.remove(key);
        } else {
            game[key] = value;
        }
        r[QStringLiteral("game")] = game;
    };
    const std::vector<Case> cases = {
        {"no game", [](QJsonObject& r) { r.remove(QStringLiteral("game")); }, "«game»"},
        {"no history", [](QJsonObject& r) { r.remove(QStringLiteral("undo")); }, "«undo»"},
        {"no time",
         [&](QJsonObject& r) { inGame(r, QStringLiteral("time"), QJsonValue::Undefined); },
         "нет поля «time»"},
        {"time as text",
         [&](QJsonObject& r) { inGame(r, QStringLiteral("time"), QStringLiteral("10")); },
         "«time» не целое"},
        {"fractional board", [&](QJsonObject& r) { inGame(r, QStringLiteral("board"), 0.5); },
         "«board» не целое"},
        {"unknown phase",
         [&](QJsonObject& r) { inGame(r, QStringLiteral("phase"), QStringLiteral("lunch")); },
         "фаза"},
        {"nine slots",
         [&](QJsonObject& r) {
             QJsonArray teams =
                 r[QStringLiteral("game")].toObject()[QStringLiteral("slots")].toArray();
             teams.removeLast();
             inGame(r, QStringLiteral("slots"), teams);
         },
         "«slots» не список из 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject broken = root;
        c.breakIt(broken);
        const QString fault = FaultOf(QJsonDocument(broken).toJson());
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.reason))) << fault.toStdString();
    }
}

}  // namespace
}  // namespace pelunda
