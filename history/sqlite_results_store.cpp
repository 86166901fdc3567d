/*
 * Keeps finished games in two SQLite tables, one row a game and one row a team, tied by the game's
 * id. Save, Games and Delete first go through Open, which checks the path, connects, reads the
 * schema version and upgrades an older schema; once that has succeeded, open_ lets later calls
 * skip it. A missing file is no fault for Games and Delete: Open then returns true with open_
 * still false, so both test open_ too. A damaged file found on the way leaves a text in notice_
 * for TakeNotice.
 */
#include "history/sqlite_results_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <optional>

#include "files/data_files.h"

namespace pelunda {

namespace {

// result_row is the team's index in GameResult::teams, so sorting by it restores the order. The
// teams table has no ON DELETE CASCADE, which is why Save and Delete remove team rows themselves.
// A change here needs an upgrade list and a higher kSchemaVersion too, or existing files keep the
// old tables.
const char* const kSchema[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " started_at TEXT NOT NULL,"
    " ended_at TEXT NOT NULL,"
    " board INTEGER NOT NULL,"
    " minutes INTEGER NOT NULL,"
    " seconds_played INTEGER NOT NULL,"
    " game_key TEXT)",
    "CREATE UNIQUE INDEX games_by_key ON games (game_key)",
    "CREATE TABLE teams ("
    " game_id INTEGER NOT NULL REFERENCES games(id),"
    " result_row INTEGER NOT NULL,"
    " slot INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " colour_name TEXT NOT NULL,"
    " colour TEXT NOT NULL,"
    " final_point INTEGER NOT NULL,"
    " place INTEGER NOT NULL,"
    " finished_after_seconds INTEGER,"
    " PRIMARY KEY (game_id, result_row))",
};

// From the first schema: games gain the id of the game they were stored from.
const char* const kSchema1To2[] = {
    "ALTER TABLE games ADD COLUMN game_key TEXT",
    "CREATE UNIQUE INDEX games_by_key ON games (game_key)",
};

// Dates go to the file as UTC with milliseconds, and come back in local time.
QString DateText(const QDateTime& moment) {
    // One time zone and a fixed width make the text sort by time, which ORDER BY ended_at in Games
    // relies on: 12:30 at UTC+3 is stored as T09:30:00.000Z.
    return moment.toUTC().toString(Qt::ISODateWithMs);
}
QDateTime DateFrom(const QVariant& text) {
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toLocalTime();
}

bool Fail(QString* fault, const QString& what) {
    if (fault != nullptr)
        *fault = what;
    return false;
}

// Both values go in through one arg call, so a "%2" inside the path is not taken for the reason's
// place.
QString WriteFault(const QString& path, const QString& reason) {
    return QCoreApplication::translate("SqliteResultsStore", "в файл %1 нельзя записать: %2")
        .arg(path, reason);
}

QString ReadFault(const QString& path, const QString& reason) {
    return QCoreApplication::translate("SqliteResultsStore", "файл %1 не читается: %2")
        .arg(path, reason);
}

QString Reason(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("SqliteResultsStore", "неизвестная ошибка")
                          : text;
}

}  // namespace

// The address keeps the name unique among living stores, as Qt holds connections in one table for
// the whole program. The connection is made later, in OpenConnection, because Qt ties it to the
// thread that creates it, and the store may be built on another.
SqliteResultsStore::SqliteResultsStore(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("pelunda-history-%1").arg(reinterpret_cast<quintptr>(this))) {}

SqliteResultsStore::~SqliteResultsStore() {
    if (QSqlDatabase::contains(connection_)) {
        // The handle is a temporary, gone before removeDatabase runs; Qt warns when a connection
        // is removed while a handle to it lives.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString SqliteResultsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/history.sqlite");
}

// open_ is set at the very end, so after a failure at any step the next call goes through the
// steps again, which lets a later retry succeed.
bool SqliteResultsStore::Open(bool create, QString* fault) {
    if (open_)
        return true;
    const QFileInfo file(path_);
    // A link, a FIFO or a device in the file's place is never opened through.
    if (std::optional<QString> why = data_files::NotRegular(path_)) {
        return Fail(fault, tr("файл %1 не открывается: %2; он оставлен как есть").arg(path_, *why));
    }
    const bool exists = data_files::Exists(path_);
    if (!create && !exists)
        return true;  // nothing kept yet; the caller sees no games
    if (!QDir().mkpath(file.absolutePath())) {
        return Fail(fault, tr("не удалось создать папку %1").arg(file.absolutePath()));
    }
    // Created for its owner only: SQLite gives its journal the file's own permissions.
    if (!exists) {
        // O_EXCL makes this fail if something has appeared at the path since the check. The empty
        // file is a valid SQLite database of version 0, which SchemaVersion takes for a new one.
        const int fd = ::open(QFile::encodeName(path_).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    if (!OpenConnection(fault))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    bool setAside = false;
    const std::optional<int> version = SchemaVersion(db, &setAside, fault);
    // With the damaged file moved away the path is free, so Open runs again: with create it makes
    // a new file, without it returns true with open_ false, an empty history.
    if (!version)
        return setAside ? Open(create, fault) : false;
    if (*version < kSchemaVersion && !Upgrade(*version, fault))
        return false;
    open_ = true;
    return true;
}

bool SqliteResultsStore::OpenConnection(QString* fault) {
    // A failed attempt leaves its connection registered, so it is taken up again here. The false
    // keeps Qt from opening it before the path and options are set.
    QSqlDatabase db = QSqlDatabase::contains(connection_)
                          ? QSqlDatabase::database(connection_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid())
        return Fail(fault, tr("нет драйвера SQLite (пакет libqt6sql6-sqlite)"));
    db.setDatabaseName(path_);
    // A history locked by another program holds up the windows for this long at most; the
    // game's results are tried again later.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (!db.open())
        return Fail(fault, tr("файл %1 не открывается: %2").arg(path_, Reason(db.lastError())));
    return true;
}

// This query is the first real read of the file: SQLite opens lazily, so content that is no
// database shows up here and not in OpenConnection. The connection is closed wherever nothing is
// returned, so the next Open starts afresh.
std::optional<int> SqliteResultsStore::SchemaVersion(QSqlDatabase& db, bool* setAside,
                                                     QString* fault) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QString reason = Reason(query.lastError());
        // SQLITE_CORRUPT and SQLITE_NOTADB; a locked file is only busy.
        const QString code = query.lastError().nativeErrorCode();
        const bool damaged = code == QStringLiteral("11") || code == QStringLiteral("26");
        query.finish();
        db.close();
        // Every later game would be lost too: the damaged file goes aside, a new one starts.
        *setAside = damaged && SetAside(reason);
        if (!*setAside)
            Fail(fault, ReadFault(path_, reason));
        return std::nullopt;
    }
    // A database where user_version was not set reads as 0, a new file and another program's file
    // alike. The count of sqlite_master entries below tells them apart: 0 means a new file.
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion) {
        db.close();
        Fail(fault, tr("файл %1 записан более новой версией Пелунды (версия "
                       "%2, эта программа знает версию %3); он оставлен как "
                       "есть")
                        .arg(path_)
                        .arg(version)
                        .arg(kSchemaVersion));
        return std::nullopt;
    }
    // A file of ours gets its schema on first use; any other database is left alone.
    if (version == 0 && (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
                         !query.next() || query.value(0).toInt() != 0)) {
        db.close();
        Fail(fault, tr("файл %1 не является историей результатов Пелунды; он "
                       "оставлен как есть")
                        .arg(path_));
        return std::nullopt;
    }
    return version;
}

QString SqliteResultsStore::DamagedPath() const {
    return QFileInfo(path_).absoluteDir().filePath(QStringLiteral("history.damaged.sqlite"));
}

bool SqliteResultsStore::SetAside(const QString& reason) {
    const QString aside = DamagedPath();
    if (!data_files::MoveEntry(path_, aside))
        return false;
    // SQLite finds a journal by the database's name, so one left behind could be applied to the
    // new history. A journal of an earlier damaged file is removed first, as it does not belong to
    // the one now set aside.
    for (const char* journal : {"-journal", "-wal"}) {
        const QString suffix = QString::fromLatin1(journal);
        QFile::remove(aside + suffix);
        if (data_files::Exists(path_ + suffix))
            data_files::MoveEntry(path_ + suffix, aside + suffix);
    }
    QFile::remove(path_ + QStringLiteral("-shm"));
    notice_ = QCoreApplication::translate(
                  "SqliteResultsStore",
                  "файл %1 повреждён (%2); он отложен как %3, история результатов "
                  "начата заново")
                  .arg(path_, reason, aside);
    return true;
}

QString SqliteResultsStore::TakeNotice() {
    QString notice;
    std::swap(notice, notice_);
    return notice;
}

bool SqliteResultsStore::Upgrade(int version, QString* fault) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    db.transaction();
    bool done = true;
    // A new file gets the full schema at once and skips kSchema1To2, whose column and index it
    // already has. After a failed statement, done keeps the rest from running.
    if (version == 0) {
        for (const char* statement : kSchema)
            done = done && query.exec(QString::fromLatin1(statement));
    } else {
        for (const char* statement : kSchema1To2)
            done = done && query.exec(QString::fromLatin1(statement));
    }
    done = done && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (!done || !db.commit()) {
        const QString reason = Reason(query.lastError());
        db.rollback();
        db.close();
        return Fail(fault, WriteFault(path_, reason));
    }
    return true;
}

