// The results history in a real SQLite file: games come back exactly as stored, newest first;
// a game is written whole or not at all; deletion; and files that are not ours (a newer schema,
// another database, not a database) are refused with a clear line and left byte for byte.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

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
        QStringList statements;  // how the file is made
        const char* line;        // the refusal says this
    } cases[] = {
        {"newer schema",
         {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, future TEXT)"),
          QStringLiteral("INSERT INTO games (future) VALUES ('x')"),
          QStringLiteral("PRAGMA user_version = 3")},
         "более новой версией Пелунды (версия 3, эта программа знает версию 2)"},
        {"another database",
         {QStringLiteral("CREATE TABLE notes (text TEXT)")},
         "не является историей результатов Пелунды"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path());
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        Execute(Path(), c.statements);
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

// Rule: a file SQLite cannot read (damaged, not a database) is set aside byte for byte as
// history.damaged.sqlite and a new history takes the game; the host is told once, and every
// later game is kept as usual.
TEST_F(SqliteStoreTest, ADamagedHistoryIsSetAsideAndANewOneStarted) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    QByteArray damaged(4096, 'x');
    damaged.replace(0, 16, QByteArray("SQLite format 3\0", 16));  // a header, then junk
    for (const QByteArray& bytes : {QByteArray(4096, 'x'), damaged}) {
        SCOPED_TRACE(bytes.left(6).toStdString());
        QFile::remove(Path());
        {
            QFile file(Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        SqliteResultsStore store(Path());
        QString fault;
        ASSERT_TRUE(store.Save(Game(noon, {QStringLiteral("А")}), &fault)) << fault.toStdString();
        const QString notice = store.TakeNotice();
        EXPECT_TRUE(notice.contains(QStringLiteral("отложен"))) << notice.toStdString();
        EXPECT_TRUE(store.TakeNotice().isEmpty());
        EXPECT_EQ(Bytes(store.DamagedPath()), bytes);
        ASSERT_TRUE(store.Save(Game(noon.addSecs(60), {QStringLiteral("Б")}), &fault));
        EXPECT_TRUE(store.TakeNotice().isEmpty());
        EXPECT_EQ(store.Games(&fault).size(), 2u) << fault.toStdString();
    }
}

// Rule: a game stored again under its id replaces its row (teams included); games without an id
// are each kept.
TEST_F(SqliteStoreTest, AGameStoredAgainUnderItsIdReplacesItsRow) {
    SqliteResultsStore store(Path());
    QString fault;
    GameResult first = Game(noon, {QStringLiteral("А"), QStringLiteral("Б")});
    first.gameKey = QStringLiteral("game-1");
    GameResult again = Game(noon.addSecs(90), {QStringLiteral("Б"), QStringLiteral("А")});
    again.gameKey = first.gameKey;
    GameResult other = Game(noon.addSecs(30), {QStringLiteral("В")});
    ASSERT_TRUE(store.Save(first, &fault)) << fault.toStdString();
    ASSERT_TRUE(store.Save(other, &fault));
    ASSERT_TRUE(store.Save(other, &fault));
    ASSERT_TRUE(store.Save(again, &fault)) << fault.toStdString();
    const std::vector<StoredGame> games = store.Games(&fault);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].result, again);
    EXPECT_EQ(games[1].result, other);
    EXPECT_EQ(Count(Path(), QStringLiteral("SELECT count(*) FROM teams")), 4);
}

// Rule: a history of the first schema keeps its games, is brought up to this one, and then takes
// games with an id.
TEST_F(SqliteStoreTest, AHistoryOfTheFirstSchemaIsUpgradedWithItsGames) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    Execute(Path(),
            {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL,"
                            " ended_at TEXT NOT NULL, board INTEGER NOT NULL, minutes INTEGER "
                            "NOT NULL, seconds_played INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE teams (game_id INTEGER NOT NULL REFERENCES games(id),"
                            " result_row INTEGER NOT NULL, slot INTEGER NOT NULL, name TEXT NOT "
                            "NULL, colour_name TEXT NOT NULL, colour TEXT NOT NULL, final_point "
                            "INTEGER NOT NULL, place INTEGER NOT NULL, finished_after_seconds "
                            "INTEGER, PRIMARY KEY (game_id, result_row))"),
             QStringLiteral("INSERT INTO games VALUES (1, '2026-12-18T11:00:00.000Z', "
                            "'2026-12-18T11:25:00.000Z', 2, 25, 1500)"),
             QStringLiteral("INSERT INTO teams VALUES (1, 0, 4, 'Старые', 'Синий', '#0000ff', "
                            "21, 1, 1400)"),
             QStringLiteral("PRAGMA user_version = 1")});
    SqliteResultsStore store(Path());
    QString fault;
    GameResult keyed = Game(noon.addDays(1), {QStringLiteral("Новые")});
    keyed.gameKey = QStringLiteral("game-2");
    ASSERT_TRUE(store.Save(keyed, &fault)) << fault.toStdString();
    ASSERT_TRUE(store.Save(keyed, &fault)) << fault.toStdString();
    const std::vector<StoredGame> games = store.Games(&fault);
    ASSERT_EQ(games.size(), 2u) << fault.toStdString();
    EXPECT_EQ(games[0].result, keyed);
    EXPECT_EQ(games[1].result.teams.at(0).name, QStringLiteral("Старые"));
    EXPECT_EQ(games[1].result.secondsPlayed, 1500);
    EXPECT_EQ(Count(Path(), QStringLiteral("PRAGMA user_version")), 2);
}

// Rule: the history is a regular file of its folder: a FIFO, a link out of the folder or a link
// to /dev/zero in its place is refused at once with a reason (nothing hangs, nothing is read
// through the link) and the link's target is left byte for byte.
TEST_F(SqliteStoreTest, AHistoryThatIsNotARegularFileIsRefusedUnopened) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("other.sqlite"));
    {
        SqliteResultsStore other(outside);
        QString fault;
        ASSERT_TRUE(other.Save(Game(noon, {QStringLiteral("Чужие")}), &fault));
    }
    const QByteArray before = Bytes(outside);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    const QByteArray path = QFile::encodeName(Path());
    const struct {
        const char* what;
        std::function<int()> make;
        const char* line;
    } cases[] = {
        {"FIFO", [&] { return mkfifo(path.constData(), 0600); }, "канал"},
        {"link out of the folder",
         [&] { return symlink(QFile::encodeName(outside).constData(), path.constData()); },
         "ссылка"},
        {"link to /dev/zero", [&] { return symlink("/dev/zero", path.constData()); }, "ссылка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unlink(path.constData());
        ASSERT_EQ(c.make(), 0);
        SqliteResultsStore store(Path());
        QString fault;
        EXPECT_FALSE(store.Save(Game(noon, {QStringLiteral("А")}), &fault));
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.line))) << fault.toStdString();
        fault.clear();
        EXPECT_TRUE(store.Games(&fault).empty());
        EXPECT_FALSE(fault.isEmpty());
    }
    EXPECT_EQ(Bytes(outside), before);
}

// Rule: a new history is readable by its owner only, whatever the umask.
TEST_F(SqliteStoreTest, ANewHistoryIsForItsOwnerOnly) {
    const mode_t mask = umask(022);
    {
        SqliteResultsStore store(Path());
        QString fault;
        EXPECT_TRUE(store.Save(Game(noon, {QStringLiteral("А")}), &fault)) << fault.toStdString();
    }
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace pelunda::testing
