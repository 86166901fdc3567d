// Nothing is lost without a question: opening another board or closing asks about unsaved
// edits, saving over another board's folder asks, boards are written whole where the game reads
// them, renamed boards move, and the teacher's picture file is kept byte for byte.

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSemaphore>
#include <QTimer>

#include "board/board_folder.h"
#include "board/board_set.h"
#include "board/description.h"
#include "editor/board_document.h"
#include "editor_fixture.h"

namespace pelunda::testing {
namespace {

using Unsaved = EditorQuestions::Unsaved;
using Taken = EditorQuestions::Taken;

class EditorSaving : public ::testing::Test {
  protected:
    // A new board of three points on a picture, named, not saved.
    void MakeBoard(const QString& name) {
        ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
        for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
            editor.ClickPicture(at);
        editor.TypeName(name);
    }
    QStringList BoardFolders() const {
        return QDir(UserBoardsFolder())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    EditorDriver editor;
};

struct DropCase {
    const char* what;
    std::function<bool(EditorDriver&)> act;  // true when the other board was opened
};

std::vector<DropCase> DropCases() {
    return {
        {"open a picture",
         [](EditorDriver& e) {
             return e.window->OpenPictureFile(e.MakePicture(QSize(300, 200), "other.png"));
         }},
        {"open a packaged board", [](EditorDriver& e) { return e.window->OpenPackaged(2); }},
        {"open a board folder",
         [](EditorDriver& e) {
             const BoardSet set;
             const QString folder = e.scratch.filePath(QStringLiteral("stick/Поле"));
             QDir().mkpath(folder);
             QFile description(folder + QStringLiteral("/board.txt"));
             description.open(QIODevice::WriteOnly);
             description.write(set.ReadBytes(QStringLiteral("field3specs")).value());
             description.close();
             QFile picture(folder + QStringLiteral("/board.png"));
             picture.open(QIODevice::WriteOnly);
             picture.write(set.ReadBytes(QStringLiteral("field3")).value());
             picture.close();
             return e.window->OpenFolder(folder);
         }},
        {"close the window",
         [](EditorDriver& e) {
             QCloseEvent close;
             QApplication::sendEvent(e.window.get(), &close);
             return close.isAccepted();
         }},
    };
}

// Every way of leaving an edited board asks first: "Отмена" keeps the board and its undo
// history, "Не сохранять" lets it go unsaved, "Сохранить" saves it into the teacher's boards
// before it goes.
TEST_F(EditorSaving, LeavingAnEditedBoardAsks) {
    for (const DropCase& c : DropCases()) {
        for (const Unsaved answer : {Unsaved::kCancel, Unsaved::kDiscard, Unsaved::kSave}) {
            SCOPED_TRACE(std::string(c.what) + ", answer " + std::to_string(int(answer)));
            QDir(UserBoardsFolder()).removeRecursively();
            // The last round's board let go, as though it had been saved.
            editor.window->UndoStack()->setClean();
            MakeBoard(QStringLiteral("Сад"));
            editor.questions->asked.clear();
            editor.questions->unsaved = {answer};
            const bool left = c.act(editor);
            EXPECT_EQ(editor.questions->asked, QStringList{QStringLiteral("unsaved: Сад")});
            EXPECT_EQ(left, answer != Unsaved::kCancel);
            if (answer == Unsaved::kCancel) {
                EXPECT_EQ(editor.window->Document().board.PointCount(), 3);
                EXPECT_EQ(editor.window->UndoStack()->count(), 4);
            }
            EXPECT_EQ(QFileInfo::exists(editor.MyBoard(QStringLiteral("Сад/board.txt"))),
                      answer == Unsaved::kSave);
        }
    }
}

// Nothing unsaved, nothing asked.
TEST_F(EditorSaving, ASavedBoardIsLeftWithoutAQuestion) {
    MakeBoard(QStringLiteral("Сад"));
    ASSERT_TRUE(editor.window->Save());
    ASSERT_TRUE(editor.window->OpenPackaged(1));
    editor.ClickPicture({100, 100});
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor.window->OpenPackaged(2));
    EXPECT_TRUE(editor.questions->asked.isEmpty())
        << editor.questions->asked.join(", ").toStdString();
}

// Renaming a saved board moves its folder; a name that another board's folder has asks:
// "Отмена" keeps both as they were, "Сохранить оба" adds a number, "Заменить" replaces it.
TEST_F(EditorSaving, RenamingMovesTheFolderAndAsksBeforeReplacing) {
    MakeBoard(QStringLiteral("Лес"));
    ASSERT_TRUE(editor.window->Save());
    MakeBoard(QStringLiteral("Река"));
    ASSERT_TRUE(editor.window->Save());
    const QByteArray forest = FileContents(editor.MyBoard(QStringLiteral("Лес/board.txt")));
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Река"}));

    editor.TypeName(QStringLiteral(" у моста"));
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Река у моста"}));
    EXPECT_EQ(editor.window->Document().folder, editor.MyBoard(QStringLiteral("Река у моста")));

    QLineEdit* name = editor.window->findChild<QLineEdit*>(QStringLiteral("Name_Edit"));
    name->clear();
    editor.TypeName(QStringLiteral("Лес"));
    editor.questions->taken = {Taken::kCancel};
    EXPECT_FALSE(editor.window->Save());
    EXPECT_EQ(editor.questions->asked.back(), QStringLiteral("replace: Лес (Лес)"));
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Река у моста"}));
    EXPECT_EQ(FileContents(editor.MyBoard(QStringLiteral("Лес/board.txt"))), forest);

    editor.questions->taken = {Taken::kKeepBoth};
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Лес 2"}));
    EXPECT_EQ(FileContents(editor.MyBoard(QStringLiteral("Лес/board.txt"))), forest);
    // Saved again under the same name, it stays where it is and asks nothing.
    editor.ClickPicture({300, 300});
    const int asked = editor.questions->asked.size();
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(editor.questions->asked.size(), asked);
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Лес 2"}));

    name->clear();
    editor.TypeName(QStringLiteral("Лес"));  // the same name as before: nothing moves
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(BoardFolders(), (QStringList{"Лес", "Лес 2"}));
}

// A board opened from elsewhere (a USB stick) is saved into the teacher's boards, the stick
// left as it was; "Сохранить в папку…" writes only a board folder where the game reads boards.
TEST_F(EditorSaving, SavingWritesOnlyWhereTheGameReads) {
    MakeBoard(QStringLiteral("Сад"));
    const QString stick = editor.scratch.filePath(QStringLiteral("stick/Сад"));
    EXPECT_FALSE(editor.window->SaveTo(stick));
    EXPECT_EQ(editor.window->SaveMessage(),
              QStringLiteral("В папке %1 игра поле не найдёт. Поля лежат каждое в своей папке "
                             "внутри папки %2: сохраните туда (Ctrl+S). Чтобы отдать поле коллеге "
                             "или унести на флешке, есть «Поделиться полем…» (Ctrl+E).")
                  .arg(stick, UserBoardsFolder()));
    EXPECT_FALSE(QFileInfo::exists(stick));

    // The boards folder itself: a folder of the board's name inside it.
    ASSERT_TRUE(editor.window->SaveTo(UserBoardsFolder()));
    EXPECT_EQ(editor.window->Document().folder, editor.MyBoard(QStringLiteral("Сад")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stick).path()));
    ASSERT_TRUE(QDir().rename(editor.MyBoard(QStringLiteral("Сад")), stick));
    ASSERT_TRUE(editor.window->OpenFolder(stick));
    const QByteArray onStick = FileContents(stick + QStringLiteral("/board.txt"));
    editor.ClickPicture({100, 300});
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(editor.window->Document().folder, editor.MyBoard(QStringLiteral("Сад")));
    EXPECT_EQ(FileContents(stick + QStringLiteral("/board.txt")), onStick);
    const QByteArray saved = FileContents(editor.MyBoard(QStringLiteral("Сад/board.txt")));
    EXPECT_EQ(SplitDescription(QString::fromUtf8(saved)).value(0), QStringLiteral("4\r"));
    // Nothing of the writing is left beside the folders.
    EXPECT_EQ(BoardFolders(), QStringList{"Сад"});
}

// A board written aside and not yet swapped in (a crash mid-save) is not among the game's
// boards, and the board it was to replace still plays.
TEST_F(EditorSaving, AnInterruptedSaveLeavesTheOldBoard) {
    MakeBoard(QStringLiteral("Сад"));
    ASSERT_TRUE(editor.window->Save());
    const QString folder = editor.MyBoard(QStringLiteral("Сад"));
    ASSERT_TRUE(QDir().mkpath(UserBoardsFolder() + QStringLiteral("/.Сад.saving-0000abcd")));
    QFile::copy(folder + QStringLiteral("/board.png"),
                UserBoardsFolder() + QStringLiteral("/.Сад.saving-0000abcd/board.png"));
    const DiskBoards read = ReadBoardFolders({UserBoardsFolder()});
    ASSERT_EQ(read.boards.size(), 1u);
    EXPECT_EQ(read.boards[0].folder, folder);
    EXPECT_TRUE(read.faults.isEmpty());
}

// A board saved, reopened, edited and saved three times keeps the teacher's photo byte for
// byte, whatever is drawn over it.
TEST_F(EditorSaving, ThePictureFileIsKeptThroughEverySave) {
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(120, 160, 90));
    const QString path = editor.scratch.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(path, "JPEG", 80));
    const QByteArray original = FileContents(path);
    ASSERT_TRUE(editor.window->OpenPictureFile(path));
    for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
        editor.ClickPicture(at);
    auto* draw = editor.window->findChild<QCheckBox*>(QStringLiteral("DrawPath_Box"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        editor.ClickPicture({100.0 + 100 * round, 400});
        QTest::mouseClick(draw, Qt::LeftButton);
        ASSERT_TRUE(editor.window->Save()) << editor.window->SaveMessage().toStdString();
        const QString folder = editor.window->Document().folder;
        EXPECT_EQ(FileContents(folder + QStringLiteral("/board.jpg")), original);
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/board.png")));
        ASSERT_TRUE(editor.window->OpenFolder(folder));
        EXPECT_EQ(editor.window->Document().board.PointCount(), 4 + round);
        EXPECT_EQ(editor.window->Document().drawPath, round % 2 == 0);
    }
}

