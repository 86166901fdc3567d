// The editor's work: a board made by clicks plays in the game, the packaged boards come back
// byte for byte, every edit undoes, and faults are shown and stop the saving.

#include <QDir>
#include <QFileInfo>

#include "board/board_folder.h"
#include "board/board_set.h"
#include "editor/board_document.h"
#include "editor_fixture.h"
#include "engine/race_fixture.h"

namespace pelunda::testing {
namespace {

QStringList Lines(const QByteArray& description) {
    return SplitDescription(QString::fromUtf8(description));
}

// The same board model from two descriptions: points, steps, jumps and moves.
void ExpectSameModel(const QString& a, const QString& b) {
    GameState left;
    GameState right;
    ASSERT_TRUE(BuildBoardModel(SplitDescription(a), kTicks, left));
    ASSERT_TRUE(BuildBoardModel(SplitDescription(b), kTicks, right));
    EXPECT_EQ(left.PointsAmount, right.PointsAmount);
    EXPECT_EQ(left.EllipseRad, right.EllipseRad);
    ASSERT_EQ(left.Points.size(), right.Points.size());
    for (std::size_t i = 0; i < left.Points.size(); ++i) {
        const PointRecord& l = left.Points[i];
        const PointRecord& r = right.Points[i];
        EXPECT_TRUE(l.x == r.x && l.y == r.y && l.stepX == r.stepX && l.stepY == r.stepY &&
                    l.jumpX == r.jumpX && l.jumpY == r.jumpY && l.fieldCount == r.fieldCount)
            << "point " << i + 1;
        EXPECT_EQ(left.PossibleMoves[i], right.PossibleMoves[i]) << "point " << i + 1;
    }
}

class EditorMadeBoard : public RaceFixture {};

// Seven points placed by clicks, point 3 marked as the bomb and point 2 as a shortcut to 6,
// named and saved into the user's boards: the game lists it after the packaged boards and a
// game on it follows the rules to the finish.
TEST_F(EditorMadeBoard, BoardMadeByClicksIsPlayedInTheGame) {
    EditorDriver editor;
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(800, 500))));
    const QPointF centres[] = {{100, 100}, {250, 100}, {400, 100}, {550, 100},
                               {700, 100}, {700, 300}, {500, 400}};
    for (const QPointF& centre : centres)
        editor.ClickPicture(centre);
    ASSERT_EQ(editor.window->Document().board.PointCount(), 7);
    editor.ClickPicture(centres[2]);
    EXPECT_EQ(editor.window->Selected(), 3);
    editor.Press("Bomb_Btn");
    editor.ClickPicture(centres[1]);
    editor.Press("Shortcut_Btn");
    editor.TypeName(QStringLiteral("Речка"));
    EXPECT_EQ(editor.FaultLines(),
              QStringList{QStringLiteral("Ошибок нет: на этом поле можно играть.")});
    editor.Press("Save_Btn");
    const QString folder = UserBoardsFolder() + QStringLiteral("/Речка");
    EXPECT_EQ(editor.window->Document().folder, folder);
    EXPECT_EQ(editor.window->SaveMessage(), QStringLiteral("Сохранено в папку ") + folder);

    const QByteArray description = FileContents(folder + QStringLiteral("/board.txt"));
    const QStringList lines = Lines(description);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("7\r"));
    EXPECT_EQ(lines[1], QStringLiteral("50\r"));
    EXPECT_EQ(lines.mid(18),
              (QStringList{"1110\r", "1111\r", "0000\r", "1110\r", "1100\r", "1000"}));
    EXPECT_EQ(FileContents(folder + QStringLiteral("/name.txt")), QByteArray("Речка\r\n"));

    Build();
    ASSERT_EQ(state.fieldsNumber, 5);
    StartRace(5, {{0, QStringLiteral("Совы")}, {1, QStringLiteral("Лисы")}});
    ASSERT_EQ(state.PointsAmount, 7);
    Track model(QString::fromUtf8(description));
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(state.PossibleMoves[i], model.state.PossibleMoves[i]) << "point " << i + 1;
    Walk(0, {0, 3});  // 1 -> 2, the shortcut 2 -> 6
    EXPECT_EQ(Score(0), 6);
    Play(1, 1);  // 1 -> 3, the bomb, back to 1
    EXPECT_EQ(Score(1), 1);
    Play(0, 0);  // 6 -> 7, the finish
    EXPECT_EQ(PlaceOf(0), 1);
    Walk(1, {2, 1});  // 1 -> 4 -> 6
    EXPECT_EQ(Score(1), 6);
    EXPECT_EQ(Offered(1), QStringLiteral("1 —"));
    Play(1, 0);
    EXPECT_EQ(PlaceOf(1), 2);
    EXPECT_EQ(ResultText(1), QStringLiteral("Лисы\n2 место"));
}

