// The results history in a real SQLite file: games come back exactly as stored, newest first;
// a game is written whole or not at all; deletion; and files that are not ours (a newer schema,
// another database, not a database) are refused with a clear line and left byte for byte.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "history/sqlite_results_store.h"
#include "history/tricky_names.h"

namespace pelunda::testing {
namespace {

GameResult Game(const QDateTime& endedAt, const QStringList& names, int board = 1) {
    GameResult game;
    game.startedAt = endedAt.addSecs(-1500);
    game.endedAt = endedAt;
    game.board = board;
    game.minutes = 25;
    game.secondsPlayed = 1499;
    for (int i = 0; i < names.size(); ++i) {
        TeamResult team;
        team.slot = 9 - i % 10;
        team.name = names[i];
        team.colourName = QStringLiteral("Розовый");
        team.colour = QColor(255, 105, 180);
        team.finalPoint = 21 - i;
        team.place = i + 1;
        if (i % 2 == 0)
            team.finishedAfterSeconds = 100 * i + 7;
        game.teams.push_back(team);
    }
    return game;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Runs statements on a file through a connection of the test's own.
void Execute(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-side"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-side"));
}

// One number from a query through a connection of the test's own.
int Count(const QString& path, const QString& statement) {
    int value = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-count"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        if (query.exec(statement) && query.next())
            value = query.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-count"));
    return value;
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    QString Path() const { return folder.filePath(QStringLiteral("sub/history.sqlite")); }
    QTemporaryDir folder;
    const QDateTime noon = QDateTime(QDate(2026, 12, 18), QTime(12, 0, 0, 250));
};

TEST_F(SqliteStoreTest, GamesComeBackAsStoredNewestFirstAcrossReopening) {
    const GameResult older = Game(noon, {QStringLiteral("Совы"), QStringLiteral("Лисы")}, 3);
    const GameResult newer = Game(noon.addDays(2), TrickyNames(), 4);
    {
        SqliteResultsStore store(Path());
        QString fault;
        EXPECT_TRUE(store.Games(&fault).empty());
        EXPECT_TRUE(fault.isEmpty());
        EXPECT_FALSE(QFile::exists(Path())) << "reading created the file";
        ASSERT_TRUE(store.Save(older, &fault)) << fault.toStdString();
        ASSERT_TRUE(store.Save(newer, &fault)) << fault.toStdString();
    }
    SqliteResultsStore reopened(Path());
    QString fault;
    const std::vector<StoredGame> games = reopened.Games(&fault);
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].result, newer);
    EXPECT_EQ(games[1].result, older);
    EXPECT_NE(games[0].id, games[1].id);
    for (size_t i = 0; i < newer.teams.size(); ++i)
        EXPECT_EQ(games[0].result.teams[i].name, newer.teams[i].name) << i;
}

TEST_F(SqliteStoreTest, DeletingAGameRemovesItAndItsTeams) {
    SqliteResultsStore store(Path());
    QString fault;
    ASSERT_TRUE(store.Save(Game(noon, {QStringLiteral("А")}), &fault));
    ASSERT_TRUE(
        store.Save(Game(noon.addSecs(60), {QStringLiteral("Б"), QStringLiteral("В")}), &fault));
    std::vector<StoredGame> games = store.Games(&fault);
    ASSERT_EQ(games.size(), 2u);
    ASSERT_TRUE(store.Delete(games[0].id, &fault)) << fault.toStdString();
    games = store.Games(&fault);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].result.teams.front().name, QStringLiteral("А"));
    EXPECT_EQ(Count(Path(), QStringLiteral("SELECT count(*) FROM teams")), 1);
}

TEST_F(SqliteStoreTest, AGameIsWrittenWholeOrNotAtAll) {
    {
        SqliteResultsStore store(Path());
        QString fault;
        ASSERT_TRUE(store.Save(Game(noon, {QStringLiteral("А")}), &fault));
    }
    // The third team's row is refused by the file itself, after the game and two teams went in.
    Execute(Path(),
            {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON teams WHEN "
                            "NEW.name = 'Сбой' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    SqliteResultsStore store(Path());
    QString fault;
    EXPECT_FALSE(store.Save(
        Game(noon.addSecs(60), {QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Сбой")}),
        &fault));
    EXPECT_TRUE(fault.contains(QStringLiteral("refused"))) << fault.toStdString();
    const std::vector<StoredGame> games = store.Games(&fault);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].result.teams.size(), 1u);
    EXPECT_EQ(Count(Path(), QStringLiteral("SELECT count(*) FROM teams")), 1);
    EXPECT_EQ(Count(Path(), QStringLiteral("SELECT count(*) FROM games")), 1);
}

TEST_F(SqliteStoreTest, FilesThatAreNotOursAreRefusedAndLeftByteForByte) {
    const struct {
        const char* what;
        QStringList statements;  // how the file is made; empty: not a database at all
        const char* line;        // the refusal says this
    } cases[] = {
        {"newer schema",
         {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, future TEXT)"),
          QStringLiteral("INSERT INTO games (future) VALUES ('x')"),
          QStringLiteral("PRAGMA user_version = 2")},
         "более новой версией Пелунды (версия 2, эта программа знает версию 1)"},
        {"another database",
         {QStringLiteral("CREATE TABLE notes (text TEXT)")},
         "не является историей результатов Пелунды"},
        {"not a database", {}, "не читается"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path());
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        if (c.statements.isEmpty()) {
            QFile file(Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            Execute(Path(), c.statements);
        }
        const QByteArray before = Bytes(Path());
        SqliteResultsStore store(Path());
        QString fault;
        EXPECT_FALSE(store.Save(Game(noon, {QStringLiteral("А")}), &fault));
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.line))) << fault.toStdString();
        fault.clear();
        EXPECT_TRUE(store.Games(&fault).empty());
        EXPECT_FALSE(fault.isEmpty());
        EXPECT_FALSE(store.Delete(1, &fault));
        EXPECT_EQ(Bytes(Path()), before);
        EXPECT_FALSE(QFile::exists(Path() + QStringLiteral("-journal")));
    }
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsAFaultNotACrash) {
    QFile blocker(folder.filePath(QStringLiteral("sub")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    SqliteResultsStore store(Path());
    QString fault;
    EXPECT_FALSE(store.Save(Game(noon, {QStringLiteral("А")}), &fault));
    EXPECT_TRUE(fault.contains(QStringLiteral("не удалось создать папку"))) << fault.toStdString();
}

}  // namespace
}  // namespace pelunda::testing
