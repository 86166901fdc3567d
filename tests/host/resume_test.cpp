// A game survives the end of the program: it is written after every change, and the next start
// offers it back ("Продолжить прерванную игру?"), paused, exactly as it was written last.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "engine/clock_text.h"
#include "engine/game_record_json.h"
#include "keeper_fixture.h"

namespace pelunda::testing {
namespace {

const QString kQuestionStart = QStringLiteral("Продолжить прерванную игру?");
const QString kReadFault = QStringLiteral("Сохранённую игру прочитать не удалось: ");

class ResumeTest : public KeeperFixture {
  protected:
    QByteArray SavedBytes() {
        QFile file(program->Keeper().File()->Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The key the file was written with, which its clock's journal names.
    QString SavedKey() {
        return QJsonDocument::fromJson(SavedBytes())
            .object()
            .value(QStringLiteral("clock"))
            .toString();
    }
};

// Rule: in every phase of a started game the file holds the game as it stands (a moving token
// where its move ends), and "Продолжить" puts it back paused, with the pause notice and
// "Продолжить игру" on the pause button.
TEST_F(ResumeTest, EveryStartedPhaseComesBackPaused) {
    struct Case {
        const char* name;
        std::function<void()> play;
    };
    const std::vector<Case> cases = {
        {"just started",
         [this] {
             StartWith({0, 3}, 45);
         }},
        {"after moves and a tick",
         [this] {
             StartWith({1, 2, 7}, 30);
             Move(1, 2);
             Move(2, 0);
             Move(2, 3);
             Tick(3);
         }},
        {"a token moving",
         [this] {
             StartWith({0, 1}, 20);
             Move(0, 0);
             Click(TeamButton(0, 3));  // the shortcut from point 2, under way
             game->AnimationTick();
         }},
        {"a token flying back from the bomb",
         [this] {
             StartWith({4}, 20);
             for (int k : {0, 3, 2, 2})
                 Move(4, k);           // point 12
             Click(TeamButton(4, 4));  // back onto the bomb at 11
             for (int i = 0; i < 35; ++i)
                 game->AnimationTick();  // arrived, flying back
         }},
        {"paused, a place given, time added",
         [this] {
             StartWith({0, 5, 9}, 10);
             MoveToLastButOne(5);
             Move(5, 0);  // the last point: place 1
             Spinner()->setValue(7);
             Click(Button(QStringLiteral("IncTime")));
             Click(Button(QStringLiteral("PauseGame_Btn")));
         }},
        {"full screen",
         [this] {
             StartWith({6}, 15);
             Click(Button(QStringLiteral("FullSize_Btn")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drop();  // its writer writes its last save as it ends
        folder.remove();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        BuildKept();
        ASSERT_EQ(Notice(), nullptr);
        c.play();
        Flush();
        // Taken and written with no event in between: a second of the real clock may pass
        // during Flush, and its queued write would come later.
        const GameRecord written = game->TakeRecord();
        program->Keeper().SaveIfChanged();
        const QByteArray bytes = SavedBytes();
        ASSERT_FALSE(bytes.isEmpty());

        BuildKept();  // the program ends (no orderly shutdown) and starts again
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(Notice()->objectName(), QStringLiteral("Resume_Question"));
        EXPECT_TRUE(Notice()->text().startsWith(kQuestionStart));
        EXPECT_TRUE(Notice()->text().contains(
            QStringLiteral("Поле: %1").arg(written.state.fieldChosen + 1)));
        EXPECT_TRUE(Notice()->text().contains(ClockText(written.state.Time)));
        EXPECT_EQ(SavedBytes(), bytes);  // nothing written before the answer
        Answer(QStringLiteral("Resume_Btn"));

        EXPECT_SAME_GAME(game->TakeRecord(), AsResumed(written));
        EXPECT_EQ(Caption(QStringLiteral("PauseGame_Btn")), kResume);
        EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kFinishGame);
        EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(), kPaused);
        EXPECT_EQ(Clock(), ClockText(written.state.Time));
        EXPECT_FALSE(GameTimer()->isActive());

        // The host resumes: the teams get their buttons, the clock runs on from the same time.
        Click(Button(QStringLiteral("PauseGame_Btn")));
        EXPECT_TRUE(GameTimer()->isActive());
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            if (written.state.Teams_Scores[slot] >= 1 &&
                written.state.Teams_Scores[slot] < kBoard1Points) {
                EXPECT_NE(ShownButtons(t), QStringLiteral("00000")) << "slot " << t;
            }
        }
    }
}

// Rule: a game not yet started, and a game the host ended (the results listed), are not offered.
TEST_F(ResumeTest, SetUpAndFinishedGamesAreNotOffered) {
    Register(3, QStringLiteral("Ежи"));
    SetMinutes(25);
    Flush();
    BuildKept();
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kNeedTeamsAndLength);

    StartWith({3}, 25);
    Click(Button(QStringLiteral("Game_Btn")));  // "Закончить игру"
    Flush();
    EXPECT_TRUE(SavedBytes().contains("\"finished\""));
    BuildKept();
    EXPECT_EQ(Notice(), nullptr);
}

// Rule: a file of version 1 or 2 (tests/engine/old_saves: its labels held the places, in
// Russian or in English) resumes with the names the room saw and no place text in them; the
// places show in the language of now, the moves follow from the board, and the file is
// written as version 3. Its undo history comes back the same way.
TEST_F(ResumeTest, FilesOfOlderVersionsResumeWithTheirNames) {
    const struct {
        const char* file;
        const char* owls;   // slot 0, place 1 on the last point
        const char* foxes;  // slot 3, point 4
    } cases[] = {
        {"version1_russian.json", "Совы", "Лисы"},
        {"version1_english.json", "Owls", "Foxes"},
        {"version2_russian.json", "Совы", "Лисы"},
        {"version2_english.json", "Совы", "Лисы"},  // "Совы\n1 место\nPlace 1" in its labels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString owls = QString::fromUtf8(c.owls);
        const QString foxes = QString::fromUtf8(c.foxes);
        Drop();
        folder.remove();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        QFile old(QStringLiteral(PELUNDA_SOURCE_DIR "/tests/engine/old_saves/") +
                  QString::fromUtf8(c.file));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        QFile save(folder.filePath(QStringLiteral("game.json")));
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        save.write(old.readAll());
        save.close();
        BuildKept();
        ASSERT_NE(Notice(), nullptr);
        Answer(QStringLiteral("Resume_Btn"));

        ASSERT_TRUE(game->Paused());
        EXPECT_EQ(game->RegisteredName(0), owls);
        EXPECT_EQ(game->TeamName(0), owls);
        EXPECT_EQ(game->RegisteredName(3), foxes);
        EXPECT_EQ(NameLabel(0)->text(), owls + QStringLiteral("\n1 место"));
        EXPECT_EQ(ResultLabel(0)->text(), owls + QStringLiteral("\n1 место"));
        EXPECT_EQ(NameLabel(3)->text(), foxes);
        EXPECT_EQ(ResultLabel(3)->text(), foxes);
        const QByteArray written = SavedBytes();
        EXPECT_TRUE(written.contains("\"version\":3")) << written.right(80).toStdString();
        EXPECT_TRUE(written.contains("\"registeredName\":\"" + owls.toUtf8() + '"'));
        EXPECT_FALSE(written.contains("\"nameLabel\"")) << "a label of the older format kept";

        Click(Button(QStringLiteral("PauseGame_Btn")));  // resumed
        EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));
        EXPECT_EQ(ShownButtons(3), QStringLiteral("11101"));  // point 4
        // Slot 3's move taken back: the start's moves again.
        ASSERT_EQ(game->Undo(), Verdict::Done);
        EXPECT_EQ(ShownButtons(3), QStringLiteral("11100"));
        EXPECT_EQ(NameLabel(0)->text(), owls + QStringLiteral("\n1 место"));
        // Slot 0's last step taken back: on point 20, no place, its point's moves.
        ASSERT_EQ(game->Undo(), Verdict::Done);
        EXPECT_EQ(state.PlaceOf(0), kNoPlace);
        EXPECT_EQ(NameLabel(0)->text(), owls);
        EXPECT_EQ(ResultLabel(0)->text(), owls);
        EXPECT_EQ(ShownButtons(0), QStringLiteral("10001"));
        EXPECT_EQ(ShownButtons(3), QStringLiteral("11100"));
        EXPECT_EQ(game->TeamName(0), owls);
    }
}

// Rule: "Новая игра" starts as on a first run and keeps the old file as the one backup.
TEST_F(ResumeTest, NewGameKeepsOneBackup) {
    StartWith({0}, 45);
    Flush();
    const QByteArray first = SavedBytes();
    BuildKept();
    Answer(QStringLiteral("NewGame_Btn"));
    EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kNeedTeamsAndLength);
    QFile backup(program->Keeper().File()->BackupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), first);
    EXPECT_TRUE(SavedBytes().contains("\"setup\""));