// A photo larger than the game takes is offered shrunk, aspect kept, its size printed as it
// is; refused, nothing opens.
TEST_F(EditorSaving, LargePhotosAreOfferedAScaleDown) {
    const QString path = editor.MakePicture(QSize(6000, 4000), "camera.png");
    editor.questions->scaleDown = {false};
    EXPECT_FALSE(editor.window->OpenPictureFile(path));
    EXPECT_EQ(editor.questions->asked.back(), QStringLiteral("scale: 6000x4000 -> 5016x3344"));
    EXPECT_EQ(editor.window->SaveMessage(),
              QStringLiteral("Картинка 6000 × 4000 пикселей не открыта: она больше, чем берёт "
                             "игра."));
    editor.questions->scaleDown = {true};
    ASSERT_TRUE(editor.window->OpenPictureFile(path));
    EXPECT_EQ(editor.window->Document().picture.size(), QSize(5016, 3344));
    EXPECT_EQ(editor.window->Document().pictureFormat, QByteArray("png"));
    // The shrunk photo is encoded by the save, once: the next save writes the same bytes.
    for (const QPointF at : {QPointF(600, 600), QPointF(3000, 600)})
        editor.ClickPicture(at);
    ASSERT_TRUE(editor.window->Save()) << editor.window->SaveMessage().toStdString();
    const QString saved =
        editor.MyBoard(QStringLiteral("Новое поле")) + QStringLiteral("/board.png");
    const QByteArray first = FileContents(saved);
    EXPECT_EQ(QImage::fromData(first).size(), QSize(5016, 3344));
    EXPECT_EQ(editor.window->Document().pictureBytes, first);
    editor.KeyOnBoard(Qt::Key_Right, Qt::AltModifier);
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(FileContents(saved), first);
}

