// A board from disk in the game: a folder in the user's data folder comes after the four
// packaged boards, carries its name on the arrow's tooltip, and a game on it follows its
// description's rules to the finish.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "race_fixture.h"
#include "services/disk_boards_in_game.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

// Six points with D = 50 on a 400 x 300 picture: a shortcut 2 -> 6, a bomb on 3; point 4
// ("1100") allows moves 1 and 2, point 5 ("1000") move 1.
const std::vector<OwnPoint> kPoints = {{10, 10, "1110"},  {100, 10, "1111"},  {200, 10, "0000"},
                                       {300, 10, "1100"}, {300, 200, "1000"}, {100, 200, ""}};

class DiskBoardGame : public RaceFixture {
  protected:
    void SetUp() override {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/boards/Урок истории");
        ASSERT_TRUE(QDir().mkpath(folder_));
        description_ =
            OwnDescription(50, kPoints).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        Write(QStringLiteral("board.txt"), description_.toUtf8());
        Write(QStringLiteral("name.txt"), QStringLiteral("Лента времени\n").toUtf8());
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 60));
        ASSERT_TRUE(picture.save(folder_ + QStringLiteral("/board.png")));
        RaceFixture::SetUp();
    }
    void TearDown() override {
        RaceFixture::TearDown();
        QDir(folder_).removeRecursively();
    }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_ + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString folder_;
    QString description_;
};

TEST_F(DiskBoardGame, ComesAfterThePackagedBoardsAndIsPlayedToTheFinish) {
    // Board 1 at start-up; the fourth click reaches the disk board, named on the arrow before.
    EXPECT_EQ(state.fieldsNumber, 5);
    EXPECT_EQ(state.fieldChosen, 0);
    for (int k = 1; k < 4; ++k)
        Click(Button("NextField_Btn"));
    EXPECT_EQ(Button("NextField_Btn")->toolTip(), QStringLiteral("Следующее поле: Лента времени"));
    Click(Button("NextField_Btn"));
    EXPECT_FALSE(Seen(Button("NextField_Btn")));
    EXPECT_EQ(Button("PrevField_Btn")->toolTip(), QStringLiteral("Предыдущее поле"));
    auto* picture = Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"));
    ASSERT_NE(picture->Image(), nullptr);
    EXPECT_EQ(picture->Image()->size(), QSize(400, 300));
    EXPECT_EQ(board->findChild<QLabel*>(QStringLiteral("DiskBoardFaults_Label")), nullptr);

    for (int k = 0; k < 4; ++k)
        Click(Button("PrevField_Btn"));  // back to board 1 and on again: chosen, not read yet
    StartRace(5, {{0, QStringLiteral("Совы")}, {1, QStringLiteral("Лисы")}});

    // The game's model is the one the description gives.
    Track model(description_);
    ASSERT_EQ(state.PointsAmount, 6);
    EXPECT_EQ(state.EllipseRad, 50.0f);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(state.PossibleMoves[i], model.state.PossibleMoves[i]) << "point " << i + 1;
        EXPECT_EQ(state.Points[i].x, model.state.Points[i].x);
        EXPECT_EQ(state.Points[i].stepY, model.state.Points[i].stepY);
        EXPECT_EQ(state.Points[i].jumpX, model.state.Points[i].jumpX);
    }
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3"));

    Play(0, 0);  // 1 -> 2
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3 4 —"));
    Play(1, 1);  // 1 -> 3, onto the bomb and back to point 1
    EXPECT_EQ(Score(1), 1);
    Play(0, 3);  // the shortcut: 2 -> 6, the finish
    EXPECT_EQ(Score(0), 6);
    EXPECT_EQ(PlaceOf(0), 1);
    Play(1, 2);  // 1 -> 4
    EXPECT_EQ(Score(1), 4);
    EXPECT_EQ(Offered(1), QStringLiteral("1 2 —"));
    Play(1, 1);  // 4 -> 6
    EXPECT_EQ(Score(1), 6);
    EXPECT_EQ(PlaceOf(1), 2);
    EXPECT_EQ(ResultText(0), QStringLiteral("Совы\n1 место"));
    EXPECT_EQ(ResultText(1), QStringLiteral("Лисы\n2 место"));
}