    StartWith({2}, 10);
    Flush();
    const QByteArray second = SavedBytes();
    BuildKept();
    Answer(QStringLiteral("NewGame_Btn"));
    QFile backupAgain(program->Keeper().File()->BackupPath());
    ASSERT_TRUE(backupAgain.open(QIODevice::ReadOnly));
    EXPECT_EQ(backupAgain.readAll(), second);
}

// Rule: a file that cannot be read is reported in one line in the question's place, kept
// under another name, and the program starts fresh and saves again.
TEST_F(ResumeTest, FaultyFilesAreReportedAndSetAside) {
    StartWith({0, 1}, 45);
    Move(0, 0);
    Flush();
    const QByteArray good = SavedBytes();
    QByteArray pastTheEnd = good;
    pastTheEnd.replace("\"score\":2", "\"score\":40");
    QByteArray unknownBoard = good;
    unknownBoard.replace("\"board\":0", "\"board\":9");
    // Without the board's hash (as a save of an older version), or the board would be found.
    unknownBoard.replace(QByteArray("\"board\":\"") + game->Play().boardHash.toLatin1() + '"',
                         "\"board\":\"\"");
    QByteArray future = good;
    future.replace(QByteArray("\"version\":") + QByteArray::number(kSaveFormatVersion),
                   QByteArray("\"version\":") + QByteArray::number(kSaveFormatVersion + 1));
    QByteArray slotOut = good;
    slotOut.replace("[1,11]", "[12,11]");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", QByteArray(), "файл пуст"},
        {"torn", good.left(good.size() * 2 / 3), "файл оборван"},
        {"not JSON", QByteArray("\x89PNG\r\n"), "не в формате JSON"},
        {"future version", future, "более новой версией"},
        {"score past the last point", pastTheEnd, "за последним пунктом поля"},
        {"unknown board", unknownBoard, "неизвестное поле 10"},
        {"slot out of range", slotOut, "вне слотов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.bytes, good);
        {
            QFile file(program->Keeper().File()->Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        BuildKept();
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(Notice()->objectName(), QStringLiteral("SaveFault_Notice"));
        EXPECT_TRUE(Notice()->text().startsWith(kReadFault)) << Notice()->text().toStdString();
        EXPECT_TRUE(Notice()->text().contains(QString::fromUtf8(c.reason)))
            << Notice()->text().toStdString();
        EXPECT_EQ(Notice()->parent(), static_cast<QWidget*>(control));
        EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kNeedTeamsAndLength);
        QFile faulty(program->Keeper().File()->FaultyPath());
        ASSERT_TRUE(faulty.open(QIODevice::ReadOnly));
        EXPECT_EQ(faulty.readAll(), c.bytes);
        EXPECT_TRUE(SavedBytes().contains("\"setup\""));  // saving goes on
    }
}

// Writes a board folder of our own under the user's boards: N points on a 400 x 300 picture.
void WriteBoardFolder(const QString& name, int points) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/boards/") + name;
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList lines{QString::number(points), QStringLiteral("50"), QString()};
    for (int p = 0; p < points; ++p)
        lines << QString::number(10 + 40 * p) << QStringLiteral("100");
    lines << QString();
    // Moves of one to three steps, none past the last point.
    for (int p = 1; p < points; ++p)
        lines << QStringLiteral("1110").left(std::min(3, points - p)).leftJustified(4, u'0');
    QFile description(folder + QStringLiteral("/board.txt"));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly | QIODevice::Truncate));
    description.write(lines.join(u'\n').toUtf8());
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 60));
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/board.png")));
}