TEST(FittedPictureSize, LargestSizeTheGameTakes) {
    const struct {
        QSize size;
        QSize fitted;
    } cases[] = {
        {{800, 600}, {800, 600}},       {{4096, 4096}, {4096, 4096}}, {{8000, 300}, {8000, 300}},
        {{6000, 4000}, {5016, 3344}},   {{4000, 6000}, {3344, 5016}}, {{9000, 100}, {8000, 88}},
        {{20000, 20000}, {4096, 4096}}, {{4097, 4096}, {4096, 4095}},
    };
    for (const auto& c : cases) {
        const QSize fitted = FittedPictureSize(c.size);
        EXPECT_EQ(fitted, c.fitted) << c.size.width() << "x" << c.size.height();
        EXPECT_LE(qint64{fitted.width()} * fitted.height() * 4, BoardFolderLimits::kDecodedBytes);
    }
}

// The board takes the keys once clicked: Delete removes the point just placed and Ctrl+Z
// brings it back, from start-up; Ctrl+Z in the name box undoes the board's edits too.
TEST_F(EditorSaving, KeysActOnTheBoardFromStartUp) {
    editor.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window.get()));
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    editor.ClickPicture({100, 100});
    editor.ClickPicture({300, 100});
    ASSERT_EQ(QApplication::focusWidget(), editor.window->Canvas());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(editor.window->Document().board.PointCount(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().board.PointCount(), 2);

    editor.TypeName(QStringLiteral("Лес"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().board.name, QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().board.PointCount(), 1);
}

// Alt+arrow nudges of one point are one undo step; a nudge of another point is the next.
TEST_F(EditorSaving, NudgesOfOnePointAreOneUndoStep) {
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    editor.ClickPicture({100, 100});
    editor.ClickPicture({300, 100});
    QUndoStack* undo = editor.window->UndoStack();
    const int placed = undo->count();
    for (int i = 0; i < 5; ++i)
        editor.KeyOnBoard(Qt::Key_Right, Qt::AltModifier);
    editor.KeyOnBoard(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(undo->count(), placed + 1);
    EXPECT_EQ(editor.window->Document().board.points[1].centre.toPoint(), QPoint(305, 99));
    editor.KeyOnBoard(Qt::Key_PageUp);
    editor.KeyOnBoard(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(undo->count(), placed + 2);
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().board.points[1].centre.toPoint(), QPoint(300, 100));
    EXPECT_EQ(editor.window->Document().board.points[0].centre.toPoint(), QPoint(100, 100));
}

// As the command line gives them: a picture opens as a new board; a board folder, or a file of
// one, opens that board.
TEST_F(EditorSaving, APictureOrABoardFolderAsArgument) {
    MakeBoard(QStringLiteral("Сад"));
    ASSERT_TRUE(editor.window->Save());
    const QString folder = editor.MyBoard(QStringLiteral("Сад"));
    for (const QString& path : {folder, folder + QStringLiteral("/board.png")}) {
        ASSERT_TRUE(editor.window->OpenPath(path)) << path.toStdString();
        EXPECT_EQ(editor.window->Document().folder, folder);
        EXPECT_EQ(editor.window->Document().board.PointCount(), 3);
    }
    ASSERT_TRUE(editor.window->OpenPath(editor.MakePicture(QSize(320, 200), "new.png")));
    EXPECT_TRUE(editor.window->Document().folder.isEmpty());
    EXPECT_EQ(editor.window->Document().picture.size(), QSize(320, 200));
}

}  // namespace
}  // namespace pelunda::testing

