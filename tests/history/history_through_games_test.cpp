// The results history through whole games on the real windows: the finished game's row in a
// real SQLite file, the saved CSV and picture of the results, a history that cannot be written
// or belongs to a newer version, and the history window (newest first, totals over the ticked
// games, deleting a game, exporting everything).

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "history/sqlite_results_store.h"
#include "host/host_fixture.h"
#include "services/game_events.h"
#include "support/csv_reader.h"
#include "support/memory_results_store.h"
#include "views/history_window.h"
#include "views/results_views.h"

namespace pelunda::testing {
namespace {

const QString kOwls = QStringLiteral("Совы \"Ночные\", 5-й «А»");
const QString kFoxes = QStringLiteral("🦊 Лисички, 🎲");
const QString kHedgehogs = QStringLiteral("\"Ежи\"");

class HistoryThroughGames : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        UseFile();
    }
    QString DatabasePath() const { return folder.filePath(QStringLiteral("data/history.sqlite")); }
    void UseFile() {
        program->Events().UseStore(std::make_unique<SqliteResultsStore>(DatabasePath()));
    }
    std::vector<StoredGame> Stored() {
        EXPECT_TRUE(program->Events().WaitForHistory());
        SqliteResultsStore reader(DatabasePath());
        QString fault;
        std::vector<StoredGame> games = reader.Games(&fault);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        return games;
    }
    // The results column of the board window, top to bottom: the labels' texts.
    QStringList ResultsColumn() {
        TableLayout* boardTable = Grid(QStringLiteral("GameBoard_Grid"));
        std::vector<std::pair<int, QString>> rows;
        for (int t = 0; t < kTeamSlots; ++t) {
            BorderLabel* label = ResultLabel(t);
            if (Seen(label) && boardTable->RowOf(label) >= 1 && state.PlaceOf(t) != kNoPlace)
                rows.emplace_back(boardTable->RowOf(label), label->text());
        }
        std::sort(rows.begin(), rows.end());
        QStringList texts;
        for (const auto& row : rows)
            texts.push_back(row.second);
        return texts;
    }
    // Three teams; Лисички reach the finish, Совы get to point 12, Ежи stay on point 1; the
    // host ends the game after `ticks` seconds.
    void PlayAGame(int ticks) {
        Register(0, kOwls);
        Register(3, kFoxes);
        Register(7, kHedgehogs);
        SetMinutes(10);
        Click(Button("Game_Btn"));
        board->JoinBoardThread();
        ProcessEvents();
        MoveToLastButOne(3);
        Tick(ticks);
        Move(3, 0);
        for (int k : {0, 3, 2, 2})
            Move(0, k);
        Click(Button("Game_Btn"));
        ASSERT_EQ(Caption("Game_Btn"), kExit);
        // The history is written on its own thread.
        ASSERT_TRUE(program->Events().WaitForHistory());
    }
    HistoryWindow* OpenHistory() {
        QAction* history = program->Results().HistoryAction();
        EXPECT_TRUE(history->isEnabled());
        EXPECT_EQ(history->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        history->trigger();
        HistoryWindow* window = program->Results().History();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }
    QTableWidget* Table(HistoryWindow* window, const char* name) {
        return Find<QTableWidget>(window, QString::fromLatin1(name));
    }

    QTemporaryDir folder;
};

TEST_F(HistoryThroughGames, AFinishedGameIsStoredAndItsCsvEqualsTheResultsColumn) {
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    PlayAGame(7);
    const QStringList column = ResultsColumn();
    ASSERT_EQ(column, (QStringList{kFoxes + QStringLiteral("\n1 место"),
                                   kOwls + QStringLiteral("\n2 место"),
                                   kHedgehogs + QStringLiteral("\n3 место")}));

    const std::vector<StoredGame> games = Stored();
    ASSERT_EQ(games.size(), 1u);
    const GameResult& game = games[0].result;
    EXPECT_EQ(game.board, 1);
    EXPECT_EQ(game.minutes, 10);
    EXPECT_EQ(game.secondsPlayed, 7);
    EXPECT_GE(game.startedAt, before);
    EXPECT_LE(game.startedAt, game.endedAt);
    EXPECT_LE(game.endedAt, QDateTime::currentDateTime());
    ASSERT_EQ(game.teams.size(), 3u);
    const struct {
        int slot;
        QString name;
        const char* colour;
        int point;
        int place;
        std::optional<int64_t> finished;
    } expected[] = {{3, kFoxes, "Оранжевый", 21, 1, 7},
                    {0, kOwls, "Серый", 12, 2, std::nullopt},
                    {7, kHedgehogs, "Голубой", 1, 3, std::nullopt}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TeamResult& team = game.teams[i];
        EXPECT_EQ(team.slot, expected[i].slot);
        EXPECT_EQ(team.name, expected[i].name);
        EXPECT_EQ(team.colourName, QString::fromUtf8(expected[i].colour));
        EXPECT_EQ(team.finalPoint, expected[i].point);
        EXPECT_EQ(team.place, expected[i].place);
        EXPECT_EQ(team.finishedAfterSeconds, expected[i].finished);
    }

    // Ctrl+S saves the same results as CSV: one record a team, cells equal to the column.
    QAction* save = program->Results().SaveResultsAction();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(static_cast<QWidget*>(control)->actions().contains(save));
    const QString csvPath = folder.filePath(QStringLiteral("results.csv"));
    QString fault;
    ASSERT_TRUE(program->Events().SaveResultsTo(csvPath, GameEvents::ResultsFormat::Csv, &fault))
        << fault.toStdString();
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::vector<QStringList> records = ReadCsv(csv.readAll());
    ASSERT_EQ(records.size(), static_cast<size_t>(column.size()) + 1);
    EXPECT_EQ(records[0][0], QStringLiteral("Место"));
    EXPECT_EQ(records[0][1], QStringLiteral("Команда"));
    for (int row = 0; row < column.size(); ++row) {
        const QStringList& record = records[static_cast<size_t>(row) + 1];
        EXPECT_EQ(record[1] + QStringLiteral("\n") + record[0] + QStringLiteral(" место"),
                  column[row]);
    }
    EXPECT_EQ(records[1][4], QStringLiteral("0:07"));

    // Or as a picture of the board window with its results.
    const QString pngPath = folder.filePath(QStringLiteral("results.png"));
    ASSERT_TRUE(program->Events().SaveResultsTo(pngPath, GameEvents::ResultsFormat::Png, &fault))
        << fault.toStdString();
    const QImage picture(pngPath);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), board->size() * board->devicePixelRatio());
}