// Rule: a game on a board of our own resumes on that board when another board folder was added
// before it meanwhile; when its board changed, the resume says so instead of putting the game
// on another picture.
TEST_F(ResumeTest, AGameResumesOnItsOwnBoardWhereverItStandsNow) {
    const QString boards = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/boards");
    QDir(boards).removeRecursively();
    WriteBoardFolder(QStringLiteral("Урок 2"), 6);
    BuildKept();
    ASSERT_EQ(state.fieldsNumber, 5);
    for (int k = 0; k < 4; ++k)
        Click(Button(QStringLiteral("NextField_Btn")));
    StartWith({0, 1}, 45);
    ASSERT_EQ(state.fieldChosen, 4);
    ASSERT_EQ(state.PointsAmount, 6);
    Move(0, 0);
    Flush();
    WriteBoardFolder(QStringLiteral("Урок 1"), 8);  // before it in the board choice
    BuildKept();
    ASSERT_EQ(state.fieldsNumber, 6);
    Answer(QStringLiteral("Resume_Btn"));
    EXPECT_EQ(state.fieldChosen, 5);
    EXPECT_EQ(state.PointsAmount, 6);
    EXPECT_EQ(state.Teams_Scores[0], 2);

    Flush();
    WriteBoardFolder(QStringLiteral("Урок 2"), 7);  // its description changed
    BuildKept();
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->objectName(), QStringLiteral("SaveFault_Notice"));
    EXPECT_TRUE(Notice()->text().contains(QStringLiteral("больше нет или его описание изменилось")))
        << Notice()->text().toStdString();
    QDir(boards).removeRecursively();
}