namespace pelunda::testing {
namespace {

// The save writes beside the window: while it runs the window takes edits and shows the busy
// cursor, a second save and opening another board wait; the folder holds the board as it was
// when the save began, and an edit made meanwhile is unsaved afterwards, never merged into the
// nudges before it.
TEST_F(EditorSaving, EditsWhileTheFolderIsWrittenStayUnsaved) {
    MakeBoard(QStringLiteral("Река"));
    editor.KeyOnBoard(Qt::Key_Right, Qt::AltModifier);
    const QPointF saved = editor.window->Document().board.points[2].centre;
    QSemaphore edited;
    editor.window->SetBeforeWrite([&edited] { edited.acquire(); });
    bool busy = false;
    bool secondSave = true;
    bool opened = true;
    QTimer::singleShot(0, editor.window.get(), [&] {
        busy = editor.window->Saving() && QApplication::overrideCursor() != nullptr &&
               QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        editor.KeyOnBoard(Qt::Key_Right, Qt::AltModifier);
        secondSave = editor.window->Save();
        opened = editor.window->OpenPackaged(1);
        edited.release();
    });
    ASSERT_TRUE(editor.window->Save()) << editor.window->SaveMessage().toStdString();
    EXPECT_TRUE(busy);
    EXPECT_FALSE(secondSave);
    EXPECT_FALSE(opened);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QString folder = editor.MyBoard(QStringLiteral("Река"));
    const std::optional<EditorBoard> written = BoardFromDescription(
        QString::fromUtf8(FileContents(folder + QStringLiteral("/board.txt"))));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Corner(3), editor.window->Document().board.Corner(3) - QPoint(1, 0));
    EXPECT_EQ(editor.window->Document().board.points[2].centre, saved + QPointF(1, 0));
    QUndoStack* undo = editor.window->UndoStack();
    EXPECT_FALSE(undo->isClean());
    EXPECT_TRUE(editor.window->isWindowModified());
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().board.points[2].centre, saved);
    EXPECT_TRUE(undo->isClean());
    EXPECT_FALSE(editor.window->isWindowModified());
}

}  // namespace
}  // namespace pelunda::testing