TEST_F(HistoryThroughGames, SavingResultsIsOnlyOfferedOnceTheGameHasEnded) {
    QAction* save = program->Results().SaveResultsAction();
    EXPECT_FALSE(save->isEnabled());
    StartWith({1}, 5);
    EXPECT_FALSE(save->isEnabled());
    QString fault;
    EXPECT_FALSE(program->Events().SaveResultsTo(folder.filePath(QStringLiteral("x.csv")),
                                                 GameEvents::ResultsFormat::Csv, &fault));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.csv"))));
    Click(Button("Game_Btn"));
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(HistoryThroughGames, AGameIsStoredOnceHoweverOftenItsEndIsReported) {
    auto games = std::make_shared<std::vector<StoredGame>>();
    program->Events().UseStore(std::make_unique<MemoryResultsStore>(games));
    StartWith({4, 6}, 5);
    Tick(3);
    Click(Button("Game_Btn"));
    ASSERT_TRUE(program->Events().WaitForHistory());
    ASSERT_EQ(games->size(), 1u);
    // A second report of the same end (a game put back from a save and ended again in this
    // run) adds nothing.
    GameResult again = games->front().result;
    program->Events().GameEnded(again);
    ASSERT_TRUE(program->Events().WaitForHistory());
    EXPECT_EQ(games->size(), 1u);
    const GameResult& stored = games->front().result;
    EXPECT_EQ(stored.secondsPlayed, 3);
    EXPECT_EQ(stored.minutes, 5);
    ASSERT_EQ(stored.teams.size(), 2u);
    EXPECT_EQ(stored.teams[0].name, QStringLiteral("Команда 4"));
    EXPECT_EQ(stored.teams[1].name, QStringLiteral("Команда 6"));
    EXPECT_EQ(stored.teams[0].place, 1);
    EXPECT_EQ(stored.teams[1].place, 1);  // both still on point 1: one shared place
}

// Rule: the end never waits for the history: while the history's thread is held up in a write
// (a slow disk, a file another program holds), the end is over on the screen, the results can
// be saved, and the game is stored once the write goes through.
TEST_F(HistoryThroughGames, TheEndDoesNotWaitForTheHistory) {
    std::promise<void> go;
    auto games = std::make_shared<std::vector<StoredGame>>();
    program->Events().UseStore(std::make_unique<StuckResultsStore>(go.get_future().share(), games));
    Register(0, kOwls);
    Register(3, kFoxes);
    SetMinutes(10);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    ProcessEvents();
    Tick(2);
    Click(Button("Game_Btn"));
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_TRUE(program->Results().SaveResultsAction()->isEnabled());
    EXPECT_EQ(ResultsColumn().size(), 2);
    EXPECT_FALSE(program->Events().WaitForHistory(std::chrono::milliseconds(20)));
    EXPECT_TRUE(games->empty());
    go.set_value();
    ASSERT_TRUE(program->Events().WaitForHistory());
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().result.secondsPlayed, 2);
}

