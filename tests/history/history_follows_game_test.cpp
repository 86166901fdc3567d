// The results history follows the game through undo and a restart: an end taken back and made
// again leaves one row, the last end's; a game resumed after the program was killed keeps its
// start, its length, the seconds played before and the finish times; a game whose end reached
// the history but not the save (killed in between) is not stored twice; the row, the CSV of
// Ctrl+S and the board agree after every end; a new game with the same teams is a row of its
// own beside the first game's.

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStringList>
#include <future>
#include <map>

#include "history/sqlite_results_store.h"
#include "host/keeper_fixture.h"
#include "services/game_events.h"
#include "support/csv_reader.h"
#include "support/memory_results_store.h"
#include "views/game_actions.h"
#include "views/results_views.h"

namespace pelunda::testing {
namespace {

class HistoryFollowsGame : public KeeperFixture {
  protected:
    QString DatabasePath() const { return folder.filePath(QStringLiteral("history.sqlite")); }
    // The program started anew on the same folders (the previous one as a kill -9 leaves it).
    void Restart() {
        BuildKept();
        program->Events().UseStore(std::make_unique<SqliteResultsStore>(DatabasePath()));
    }
    std::vector<StoredGame> Stored() {
        // The history is written on its own thread.
        EXPECT_TRUE(program->Events().WaitForHistory());
        SqliteResultsStore reader(DatabasePath());
        QString fault;
        std::vector<StoredGame> games = reader.Games(&fault);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        return games;
    }
    // One step of a sequence.
    void Do(const QString& step) {
        SCOPED_TRACE(step.toStdString());
        if (step == QStringLiteral("start")) {
            StartWith({0, 3, 7}, 15);
            startedAt = QDateTime::fromMSecsSinceEpoch(game->Play().startedAtMs);
        } else if (step.startsWith(QStringLiteral("tick"))) {
            Tick(step.mid(4).toInt());
        } else if (step == QStringLiteral("finish3")) {
            MoveToLastButOne(3);
            Move(3, 0);
            ASSERT_NE(state.PlaceOf(3), kNoPlace);
        } else if (step.startsWith(QStringLiteral("move"))) {
            Move(step.mid(4).toInt(), 1);
        } else if (step == QStringLiteral("end")) {
            ASSERT_EQ(game->End(), Verdict::Done);
            Flush();
            CheckTheRowIsTheBoard();
        } else if (step == QStringLiteral("end-moving")) {
            // Ended with a token three steps under way: it goes on to its point, and that is
            // the point of the results.
            Click(TeamButton(7, 2));
            for (int i = 0; i < 20; ++i)
                game->AnimationTick();
            ASSERT_TRUE(game->Animating());
            ASSERT_EQ(game->End(), Verdict::Done);
            RunAnimation();
            Flush();
            CheckTheRowIsTheBoard();
        } else if (step == QStringLiteral("end-unsaved")) {
            // Killed after the history took the end and before the save did: the file still
            // holds the running game.
            Flush();
            const QByteArray running = SaveBytes();
            Do(QStringLiteral("end"));
            Flush();
            QFile file(program->Keeper().File()->Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(running);
        } else if (step == QStringLiteral("undo")) {
            ASSERT_EQ(game->Undo(), Verdict::Done);
            Flush();
            EXPECT_FALSE(program->Results().SaveResultsAction()->isEnabled());
        } else if (step == QStringLiteral("kill")) {
            Flush();
            Restart();
            Answer(QStringLiteral("Resume_Btn"));
        } else if (step == QStringLiteral("unpause")) {
            ASSERT_EQ(game->Resume(), Verdict::Done);
        } else {
            FAIL() << "unknown step";
        }
    }
    QByteArray SaveBytes() {
        QFile file(program->Keeper().File()->Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // After an end: one row for this game, equal to the board and to the CSV of Ctrl+S.
    void CheckTheRowIsTheBoard() {
        const std::vector<StoredGame> games = Stored();
        ASSERT_EQ(games.size(), 1u);
        const GameResult& row = games[0].result;
        EXPECT_EQ(row.minutes, 15);
        EXPECT_EQ(row.secondsPlayed, game->Play().secondsPlayed);
        EXPECT_EQ(row.secondsPlayed, 15 * 60 - state.Time);
        EXPECT_EQ(row.startedAt.toMSecsSinceEpoch(), startedAt.toMSecsSinceEpoch());
        std::map<int, int> places;
        for (const TeamResult& team : row.teams) {
            SCOPED_TRACE(team.slot);
            places[team.slot] = team.place;
            EXPECT_EQ(team.place, state.PlaceOf(team.slot));
            EXPECT_EQ(team.finalPoint, state.Teams_Scores[static_cast<size_t>(team.slot)]);
            EXPECT_EQ(team.finishedAfterSeconds.has_value(), team.slot == 3 && finished);
            if (team.finishedAfterSeconds) {
                EXPECT_EQ(*team.finishedAfterSeconds, finishedAfter);
            }
        }
        EXPECT_EQ(places.size(), 3u);
        const QString csvPath = folder.filePath(QStringLiteral("results.csv"));
        QString fault;
        ASSERT_TRUE(
            program->Events().SaveResultsTo(csvPath, GameEvents::ResultsFormat::Csv, &fault))
            << fault.toStdString();
        QFile csv(csvPath);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const std::vector<QStringList> records = ReadCsv(csv.readAll());
        ASSERT_EQ(records.size(), row.teams.size() + 1);
        for (size_t i = 0; i < row.teams.size(); ++i) {
            EXPECT_EQ(records[i + 1][0], QString::number(row.teams[i].place));
            EXPECT_EQ(records[i + 1][1], row.teams[i].name);
            EXPECT_EQ(records[i + 1][3], QString::number(row.teams[i].finalPoint));
        }
    }

    QDateTime startedAt;
    bool finished = false;
    int64_t finishedAfter = 0;
};

// Rule: after every end of every sequence of ends, undos, kills and resumes, the history holds
// one row for the game, the last end's, equal to the board and to the CSV.
TEST_F(HistoryFollowsGame, TheRowIsTheLastEndsWhateverCameBefore) {
    Restart();
    const struct {
        const char* name;
        QStringList steps;
        bool finishes;  // team 4 (slot 3) reaches the finish after 4 seconds
    } cases[] = {
        {"end, undo, moves, end",
         {"start", "end", "undo", "unpause", "move0", "move7", "end"},
         false},
        {"end, undo, end, undo, end",
         {"start", "tick2", "end", "undo", "end", "undo", "unpause", "tick1", "move0", "end"},
         false},
        {"a finish, a kill, the end",
         {"start", "tick4", "finish3", "tick3", "kill", "unpause", "tick5", "end"},
         true},
        {"a finish, a kill, the end taken back and made again",
         {"start", "tick4", "finish3", "tick1", "kill", "unpause", "tick2", "end", "undo",
          "unpause", "move7", "end"},
         true},
        {"the end in the history but not in the save, a kill, the end again",
         {"start", "tick4", "finish3", "tick2", "end-unsaved", "kill", "unpause", "move0", "end"},
         true},
        {"ended with a token under way, undo, end",
         {"start", "tick2", "end-moving", "undo", "end"},
         false},
        {"end, undo, kill, end",
         {"start", "tick2", "move0", "end", "undo", "kill", "unpause", "tick6", "move7", "end"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DatabasePath());
        QFile::remove(program->Keeper().File()->Path());
        Restart();
        finished = c.finishes;
        finishedAfter = 4;
        for (const QString& step : c.steps) {
            Do(step);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// Rule: the end reaches the save only once the history holds its results, so that a kill in
// between leaves the game to resume and end again rather than an end the history lacks.
TEST_F(HistoryFollowsGame, TheEndReachesTheSaveOnlyOnceTheHistoryHoldsIt) {
    BuildKept();
    std::promise<void> go;
    auto games = std::make_shared<std::vector<StoredGame>>();
    program->Events().UseStore(std::make_unique<StuckResultsStore>(go.get_future().share(), games));
    const auto phase = [this] {
        const QByteArray bytes = SaveBytes();
        const qsizetype at = bytes.indexOf("\"phase\":\"");
        return at < 0 ? QByteArray() : bytes.mid(at + 9, bytes.indexOf('"', at + 9) - at - 9);
    };
    Do(QStringLiteral("start"));
    Do(QStringLiteral("move0"));
    Do(QStringLiteral("tick2"));
    Flush();
    ASSERT_EQ(game->End(), Verdict::Done);
    ProcessEvents();
    program->Keeper().WaitForWrites();
    EXPECT_EQ(phase(), "running");
    EXPECT_TRUE(games->empty());
    go.set_value();
    Flush();
    EXPECT_EQ(phase(), "finished");
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().result.gameKey, game->Play().id);
}

// Rule: "Новая игра с теми же командами" keeps the finished game's row as it was; the save is
// the new set-up with no undo history, and the next game ends in a row of its own.
TEST_F(HistoryFollowsGame, ANewGameWithTheSameTeamsIsARowOfItsOwn) {
    Restart();
    Do(QStringLiteral("start"));
    Do(QStringLiteral("tick3"));
    Do(QStringLiteral("move0"));
    Do(QStringLiteral("end"));
    const GameResult first = Stored().at(0).result;
    program->Actions().Of(CommandId::NewGameWithSameTeams)->trigger();
    Flush();
    const QJsonObject save = QJsonDocument::fromJson(SaveBytes()).object();
    EXPECT_EQ(save.value(QStringLiteral("game")).toObject().value(QStringLiteral("phase")),
              QStringLiteral("setup"));
    EXPECT_TRUE(save.value(QStringLiteral("undo")).toArray().isEmpty());
    EXPECT_FALSE(program->Results().SaveResultsAction()->isEnabled());

    Click(Button("Game_Btn"));  // "Начать игру", the same teams and 15 minutes
    ASSERT_TRUE(game->ClockRunning());
    Tick(5);
    Move(7, 1);
    ASSERT_EQ(game->End(), Verdict::Done);
    Flush();
    const std::vector<StoredGame> games = Stored();
    ASSERT_EQ(games.size(), 2u);
    const GameResult& second = games[0].result;
    const GameResult& kept = games[1].result;
    EXPECT_NE(second.gameKey, first.gameKey);
    EXPECT_EQ(kept.gameKey, first.gameKey);
    EXPECT_EQ(kept.secondsPlayed, 3);
    EXPECT_EQ(second.secondsPlayed, 5);
    EXPECT_EQ(second.minutes, 15);
    ASSERT_EQ(second.teams.size(), first.teams.size());
    QStringList firstNames, secondNames;
    for (size_t i = 0; i < first.teams.size(); ++i) {
        firstNames << QString::number(first.teams[i].slot) + first.teams[i].name;
        secondNames << QString::number(second.teams[i].slot) + second.teams[i].name;
    }
    firstNames.sort();
    secondNames.sort();
    EXPECT_EQ(secondNames, firstNames);
}

}  // namespace
}  // namespace pelunda::testing
