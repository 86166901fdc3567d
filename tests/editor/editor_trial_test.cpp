// "Проверить в игре" starts a game of its own: it sees its own home, data, config and runtime
// folders (the runtime one the user's alone) and the board chosen, writes nothing where the
// class's game keeps its files, and its folders are gone when it ends; folders of a trial
// killed with its shell go at the next start of the editor, those of running trials stay.

#include <utime.h>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>

#include "editor_fixture.h"
#include "support/settings_file.h"

namespace pelunda::testing {
namespace {

class EditorTrial : public ::testing::Test {
  protected:
    void SetUp() override {
        const QByteArray old = qgetenv("XDG_CACHE_HOME");
        oldCache_ = old.isNull() ? std::nullopt : std::optional<QByteArray>(old);
        setenv("XDG_CACHE_HOME", qPrintable(cache_.path()), 1);
    }
    void TearDown() override {
        if (oldCache_)
            setenv("XDG_CACHE_HOME", oldCache_->constData(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }
    QStringList Trials() const {
        return QDir(EditorWindow::TrialsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString MakeTrial(const QString& name, std::optional<qint64> pid) {
        const QString trial = EditorWindow::TrialsFolder() + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(trial + QStringLiteral("/data")));
        if (pid) {
            QFile file(trial + QStringLiteral("/pid"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(*pid) + '\n');
        }
        return trial;
    }

    QTemporaryDir cache_;
    std::optional<QByteArray> oldCache_;
    EditorDriver editor;
};

TEST_F(EditorTrial, TheTrialHasFoldersOfItsOwnAndRemovesThem) {
    const QString seen = editor.scratch.filePath(QStringLiteral("seen.txt"));
    const QString game = editor.scratch.filePath(QStringLiteral("game.sh"));
    QFile script(game);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // What the game would do: write its save in its data folder; and note what it saw.
    script.write(
        "#!/bin/sh\nmkdir -p \"$XDG_DATA_HOME/pelunda\"\n"
        "echo '{}' > \"$XDG_DATA_HOME/pelunda/game.json\"\n"
        "{ env; echo RUNTIME_MODE=$(stat -c %a \"$XDG_RUNTIME_DIR\"); } > \"$1.part\"\n"
        "mv \"$1.part\" \"$1\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The game is given the place to note in: a shell around the script.
    const QString wrapper = editor.scratch.filePath(QStringLiteral("trial.sh"));
    QFile around(wrapper);
    ASSERT_TRUE(around.open(QIODevice::WriteOnly));
    around.write("#!/bin/sh\nexec '" + QFile::encodeName(game) + "' '" + QFile::encodeName(seen) +
                 "'\n");
    around.close();
    around.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
        editor.ClickPicture(at);
    editor.window->SetTrialProgram(wrapper);
    ASSERT_TRUE(editor.window->TryInGame()) << editor.window->SaveMessage().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(seen) && Trials().isEmpty(), 10000);

    QMap<QString, QString> environment;
    for (const QString& line : QString::fromUtf8(FileContents(seen)).split(u'\n'))
        environment.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    const QString trials = EditorWindow::TrialsFolder() + u'/';
    for (const char* variable :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        EXPECT_TRUE(environment.value(QString::fromLatin1(variable)).startsWith(trials))
            << variable << " = " << environment.value(QString::fromLatin1(variable)).toStdString();
    }
    EXPECT_EQ(environment.value(QStringLiteral("RUNTIME_MODE")), QStringLiteral("700"));
    EXPECT_EQ(environment.value(QStringLiteral("PELUNDA_BOARD_FOLDER")),
              editor.window->Document().folder);
    // The class's data folder holds the boards and nothing that the trial wrote.
    const QString classData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_FALSE(QFileInfo::exists(classData + QStringLiteral("/game.json")));
    EXPECT_FALSE(QFileInfo::exists(classData + QStringLiteral("/history.sqlite")));
}

TEST_F(EditorTrial, LeftFoldersOfEndedTrialsGoAtTheNextStart) {
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForFinished());
    const QString dead = MakeTrial(QStringLiteral("dead"), ended.processId());
    // A running process of another program under a trial's noted id does not keep it.
    const QString reused = MakeTrial(QStringLiteral("reused"), QCoreApplication::applicationPid());
    const QString fresh = MakeTrial(QStringLiteral("fresh"), std::nullopt);
    const QString old = MakeTrial(QStringLiteral("old"), std::nullopt);
    const utimbuf longAgo{std::time(nullptr) - 300, std::time(nullptr) - 300};
    ASSERT_EQ(utime(QFile::encodeName(old).constData(), &longAgo), 0);
    const QString running = MakeTrial(QStringLiteral("running"), std::nullopt);
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), running + QStringLiteral("/data"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(game.waitForStarted());
    QFile pid(running + QStringLiteral("/pid"));
    ASSERT_TRUE(pid.open(QIODevice::WriteOnly));
    pid.write(QByteArray::number(game.processId()) + '\n');
    pid.close();

    EditorWindow::RemoveEndedTrials();
    EXPECT_EQ(Trials(), (QStringList{QStringLiteral("fresh"), QStringLiteral("running")}));
    game.kill();
    game.waitForFinished();
    EditorWindow::RemoveEndedTrials();
    EXPECT_EQ(Trials(), QStringList{QStringLiteral("fresh")});
}

}  // namespace
}  // namespace pelunda::testing

namespace pelunda::testing {
namespace {

// One trial at a time, in the editor's language: a second F5 while the game runs starts none,
// and the trial's own settings file names the editor's language; a board saved as a draft is
// tried as a draft (the game plays it all the same) and stays one.
TEST_F(EditorTrial, OneTrialAtATimeInTheEditorsLanguage) {
    QSettings settings = UserSettings();
    settings.setValue(QStringLiteral("language"), QStringLiteral("en"));
    settings.sync();
    const QString game = editor.scratch.filePath(QStringLiteral("game.sh"));
    QFile script(game);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Runs until told to end, noting its settings file and what it was given.
    script.write(
        "#!/bin/sh\ncp \"$XDG_CONFIG_HOME/pelunda/pelunda.conf\" \"$XDG_CACHE_HOME/../conf\"\n"
        "echo \"$PELUNDA_TRIAL\" > \"$XDG_CACHE_HOME/../trial\"\n"
        "while [ ! -e \"$XDG_CACHE_HOME/../end\" ]; do sleep 0.05; done\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    editor.window->SetTrialProgram(game);
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
        editor.ClickPicture(at);
    ASSERT_TRUE(editor.window->SaveAsDraft());
    ASSERT_TRUE(editor.window->TryInGame()) << editor.window->SaveMessage().toStdString();
    EXPECT_EQ(FileContents(editor.window->Document().folder + QStringLiteral("/settings.txt")),
              QByteArray("path=plain\r\ndraft=yes\r\n"));
    ASSERT_EQ(Trials().size(), 1);
    const QString trial = EditorWindow::TrialsFolder() + u'/' + Trials()[0];
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(trial + QStringLiteral("/trial")), 10000);
    ASSERT_TRUE(QFileInfo::exists(trial + QStringLiteral("/trial")));
    EXPECT_EQ(FileContents(trial + QStringLiteral("/trial")), QByteArray("1\n"));
    EXPECT_TRUE(FileContents(trial + QStringLiteral("/conf")).contains("language=en"));
    EXPECT_FALSE(editor.window->TryInGame());
    EXPECT_EQ(editor.window->StatusLine(),
              QStringLiteral("Проверка в игре уже идёт: закройте то окно игры, чтобы начать "
                             "новую."));
    EXPECT_EQ(Trials().size(), 1);
    QFile end(trial + QStringLiteral("/end"));
    ASSERT_TRUE(end.open(QIODevice::WriteOnly));
    end.close();
    QTRY_VERIFY_WITH_TIMEOUT(Trials().isEmpty(), 10000);
    EXPECT_TRUE(Trials().isEmpty());
    settings.remove(QStringLiteral("language"));
}

}  // namespace
}  // namespace pelunda::testing