TEST_F(HistoryThroughGames, AHistoryThatCannotBeWrittenTellsTheHostOnceAndTheGameGoesOn) {
    auto attempts = std::make_shared<int>(0);
    program->Events().UseStore(std::make_unique<FailingResultsStore>(attempts));
    PlayAGame(3);
    EXPECT_EQ(*attempts, 1);
    const QList<QMessageBox*> boxes = static_cast<QWidget*>(control)->findChildren<QMessageBox*>(
        QStringLiteral("HistoryFault_Box"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("диск только для чтения")));
    // The results phase is whole: the column, the exit button, and the results can be saved.
    EXPECT_EQ(ResultsColumn().size(), 3);
    EXPECT_TRUE(Seen(Button("Game_Btn")));
    QString fault;
    EXPECT_TRUE(program->Events().SaveResultsTo(folder.filePath(QStringLiteral("r.csv")),
                                                GameEvents::ResultsFormat::Csv, &fault));
}

TEST_F(HistoryThroughGames, AHistoryOfANewerVersionIsRefusedWithAClearLineAndLeftAlone) {
    {
        QDir().mkpath(QFileInfo(DatabasePath()).absolutePath());
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(DatabasePath());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY)"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFile file(DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    PlayAGame(2);
    const QList<QMessageBox*> boxes = static_cast<QWidget*>(control)->findChildren<QMessageBox*>(
        QStringLiteral("HistoryFault_Box"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("более новой версией Пелунды")))
        << boxes[0]->text().toStdString();
    HistoryWindow* window = OpenHistory();
    ASSERT_NE(window, nullptr);
    QLabel* status = Find<QLabel>(window, QStringLiteral("HistoryStatus_Label"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains(QStringLiteral("версия 7")));
    EXPECT_EQ(Table(window, "HistoryGames_Table")->rowCount(), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// Rule: a history locked by another program is neither waited for long nor set aside: the host
// is told, and the results are stored once the lock is gone.
TEST_F(HistoryThroughGames, ALockedHistoryIsTriedAgainUntilTheResultsAreStored) {
    {
        // An earlier game, so that the file is there to be locked.
        SqliteResultsStore other(DatabasePath());
        GameResult earlier;
        earlier.startedAt = QDateTime::currentDateTime().addSecs(-3600);
        earlier.endedAt = earlier.startedAt.addSecs(600);
        QString fault;
        ASSERT_TRUE(other.Save(earlier, &fault)) << fault.toStdString();
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(DatabasePath());
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        PlayAGame(2);
        const QList<QMessageBox*> boxes =
            static_cast<QWidget*>(control)->findChildren<QMessageBox*>(
                QStringLiteral("HistoryFault_Box"));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("data/history.damaged.sqlite"))));
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Stored().size() == 2; }, GameEvents::kStoreRetryMs * 3));
    const std::vector<StoredGame> games = Stored();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].result.teams.size(), 3u);
    EXPECT_EQ(games[0].result.secondsPlayed, 2);
}