// A faulty board folder beside the sound one: skipped, and said once in a line of the control
// window that goes with the board choice at the start; the game goes on without a dialog.
TEST_F(DiskBoardGame, AFaultyFolderIsToldInTheControlWindowAndSkipped) {
    const QString faulty = QFileInfo(folder_).path() + QStringLiteral("/Без картинки");
    ASSERT_TRUE(QDir().mkpath(faulty));
    QFile(folder_ + QStringLiteral("/board.txt")).copy(faulty + QStringLiteral("/board.txt"));
    Build();
    QDir(faulty).removeRecursively();
    EXPECT_EQ(state.fieldsNumber, 5);
    auto* line = board->findChild<QLabel*>(QStringLiteral("DiskBoardFaults_Label"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->window(), static_cast<QWidget*>(control));
    EXPECT_TRUE(Seen(line));
    EXPECT_EQ(line->text(),
              QStringLiteral("Поле из папки «%1» пропущено: нет картинки board.png или board.jpg.")
                  .arg(faulty));
    EXPECT_EQ(board->findChildren<QLabel*>(QStringLiteral("DiskBoardFaults_Label")).size(), 1);
    StartRace(1, {0});
    EXPECT_FALSE(Seen(line));
}

// The board editor's "try it in the game": the folder named by PELUNDA_BOARD_FOLDER is chosen
// at the load, whether it lies in the boards folder or anywhere else.
TEST_F(DiskBoardGame, TheFolderNamedByTheEditorIsChosenAtTheLoad) {
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("Черновик"));
    ASSERT_TRUE(QDir().mkpath(other));
    for (const char* file : {"board.txt", "board.png"})
        QFile(folder_ + u'/' + QLatin1String(file)).copy(other + u'/' + QLatin1String(file));
    for (const QString& named : {folder_, other}) {
        SCOPED_TRACE(named.toStdString());
        setenv(kBoardFolderVariable, qPrintable(named), 1);
        Build();
        unsetenv(kBoardFolderVariable);
        EXPECT_EQ(state.fieldsNumber, named == folder_ ? 5 : 6);
        EXPECT_EQ(state.fieldChosen, state.fieldsNumber - 1);
        EXPECT_FALSE(Seen(Button("NextField_Btn")));
        StartRace(1, {0});
        EXPECT_EQ(state.PointsAmount, 6);
    }
}

// The game keeps the boards from disk compressed, as the packaged ones: none is decoded at the
// load, each is decoded when shown; one whose picture fails only then (a byte of its pixel data
// spoiled, which its header does not show) is shown as a grey picture of its size that names
// its folder, instead of ending the game or showing nothing. The files are not held in
// between: each show reads the picture's file again.
TEST(DiskBoardsInGameTest, KeptCompressedAndDecodedWhenShown) {
    QTemporaryDir root;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 60));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    QByteArray spoiled = png;
    const qsizetype data = spoiled.indexOf("IDAT") + 8;
    spoiled[data] = static_cast<char>(spoiled[data] ^ 0x55);
    for (const auto& [name, bytes] : {std::pair{"a", png}, std::pair{"b", spoiled}}) {
        const QString folder = root.filePath(QStringLiteral("boards/%1").arg(QLatin1String(name)));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile description(folder + QStringLiteral("/board.txt"));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write(OwnDescription(50, kPoints).toUtf8());
        QFile file(folder + QStringLiteral("/board.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    GameState state;
    state.fieldsNumber = 4;
    std::vector<LazyPicture> pictures;
    DiskBoardsInGame disk;
    disk.Load(state, pictures, {}, QStringList{root.filePath(QStringLiteral("boards"))});
    ASSERT_EQ(state.fieldsNumber, 6) << disk.Faults().join(u'\n').toStdString();
    ASSERT_EQ(pictures.size(), 2u);
    for (const LazyPicture& shown : pictures) {
        EXPECT_FALSE(shown.IsDecoded());
        EXPECT_EQ(shown.size(), QSize(400, 300));
    }
    EXPECT_EQ(pictures[0].Get().convertToFormat(QImage::Format_RGB32), picture);
    const QImage faulty = pictures[1].Get();
    EXPECT_EQ(faulty.size(), QSize(400, 300));
    EXPECT_EQ(faulty.pixelColor(2, 2), QColor(96, 96, 96));
    // The next show decodes again, from the same bytes.
    pictures[0].Drop();
    EXPECT_FALSE(pictures[0].IsDecoded());
    EXPECT_EQ(pictures[0].Get().convertToFormat(QImage::Format_RGB32), picture);
    // The file is read again at each show: one replaced by a picture of another size is faulty.
    pictures[0].Drop();
    ASSERT_TRUE(QImage(200, 100, QImage::Format_RGB32)
                    .save(root.filePath(QStringLiteral("boards/a/board.png"))));
    EXPECT_EQ(pictures[0].Get().size(), QSize(400, 300));
    EXPECT_EQ(pictures[0].Get().pixelColor(2, 2), QColor(96, 96, 96));
}

}  // namespace
}  // namespace pelunda::testing
