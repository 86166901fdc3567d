#pragma once
// The results history in an SQLite file (Qt SQL's SQLite driver). The file is created on the
// first save; a game is written in one transaction, replacing any row of the same game id. A
// file of an older schema is brought up to this one on first use. A file that SQLite cannot
// read (damaged) is set aside as history.damaged.sqlite, replacing an earlier one, and a new
// history is started; the host is told once. A file written by a newer version
// of the program (a higher schema version) is refused and never changed.

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "history/results_store.h"

class QSqlDatabase;

namespace pelunda {

class SqliteResultsStore : public ResultsStore {
    Q_DECLARE_TR_FUNCTIONS(SqliteResultsStore)

  public:
    // The schema this program writes; recorded in the file's user_version.
    static constexpr int kSchemaVersion = 2;

    explicit SqliteResultsStore(QString path);
    ~SqliteResultsStore() override;

    // history.sqlite in the user's local data folder.
    static QString DefaultPath();

    bool Save(const GameResult& game, QString* fault) override;
    std::vector<StoredGame> Games(QString* fault) override;
    bool Delete(int64_t id, QString* fault) override;
    QString TakeNotice() override;

    // Where a file that SQLite cannot read is set aside.
    QString DamagedPath() const;

    const QString& Path() const { return path_; }

  private:
    // Opens the connection and prepares the schema; `create` makes a missing file.
    bool Open(bool create, QString* fault);
    bool OpenConnection(QString* fault);
    // The schema version of the open file, 0 for a new file of ours; nothing when it is not to
    // be used (*fault says why) or when it was damaged and has been set aside (*setAside).
    std::optional<int> SchemaVersion(QSqlDatabase& db, bool* setAside, QString* fault);
    // Brings a file of an older schema (0: a new file) to this one, in one transaction.
    bool Upgrade(int version, QString* fault);
    // Moves a file SQLite cannot read (and its journals) aside so that a new one can start.
    bool SetAside(const QString& reason);

    QString path_;
    QString connection_;
    bool open_ = false;
    QString notice_;
};

}  // namespace pelunda