class EditorTest : public ::testing::Test {
  protected:
    EditorDriver editor;
};

// Each packaged board opened and saved gives its description back byte for byte with CR LF,
// the same with LF line ends, the same picture file and the same model.
TEST_F(EditorTest, PackagedBoardsComeBackUnchanged) {
    const BoardSet set;
    for (int k = 1; k <= 4; ++k) {
        const QByteArray packaged = set.ReadBytes(QStringLiteral("field%1specs").arg(k)).value();
        for (int ends = 0; ends < 2; ++ends) {
            SCOPED_TRACE(QStringLiteral("board %1, %2")
                             .arg(k)
                             .arg(ends == 0 ? "CR LF" : "LF")
                             .toStdString());
            ASSERT_TRUE(editor.window->OpenPackaged(k));
            editor.ChooseLineEnds(ends);
            const QString folder = editor.MyBoard(QStringLiteral("board%1-%2").arg(k).arg(ends));
            ASSERT_TRUE(editor.window->SaveTo(folder))
                << editor.window->SaveMessage().toStdString();
            const QByteArray saved = FileContents(folder + QStringLiteral("/board.txt"));
            EXPECT_EQ(saved, ends == 0 ? packaged : QByteArray(packaged).replace("\r\n", "\n"));
            EXPECT_EQ(FileContents(folder + QStringLiteral("/board.png")),
                      set.ReadBytes(QStringLiteral("field%1").arg(k)).value());
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/name.txt")));
            ExpectSameModel(QString::fromUtf8(saved), QString::fromUtf8(packaged));
            // The saved folder opens again as the same board.
            ASSERT_TRUE(editor.window->OpenFolder(folder));
            ASSERT_TRUE(editor.window->Save());
            EXPECT_EQ(FileContents(folder + QStringLiteral("/board.txt")), saved);
        }
    }
}

// Placing, dragging, marking, inserting and deleting are each undone in turn back to the empty
// board, and redone to the same board.
TEST_F(EditorTest, EveryEditIsUndoneAndRedone) {
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(900, 600))));
    std::vector<EditorBoard> states{editor.window->Document().board};
    const auto note = [&] { states.push_back(editor.window->Document().board); };
    for (const QPointF at : {QPointF(100, 100), QPointF(300, 100), QPointF(500, 100),
                             QPointF(700, 100), QPointF(700, 400), QPointF(400, 400)}) {
        editor.ClickPicture(at);
        note();
    }
    editor.DragPoint({300, 100}, {320, 200});
    note();
    EXPECT_NEAR(editor.window->Document().board.points[1].centre.y(), 200, 2);
    editor.ClickPicture({100, 100});
    editor.Press("Shortcut_Btn");
    note();
    editor.ClickPicture({500, 100});
    editor.Press("Bomb_Btn");
    note();
    editor.Press("Insert_Btn");  // between 3 and 4: the bomb stays on 3
    note();
    EXPECT_EQ(editor.window->Document().board.bombs, std::set<int>{3});
    editor.Press("Delete_Btn");
    note();
    editor.KeyOnBoard(Qt::Key_Right, Qt::AltModifier);
    note();

    QUndoStack* undo = editor.window->UndoStack();
    ASSERT_EQ(undo->count(), static_cast<int>(states.size()) - 1);
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor.window->Document().board, states[i - 1])
            << "after undo to state " << i - 1;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(editor.window->Document().board, states[i]) << "after redo to state " << i;
    }
}