// Rule: a damaged history is set aside and a new one takes the game: the host is told in one
// box, and the game is in the history window.
TEST_F(HistoryThroughGames, ADamagedHistoryIsSetAsideAndTheGameIsKept) {
    QDir().mkpath(QFileInfo(DatabasePath()).absolutePath());
    {
        QFile file(DatabasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, '\x5a'));
    }
    PlayAGame(2);
    const QList<QMessageBox*> boxes = static_cast<QWidget*>(control)->findChildren<QMessageBox*>(
        QStringLiteral("HistoryFault_Box"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("history.damaged.sqlite")))
        << boxes[0]->text().toStdString();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("data/history.damaged.sqlite"))));
    HistoryWindow* window = OpenHistory();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Table(window, "HistoryGames_Table")->rowCount(), 1);
}

TEST_F(HistoryThroughGames, TheHistoryWindowListsGamesNewestFirstWithTotalsDeletionAndExport) {
    PlayAGame(4);  // Лисички win
    Build();
    UseFile();
    Register(1, kOwls);
    Register(2, kFoxes);
    SetMinutes(5);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    MoveToLastButOne(1);
    Move(1, 0);  // Совы win this one
    Click(Button("Game_Btn"));

    HistoryWindow* window = OpenHistory();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Пелунда — история результатов"));
    QTableWidget* games = Table(window, "HistoryGames_Table");
    QTableWidget* results = Table(window, "HistoryResults_Table");
    QTableWidget* totals = Table(window, "HistoryTotals_Table");
    ASSERT_EQ(games->rowCount(), 2);
    EXPECT_EQ(games->item(0, 2)->text(), QStringLiteral("5"));  // the newer game first
    EXPECT_EQ(games->item(1, 2)->text(), QStringLiteral("10"));
    EXPECT_EQ(games->item(0, 4)->text(), kOwls);
    ASSERT_EQ(results->rowCount(), 2);
    EXPECT_EQ(results->item(0, 1)->text(), kOwls);
    EXPECT_EQ(results->item(1, 1)->text(), kFoxes);
    games->selectRow(1);
    ASSERT_EQ(results->rowCount(), 3);
    EXPECT_EQ(results->item(0, 1)->text(), kFoxes);

    // Totals over both games: Совы and Лисички won one each; Совы reached more points.
    auto totalsRows = [&] {
        QStringList rows;
        for (int r = 0; r < totals->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells.push_back(totals->item(r, c)->text());
            rows.push_back(cells.join(u'|'));
        }
        return rows;
    };
    EXPECT_EQ(totalsRows(),
              (QStringList{kOwls + QStringLiteral("|2|1|33"), kFoxes + QStringLiteral("|2|1|22"),
                           kHedgehogs + QStringLiteral("|1|0|1")}));
    // Leaving the older game out of the totals.
    games->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(totalsRows(),
              (QStringList{kOwls + QStringLiteral("|1|1|21"), kFoxes + QStringLiteral("|1|0|1")}));

    // The whole history as CSV: a record for each team of each game.
    const QString exported = folder.filePath(QStringLiteral("all.csv"));
    QString fault;
    ASSERT_TRUE(window->ExportTo(exported, &fault)) << fault.toStdString();
    QFile csv(exported);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::vector<QStringList> records = ReadCsv(csv.readAll());
    ASSERT_EQ(records.size(), 1u + 2u + 3u);
    EXPECT_EQ(records[1][5], kOwls);
    EXPECT_EQ(records[3][5], kFoxes);
    EXPECT_EQ(records[5][5], kHedgehogs);

    // Deleting asks first; "no" keeps the game.
    QStringList asked;
    bool answer = false;
    window->SetConfirmation([&](const QString& question) {
        asked.push_back(question);
        return answer;
    });
    games->selectRow(0);
    Click(Find<QPushButton>(window, QStringLiteral("HistoryDelete_Btn")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Удалить из истории игру")));
    EXPECT_EQ(Stored().size(), 2u);
    answer = true;
    Click(Find<QPushButton>(window, QStringLiteral("HistoryDelete_Btn")));
    const std::vector<StoredGame> left = Stored();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].result.minutes, 10);
    EXPECT_EQ(games->rowCount(), 1);
}

}  // namespace
}  // namespace pelunda::testing
