// A team's name is a fact of the game, whatever language the windows speak: registered as
// "Совы", finished with a place, the results switched to English, the end undone with Ctrl+Z and
// made again, the team is "Совы" in the model, in the save file and in the results history
// (its row and the CSV of Ctrl+S), and its place is shown in the language of the moment.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/commands.h"
#include "history/sqlite_results_store.h"
#include "host/keeper_fixture.h"
#include "services/game_events.h"
#include "settings/language.h"
#include "support/csv_reader.h"
#include "support/settings_file.h"
#include "views/game_actions.h"

namespace pelunda::testing {
namespace {

class NamesThroughLanguages : public KeeperFixture {
  protected:
    void TearDown() override {
        KeeperFixture::TearDown();
        UserSettings().remove(kLanguageKey);
    }
    QString DatabasePath() const { return folder.filePath(QStringLiteral("history.sqlite")); }
    // The language item of the menus, as the host picks it.
    void SwitchLanguage() {
        program->Actions().Of(CommandId::Language)->trigger();
        ProcessEvents();
    }
    // Ctrl+Z on the board window, delivered as the system delivers keys.
    void PressUndo() {
        QWidget* window = board;
        window->activateWindow();
        for (int i = 0; i < 600 && QApplication::activeWindow() != window; ++i)
            QTest::qWait(5);
        ASSERT_EQ(QApplication::activeWindow(), window);
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        Flush();
    }
    QByteArray SaveBytes() {
        QFile file(program->Keeper().File()->Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a slot of the save file holds under `key`.
    QString Saved(int slot, const QString& key) {
        return QJsonDocument::fromJson(SaveBytes())
            .object()[QStringLiteral("game")]
            .toObject()[QStringLiteral("slots")]
            .toArray()[slot]
            .toObject()[key]
            .toString();
    }
    // Slot 0's name in the history's one row, and in the CSV of the results.
    QString StoredName() {
        EXPECT_TRUE(program->Events().WaitForHistory());
        SqliteResultsStore reader(DatabasePath());
        QString fault;
        const std::vector<StoredGame> games = reader.Games(&fault);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        EXPECT_EQ(games.size(), 1u);
        if (games.empty())
            return QString();
        for (const TeamResult& team : games[0].result.teams) {
            if (team.slot == 0)
                return team.name;
        }
        return QString();
    }
    QString CsvName() {
        const QString path = folder.filePath(QStringLiteral("results.csv"));
        QString fault;
        EXPECT_TRUE(program->Events().SaveResultsTo(path, GameEvents::ResultsFormat::Csv, &fault))
            << fault.toStdString();
        QFile csv(path);
        if (!csv.open(QIODevice::ReadOnly))
            return QString();
        for (const QStringList& record : ReadCsv(csv.readAll())) {
            if (record.size() > 1 && record[0] == QStringLiteral("1"))  // place 1
                return record[1];
        }
        return QString();
    }
};

// Rule: the sequence of the fault as a host met it: register "Совы", finish with place 1, end,
// switch to English over the results, Ctrl+Z, end again. Each step shows the place once, in
// the language of the moment, and the name stays "Совы" everywhere it is kept.
TEST_F(NamesThroughLanguages, TheRegisteredNameOutlivesALanguageSwitchAndAnUndoneEnd) {
    program->Events().UseStore(std::make_unique<SqliteResultsStore>(DatabasePath()));
    const QString owls = QStringLiteral("Совы");
    Register(0, owls);
    Register(3, QStringLiteral("Лисы"));
    SetMinutes(15);
    Click(Button(QStringLiteral("Game_Btn")));
    ASSERT_TRUE(game->ClockRunning());
    MoveToLastButOne(0);
    Move(0, 0);  // the last point: place 1
    ASSERT_EQ(state.PlaceOf(0), 1);
    Click(Button(QStringLiteral("Game_Btn")));  // "Закончить игру"
    Flush();
    ASSERT_TRUE(game->Finished());
    EXPECT_EQ(NameLabel(0)->text(), QStringLiteral("Совы\n1 место"));

    SwitchLanguage();
    ASSERT_EQ(program->Languages().Current(), Language::English);
    EXPECT_EQ(NameLabel(0)->text(), QStringLiteral("Совы\nPlace 1"));
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Совы\nPlace 1"));

    PressUndo();
    ASSERT_TRUE(game->Paused());
    ASSERT_EQ(state.PlaceOf(0), 1);  // given on arrival, before the end
    EXPECT_EQ(game->RegisteredName(0), owls);
    EXPECT_EQ(game->TeamName(0), owls);
    EXPECT_EQ(NameLabel(0)->text(), QStringLiteral("Совы\nPlace 1"));
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Совы\nPlace 1"));
    EXPECT_EQ(Saved(0, QStringLiteral("registeredName")), owls);

    Click(Button(QStringLiteral("Game_Btn")));  // "End the game"
    Flush();
    ASSERT_TRUE(game->Finished());
    // The model.
    EXPECT_EQ(game->RegisteredName(0), owls);
    EXPECT_EQ(game->TeamName(0), owls);
    EXPECT_EQ(game->PanelText(0), QStringLiteral("Совы\nPlace 1"));
    EXPECT_EQ(game->ResultText(0), QStringLiteral("Совы\nPlace 1"));
    EXPECT_EQ(NameLabel(0)->text(), QStringLiteral("Совы\nPlace 1"));
    // The save's bytes: the names, and no place text of either language.
    const QByteArray bytes = SaveBytes();
    EXPECT_TRUE(bytes.contains("\"registeredName\":\"Совы\"")) << bytes.left(400).toStdString();
    EXPECT_TRUE(bytes.contains("\"consoleName\":\"Совы\"")) << bytes.left(400).toStdString();
    EXPECT_FALSE(bytes.contains("\\n")) << "a line break, as before a place text";
    EXPECT_FALSE(bytes.contains("место"));
    EXPECT_FALSE(bytes.contains("Place 1"));
    EXPECT_EQ(Saved(0, QStringLiteral("registeredName")), owls);
    // The history's row and the CSV.
    EXPECT_EQ(StoredName(), owls);
    EXPECT_EQ(CsvName(), owls);

    // Back in Russian, and the end undone once more: the same name, the place in Russian.
    SwitchLanguage();
    ASSERT_EQ(program->Languages().Current(), Language::Russian);
    PressUndo();
    EXPECT_EQ(NameLabel(0)->text(), QStringLiteral("Совы\n1 место"));
    Click(Button(QStringLiteral("Game_Btn")));
    Flush();
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Совы\n1 место"));
    EXPECT_EQ(StoredName(), owls);
}

}  // namespace
}  // namespace pelunda::testing