namespace {

// The teams of stored game `id`, in the order of the results column.
bool InsertTeams(QSqlQuery& query, qlonglong id, const GameResult& game) {
    // Prepared once and run for each row: exec sets the bind position back to the first place. The
    // query is the caller's, so Save can read the error from it.
    query.prepare(QStringLiteral(
        "INSERT INTO teams (game_id, result_row, slot, name, colour_name, colour, final_point, "
        "place, finished_after_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (size_t row = 0; row < game.teams.size(); ++row) {
        const TeamResult& team = game.teams[row];
        query.addBindValue(id);
        query.addBindValue(static_cast<int>(row));
        query.addBindValue(team.slot);
        query.addBindValue(team.name);
        query.addBindValue(team.colourName);
        query.addBindValue(team.colour.name(QColor::HexRgb));
        query.addBindValue(team.finalPoint);
        query.addBindValue(team.place);
        // A null marks a team that did not reach the finish; 0 would mean it was there at the
        // clock's start.
        query.addBindValue(team.finishedAfterSeconds
                               ? QVariant(static_cast<qlonglong>(*team.finishedAfterSeconds))
                               : QVariant(QMetaType::fromType<qlonglong>()));
        if (!query.exec())
            return false;
    }
    return true;
}

}  // namespace

bool SqliteResultsStore::Save(const GameResult& game, QString* fault) {
    if (!Open(true, fault))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return Fail(fault, WriteFault(path_, Reason(db.lastError())));
    QSqlQuery query(db);
    // Ends a failed Save: takes the error text, undoes the rows deleted and written so far, so
    // that the game's earlier results are still there, and returns false.
    auto rollback = [&](const QSqlQuery& failed) {
        const QString reason = Reason(failed.lastError());
        db.rollback();
        return Fail(fault, WriteFault(path_, reason));
    };
    // A game without a key is stored with NULL, because a unique index admits many NULLs but one
    // empty text: the second such game would be refused.
    const QVariant key =
        game.gameKey.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(game.gameKey);
    if (!game.gameKey.isEmpty()) {
        // The same game stored again (its end taken back and made anew, or a resume after a
        // crash between this write and the save's): the new row replaces the old.
        query.prepare(QStringLiteral(
            "DELETE FROM teams WHERE game_id IN (SELECT id FROM games WHERE game_key = ?)"));
        query.addBindValue(key);
        if (!query.exec())
            return rollback(query);
        // The games row goes second, since the statement above finds the teams through it.
        query.prepare(QStringLiteral("DELETE FROM games WHERE game_key = ?"));
        query.addBindValue(key);
        if (!query.exec())
            return rollback(query);
    }
    query.prepare(
        QStringLiteral("INSERT INTO games (started_at, ended_at, board, minutes, "
                       "seconds_played, game_key) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(DateText(game.startedAt));
    query.addBindValue(DateText(game.endedAt));
    query.addBindValue(game.board);
    query.addBindValue(game.minutes);
    query.addBindValue(static_cast<qlonglong>(game.secondsPlayed));
    query.addBindValue(key);
    if (!query.exec())
        return rollback(query);
    // Read before InsertTeams reuses the query. A replaced game may get another id than it had.
    const qlonglong id = query.lastInsertId().toLongLong();
    if (!InsertTeams(query, id, game))
        return rollback(query);
    if (!db.commit())
        return rollback(query);
    return true;
}

std::vector<StoredGame> SqliteResultsStore::Games(QString* fault) {
    std::vector<StoredGame> games;
    if (!Open(false, fault) || !open_)
        return games;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT id, started_at, ended_at, board, minutes, "
                                   "seconds_played, game_key FROM games "
                                   "ORDER BY ended_at DESC, id DESC"))) {
        Fail(fault, ReadFault(path_, Reason(query.lastError())));
        return games;
    }
    while (query.next()) {
        StoredGame stored;
        stored.id = query.value(0).toLongLong();
        stored.result.startedAt = DateFrom(query.value(1));
        stored.result.endedAt = DateFrom(query.value(2));
        stored.result.board = query.value(3).toInt();
        stored.result.minutes = query.value(4).toInt();
        stored.result.secondsPlayed = query.value(5).toLongLong();
        stored.result.gameKey = query.value(6).toString();
        games.push_back(std::move(stored));
    }
    QSqlQuery teams(db);
    teams.prepare(
        QStringLiteral("SELECT slot, name, colour_name, colour, final_point, place, "
                       "finished_after_seconds FROM teams WHERE game_id = ? "
                       "ORDER BY result_row"));
    for (StoredGame& stored : games) {
        teams.addBindValue(static_cast<qlonglong>(stored.id));
        if (!teams.exec()) {
            // One failed read drops the whole list, so no game is returned without its teams.
            Fail(fault, ReadFault(path_, Reason(teams.lastError())));
            return {};
        }
        while (teams.next()) {
            TeamResult team;
            team.slot = teams.value(0).toInt();
            team.name = teams.value(1).toString();
            team.colourName = teams.value(2).toString();
            team.colour = QColor(teams.value(3).toString());
            team.finalPoint = teams.value(4).toInt();
            team.place = teams.value(5).toInt();
            // toLongLong turns NULL into 0, so the null is tested first.
            if (!teams.value(6).isNull())
                team.finishedAfterSeconds = teams.value(6).toLongLong();
            stored.result.teams.push_back(std::move(team));
        }
    }
    return games;
}

// Removes the teams and the game in one transaction. An id that is not there deletes no rows and
// still counts as done, as does a history file that does not exist.
bool SqliteResultsStore::Delete(int64_t id, QString* fault) {
    if (!Open(false, fault))
        return false;
    if (!open_)
        return true;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM teams WHERE game_id = ?"));
    query.addBindValue(static_cast<qlonglong>(id));
    bool deleted = query.exec();
    if (deleted) {
        query.prepare(QStringLiteral("DELETE FROM games WHERE id = ?"));
        query.addBindValue(static_cast<qlonglong>(id));
        deleted = query.exec();
    }
    if (!deleted || !db.commit()) {
        const QString reason = Reason(query.lastError());
        db.rollback();
        return Fail(fault, WriteFault(path_, reason));
    }
    return true;
}

}  // namespace pelunda
