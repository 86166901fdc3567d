// The game sees a board saved again: the boards folder is watched, and in set-up the boards
// are read anew (a new board comes into the choice, the chosen one stays chosen by its folder
// and plays as saved now); during a game its board stays as it was until the game is over,
// and the console says that a newer one waits. A board shared as one file is opened from the
// console's menu.

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "engine/commands.h"
#include "race_fixture.h"
#include "views/game_actions.h"
#include "views/shared_board_opening.h"

namespace pelunda::testing {
namespace {

// Runs the event loop until `done` holds, at most `ms` milliseconds; whether it came to hold.
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

const std::vector<OwnPoint> kPoints = {{10, 10, "1110"},  {100, 10, "1111"},  {200, 10, "1110"},
                                       {300, 10, "1100"}, {300, 200, "1000"}, {100, 200, ""}};

class DiskBoardsAgain : public RaceFixture {
  protected:
    void SetUp() override {
        root_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                QStringLiteral("/boards");
        WriteBoard(QStringLiteral("Урок истории"), 50);
        RaceFixture::SetUp();
    }
    void TearDown() override {
        RaceFixture::TearDown();
        QDir(root_).removeRecursively();
    }
    // A board folder under the boards folder: six points, token diameter `diameter`.
    void WriteBoard(const QString& name, int diameter) {
        const QString folder = root_ + u'/' + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        // Written aside and renamed in, as the editor writes: the watch sees one change.
        const QString part = folder + QStringLiteral("/.board.txt.part");
        QFile file(part);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OwnDescription(diameter, kPoints).toUtf8());
        file.close();
        QFile::remove(folder + QStringLiteral("/board.txt"));
        ASSERT_TRUE(QFile::rename(part, folder + QStringLiteral("/board.txt")));
        if (!QFileInfo::exists(folder + QStringLiteral("/board.png"))) {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(QColor(30, 90, 60));
            ASSERT_TRUE(picture.save(folder + QStringLiteral("/board.png")));
        }
    }
    Game& Model() { return program->Model(); }

    QString root_;
};

TEST_F(DiskBoardsAgain, InSetUpTheBoardsAreReadAgain) {
    ASSERT_EQ(state.fieldsNumber, 5);
    ASSERT_EQ(Model().ChooseBoard(4), Verdict::Done);
    // A new board before it in the order of names, and the chosen one saved again.
    WriteBoard(QStringLiteral("Азбука"), 40);
    WriteBoard(QStringLiteral("Урок истории"), 60);
    ASSERT_TRUE(WaitFor([this] { return state.fieldsNumber == 6; })) << state.fieldsNumber;
    EXPECT_EQ(Model().BoardChosen(), 5);
    EXPECT_TRUE(Seen(Button("PrevField_Btn")));
    EXPECT_FALSE(Seen(Button("NextField_Btn")));
    StartRace(1, {0});  // the board chosen stays
    EXPECT_EQ(state.EllipseRad, 60.0f);
}

TEST_F(DiskBoardsAgain, DuringAGameTheBoardStaysAsItWasUntilTheNextSetUp) {
    Model().ChooseBoard(4);
    StartRace(1, {{0, QStringLiteral("Совы")}, {1, QStringLiteral("Лисы")}});
    ASSERT_EQ(state.EllipseRad, 50.0f);
    WriteBoard(QStringLiteral("Урок истории"), 60);
    WriteBoard(QStringLiteral("Азбука"), 40);
    QLabel* waits = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        waits = control->findChild<QLabel*>(QStringLiteral("NewerBoards_Label"));
        return waits != nullptr && Seen(waits);
    }));
    EXPECT_EQ(waits->text(), QStringLiteral("Поля на диске изменились: эта игра идёт на прежнем "
                                            "поле, новое будет в выборе полей после неё."));
    EXPECT_EQ(state.fieldsNumber, 5);
    EXPECT_EQ(state.EllipseRad, 50.0f);
    Play(0, 0);
    EXPECT_EQ(Score(0), 2);
    ASSERT_EQ(Model().End(), Verdict::Done);
    EXPECT_EQ(state.fieldsNumber, 5);  // the results are shown on the board played
    ASSERT_EQ(Model().NewGameWithSameTeams(), Verdict::Done);
    EXPECT_EQ(state.fieldsNumber, 6);
    EXPECT_EQ(Model().BoardChosen(), 5);
    ASSERT_EQ(Model().Start(), Verdict::Done);
    EXPECT_EQ(state.EllipseRad, 60.0f);
}

// "Открыть поле…": the board file is checked, copied among the host's boards under its name,
// and chosen; a file that is refused says why and copies nothing.
TEST_F(DiskBoardsAgain, ASharedBoardFileIsOpenedFromTheConsole) {
    QTemporaryDir stick;
    const QString file = stick.filePath(QStringLiteral("Урок истории.pelunda"));
    QString fault;
    ASSERT_TRUE(WriteBoardPackage(root_ + QStringLiteral("/Урок истории"), file, &fault))
        << fault.toStdString();
    QDir(root_ + QStringLiteral("/Урок истории")).removeRecursively();
    SharedBoardOpening& opening = program->BoardOpening();
    QAction* item = program->Actions().Of(CommandId::OpenBoard);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isVisible());
    ASSERT_TRUE(opening.Open(file));
    EXPECT_EQ(state.fieldsNumber, 5);
    EXPECT_EQ(Model().BoardChosen(), 4);
    EXPECT_TRUE(QFileInfo::exists(root_ + QStringLiteral("/Урок истории/board.txt")));

    const QString broken = stick.filePath(QStringLiteral("broken.pelunda"));
    QFile junk(broken);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("PK\x03\x04 not really a zip");
    junk.close();
    EXPECT_FALSE(opening.Open(broken));
    auto* notice = control->findChild<QMessageBox*>(QStringLiteral("OpenBoardRefused_Notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("Поле из файла %1 не открыто: это не файл поля "
                                             ".pelunda (не архив zip или архив повреждён).")
                                  .arg(broken));
    notice->close();
    EXPECT_EQ(QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Урок истории")});
    StartRace(1, {0});
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->isVisible());
}

}  // namespace
}  // namespace pelunda::testing

namespace pelunda::testing {
namespace {

// The board editor's trial: the game comes with two teams registered and five minutes set, so
// that "Начать игру" is the one click left.
TEST_F(DiskBoardsAgain, TheEditorsTrialComesSetUp) {
    setenv(kTrialVariable, "1", 1);
    Build();
    unsetenv(kTrialVariable);
    EXPECT_TRUE(program->Model().IsRegistered(0));
    EXPECT_TRUE(program->Model().IsRegistered(1));
    EXPECT_FALSE(program->Model().IsRegistered(2));
    EXPECT_EQ(program->Model().TypedName(0), QStringLiteral("Команда 1"));
    EXPECT_EQ(program->Model().Minutes(), 5);
    EXPECT_EQ(Button("Game_Btn")->text(), QStringLiteral("Начать игру"));
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    EXPECT_EQ(program->Model().Phase(), GamePhase::Running);
    EXPECT_EQ(state.TeamsInGame, 2);
}

}  // namespace
}  // namespace pelunda::testing