// Rule: a save that is not a regular file (a FIFO, a link to a file elsewhere or to /dev/zero)
// does not hold up the start: it is reported, set aside unopened, and the game is saved again
// in a file of its own; a link's target is neither read nor written.
TEST_F(ResumeTest, ASaveThatIsNotARegularFileIsSetAsideAtOnce) {
    StartWith({0, 1}, 45);
    Flush();
    const QByteArray good = SavedBytes();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("game.json"));
    {
        QFile copy(outside);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(good);
    }
    const QByteArray path = QFile::encodeName(program->Keeper().File()->Path());
    struct Case {
        const char* name;
        std::function<int()> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"FIFO", [&] { return mkfifo(path.constData(), 0600); }, "канал"},
        {"link out of the folder",
         [&] { return symlink(QFile::encodeName(outside).constData(), path.constData()); },
         "ссылка"},
        {"link to /dev/zero", [&] { return symlink("/dev/zero", path.constData()); }, "ссылка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unlink(path.constData());
        ASSERT_EQ(c.make(), 0);
        BuildKept();
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(Notice()->objectName(), QStringLiteral("SaveFault_Notice"));
        EXPECT_TRUE(Notice()->text().contains(QString::fromUtf8(c.reason)))
            << Notice()->text().toStdString();
        struct stat aside {};
        ASSERT_EQ(
            lstat(QFile::encodeName(program->Keeper().File()->FaultyPath()).constData(), &aside),
            0);
        EXPECT_FALSE(S_ISREG(aside.st_mode));  // the entry itself, moved unopened
        program->Keeper().WaitForWrites();     // the new save is written on the writer's thread
        EXPECT_TRUE(QFileInfo(program->Keeper().File()->Path()).isFile());
        EXPECT_FALSE(QFileInfo(program->Keeper().File()->Path()).isSymLink());
        EXPECT_TRUE(SavedBytes().contains("\"setup\""));
        unlink(QFile::encodeName(program->Keeper().File()->FaultyPath()).constData());
    }
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), good);
}

