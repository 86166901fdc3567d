#pragma once
// The results history in an SQLite file (Qt SQL's SQLite driver). The file is created on the
// first save; a game is written in one transaction. A file written by a newer version of the
// program (a higher schema version) is refused and never changed.

#include <QString>

#include "history/results_store.h"

namespace pelunda {

class SqliteResultsStore : public ResultsStore {
  public:
    // The schema this program writes; recorded in the file's user_version.
    static constexpr int kSchemaVersion = 1;

    explicit SqliteResultsStore(QString path);
    ~SqliteResultsStore() override;

    // history.sqlite in the user's local data folder.
    static QString DefaultPath();

    bool Save(const GameResult& game, QString* fault) override;
    std::vector<StoredGame> Games(QString* fault) override;
    bool Delete(int64_t id, QString* fault) override;

    const QString& Path() const { return path_; }

  private:
    // Opens the connection and prepares the schema; `create` makes a missing file.
    bool Open(bool create, QString* fault);

    QString path_;
    QString connection_;
    bool open_ = false;
};

}  // namespace pelunda