// A shortcut left past the finish by a deleted point and a token square dragged off the picture
// are listed at their points; the board is saved as a draft, which the game skips with one
// line, and which opens again with the same faults listed.
TEST_F(EditorTest, FaultsAreListedAndTheBoardSavedAsADraft) {
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    for (const QPointF at :
         {QPointF(60, 60), QPointF(200, 60), QPointF(340, 60), QPointF(480, 60), QPointF(480, 300)})
        editor.ClickPicture(at);
    editor.ClickPicture({60, 60});
    editor.Press("Shortcut_Btn");
    EXPECT_TRUE(editor.window->Faults().empty());
    editor.ClickPicture({480, 300});
    editor.Press("Delete_Btn");
    editor.DragPoint({200, 60}, {200, 5});
    const QStringList faults{
        QStringLiteral("Короткий путь с точки 1 ведёт за финиш: уберите его (Ctrl+K) или добавьте "
                       "точки после неё."),
        QStringLiteral("Квадрат фишки точки 2 выходит за картинку.")};
    EXPECT_EQ(editor.FaultLines(), faults);
    const QString folder = editor.MyBoard(QStringLiteral("draft"));
    ASSERT_TRUE(editor.window->SaveTo(folder)) << editor.window->SaveMessage().toStdString();
    EXPECT_TRUE(editor.window->SaveMessage().startsWith(
        QStringLiteral("Сохранено как черновик в папку ") + folder));
    EXPECT_EQ(FileContents(folder + QStringLiteral("/settings.txt")),
              QByteArray("path=plain\r\ndraft=yes\r\n"));
    const DiskBoards read = ReadBoardFolders({UserBoardsFolder()});
    EXPECT_TRUE(read.boards.empty());
    EXPECT_EQ(read.faults,
              QStringList{QStringLiteral("Поле из папки «%1» пропущено: это черновик (доделать "
                                         "его можно в редакторе полей).")
                              .arg(folder)});
    ASSERT_TRUE(editor.window->OpenFolder(folder));
    EXPECT_EQ(editor.FaultLines(), faults);
    EXPECT_EQ(editor.window->Document().board.PointCount(), 4);
    // Fixed and saved again, it is a board of the game.
    editor.DragPoint({200, 5}, {200, 60});
    editor.ClickPicture({60, 60});
    editor.Press("Shortcut_Btn");
    EXPECT_TRUE(editor.window->SaveMessage().isEmpty());
    EXPECT_TRUE(editor.window->Faults().empty()) << editor.FaultLines().join('\n').toStdString();
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(editor.window->SaveMessage(), QStringLiteral("Сохранено в папку ") + folder);
    EXPECT_EQ(ReadBoardFolders({UserBoardsFolder()}).boards.size(), 1u);
    // The shortcut and the bomb are offered only where the rules allow them.
    editor.ClickPicture({340, 60});
    EXPECT_FALSE(editor.Button("Shortcut_Btn")->isEnabled());
    EXPECT_TRUE(editor.Button("Bomb_Btn")->isEnabled());
    editor.ClickPicture({60, 60});
    EXPECT_FALSE(editor.Button("Bomb_Btn")->isEnabled());
}

// A board folder with LF line ends and a name opens and saves back to the same bytes. With the
// path to be drawn, the picture file stays the teacher's JPEG, the settings say so, and the
// game draws the path over it when it reads the folder.
TEST_F(EditorTest, BoardFolderRoundTripAndDrawnPath) {
    const QString folder = editor.MyBoard(QStringLiteral("Лес"));
    QDir().mkpath(folder);
    const QByteArray description(
        "5\n60\n\n20\n20\n200\n20\n380\n20\n380\n200\n200\n200\n\n1111\n1110\n1100\n1000");
    QFile file(folder + QStringLiteral("/board.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(description);
    file.close();
    QImage picture(500, 300, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 60));
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/board.jpg"), "JPEG"));
    QFile name(folder + QStringLiteral("/name.txt"));
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write("Лес\n");
    name.close();
    const QByteArray jpeg = FileContents(folder + QStringLiteral("/board.jpg"));

    ASSERT_TRUE(editor.window->OpenFolder(folder));
    EXPECT_EQ(editor.window->Document().board.name, QStringLiteral("Лес"));
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(FileContents(folder + QStringLiteral("/board.txt")), description);
    EXPECT_EQ(FileContents(folder + QStringLiteral("/board.jpg")), jpeg);
    EXPECT_EQ(FileContents(folder + QStringLiteral("/name.txt")), QByteArray("Лес\n"));

    auto* draw = editor.window->findChild<QCheckBox*>(QStringLiteral("DrawPath_Box"));
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(draw->isEnabled()) << draw->toolTip().toStdString();
    QTest::mouseClick(draw, Qt::LeftButton);
    ASSERT_TRUE(editor.window->Save()) << editor.window->SaveMessage().toStdString();
    EXPECT_EQ(FileContents(folder + QStringLiteral("/board.jpg")), jpeg);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/board.png")));
    EXPECT_EQ(FileContents(folder + QStringLiteral("/settings.txt")),
              QByteArray("path=drawn\ndraft=no\n"));
    QString fontFault;
    const std::optional<PictureFonts> fonts = LoadPictureFonts(&fontFault);
    ASSERT_TRUE(fonts) << fontFault.toStdString();
    const DiskBoards read = ReadBoardFolders({UserBoardsFolder()}, &*fonts);
    ASSERT_EQ(read.boards.size(), 1u) << read.faults.join('\n').toStdString();
    EXPECT_EQ(read.boards[0].name, QStringLiteral("Лес"));
    const QImage drawn = read.boards[0].picture;
    ASSERT_EQ(drawn.size(), QSize(500, 300));
    // The numbered circle of point 1 is drawn over the green: light where the picture was dark.
    EXPECT_GT(qGray(drawn.pixel(50, 50)), 200);
    EXPECT_LT(qGray(drawn.pixel(480, 290)), 160);
    // The game's picture is the one the editor previews, pixel for pixel.
    const std::optional<QImage> preview = GamePicture(editor.window->Document(), &*fonts, nullptr);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace pelunda::testing