// Rule: a folder that cannot be written lets the game go on; the host is told once, in the
// control window.
TEST_F(ResumeTest, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Make();
    program->Keeper().UseSaveFolder(folder.filePath(QStringLiteral("plain/pelunda")));
    board->show();
    ProcessEvents();
    StartWith({0, 1}, 45);
    Flush();
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->objectName(), QStringLiteral("SaveFailed_Notice"));
    EXPECT_EQ(Notice()->parent(), static_cast<QWidget*>(control));
    QMessageBox* first = Notice();
    Move(0, 1);
    Tick(2);
    Flush();
    EXPECT_EQ(Notice(), first);
    EXPECT_EQ(static_cast<QWidget*>(control)->findChildren<QMessageBox*>().size(), 1);
    EXPECT_EQ(state.Teams_Scores[0], 3);
    EXPECT_TRUE(GameTimer()->isActive());
}

// Rule: animation ticks write nothing; the arrival does.
TEST_F(ResumeTest, TicksOfAMoveWriteNothingUntilItsArrival) {
    StartWith({0}, 45);
    GameTimer()->start(3600 * 1000);  // runs, but its second never comes during the test
    Flush();
    Click(TeamButton(0, 1));
    Flush();
    const QByteArray atClick = SavedBytes();
    for (int i = 0; i < 60; ++i) {
        game->AnimationTick();
        Flush();
        ASSERT_EQ(SavedBytes(), atClick) << "tick " << i + 1;
    }
    // The arrival: the file already held the game as it stands now, buttons and all.
    game->AnimationTick();
    Flush();
    EXPECT_EQ(SavedBytes(),
              SavedGameToJson({game->TakeRecord(), game->History().Entries(), SavedKey()}));
    EXPECT_EQ(SavedBytes(), atClick);
}

// Rule: closing a window ends the program in order, status 0, with the game as the host left it
// in the file: the pause and the move clicked last before the close.
TEST_F(ResumeTest, ClosingAWindowEndsWithTheLastChangeWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test again from its start: it writes where the parent reads.
    const char* kShared = "PELUNDA_TEST_CLOSE_FOLDER";
    if (!qEnvironmentVariableIsSet(kShared))
        qputenv(kShared, QFile::encodeName(folder.filePath(QStringLiteral("shared"))));
    // Each process starts from no save, the child from none of the parent's.
    QDir(qEnvironmentVariable(kShared)).removeRecursively();
    Make();
    program->Keeper().UseSaveFolder(qEnvironmentVariable(kShared));
    board->show();
    ProcessEvents();
    StartWith({0, 4}, 45);
    Flush();
    EXPECT_EXIT(
        {
            Click(TeamButton(4, 2));
            Click(Button(QStringLiteral("PauseGame_Btn")));
            static_cast<QWidget*>(control)->close();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
    BoardFacts facts;
    facts.pointsPerBoard = {kBoard1Points, 21, 21, 21};
    const std::variant<SavedGame, QString> read = SavedGameFromJson(SavedBytes(), facts);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<QString>(read).toStdString();
    const SavedGame& saved = std::get<SavedGame>(read);
    EXPECT_EQ(saved.game.phase, GamePhase::Paused);
    EXPECT_EQ(saved.game.state.Teams_Scores[4], 4) << "the move of three, where it ends";
    EXPECT_EQ(saved.game.state.Teams_Scores[0], 1);
    EXPECT_EQ(saved.history.size(), 1u);
}

}  // namespace
}  // namespace pelunda::testing
