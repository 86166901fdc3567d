// No edit lost between editors: a board open in one window opens in a second one as a copy,
// which saves beside it; a board changed on disk since it was read (saved by another program
// or renamed away) is not overwritten without a question; "Не сохранять" asks nothing more.
// Drafts are honest: one saved as a draft on purpose stays one and says so when reopened, a
// path the game cannot draw is a listed fault. A board is shared as one file and taken in again.

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "editor/editor_panel.h"
#include "editor_fixture.h"

namespace pelunda::testing {
namespace {

using Taken = EditorQuestions::Taken;
using Unsaved = EditorQuestions::Unsaved;

void MakeBoard(EditorDriver& editor, const QString& name) {
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(600, 400))));
    for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
        editor.ClickPicture(at);
    editor.TypeName(name);
}

int PointsIn(const QString& folder) {
    const QStringList lines =
        QString::fromUtf8(FileContents(folder + QStringLiteral("/board.txt"))).split(u'\n');
    return lines.value(0).trimmed().toInt();
}

TEST(TwoEditors, TheSecondWindowGetsACopyAndSavesBesideTheBoard) {
    EditorDriver a;
    MakeBoard(a, QStringLiteral("Лес"));
    ASSERT_TRUE(a.window->Save());
    const QString forest = EditorDriver::MyBoard(QStringLiteral("Лес"));

    EditorDriver b;
    ASSERT_TRUE(b.window->OpenFolder(forest));
    EXPECT_TRUE(b.window->Document().folder.isEmpty());
    EXPECT_EQ(b.window->SaveMessage(),
              QStringLiteral("Поле «Лес» уже открыто в другом окне редактора. Здесь открыта его "
                             "копия: она сохранится отдельным полем, а то окно ничего не "
                             "потеряет."));
    // B deletes a point and saves: beside A's board, which stays as A saved it.
    b.window->Select(3);
    b.Press("Delete_Btn");
    ASSERT_TRUE(b.window->Save()) << b.window->SaveMessage().toStdString();
    EXPECT_EQ(b.window->Document().folder, forest + QStringLiteral(" 2"));
    EXPECT_EQ(PointsIn(forest), 3);
    EXPECT_EQ(PointsIn(forest + QStringLiteral(" 2")), 2);
    // A moves a point and saves into its own folder, asking nothing.
    a.DragPoint({60, 60}, {80, 80});
    ASSERT_TRUE(a.window->Save());
    EXPECT_TRUE(a.questions->asked.isEmpty()) << a.questions->asked.join(", ").toStdString();
    EXPECT_EQ(PointsIn(forest + QStringLiteral(" 2")), 2);

    // Once A's window has let it go, the board opens as itself.
    ASSERT_TRUE(a.window->NewBoard());
    EditorDriver c;
    ASSERT_TRUE(c.window->OpenFolder(forest));
    EXPECT_EQ(c.window->Document().folder, forest);
    EXPECT_TRUE(c.window->SaveMessage().isEmpty());
}

// Changed on disk since it was read: asked; "Отмена" writes nothing, "Сохранить оба" saves
// beside it, "Заменить" over it. Renamed away (as another window's rename does): asked too,
// and never made again without it.
TEST(TwoEditors, ABoardChangedOnDiskIsNotOverwrittenWithoutAQuestion) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Река"));
    ASSERT_TRUE(editor.window->Save());
    const QString river = EditorDriver::MyBoard(QStringLiteral("Река"));
    const QByteArray theirs = FileContents(river + QStringLiteral("/board.txt"))
                                  .replace("\r\n", "\n");  // saved again by another program
    {
        QFile file(river + QStringLiteral("/board.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    editor.ClickPicture({100, 300});
    editor.questions->changed = {Taken::kCancel};
    EXPECT_FALSE(editor.window->Save());
    EXPECT_EQ(editor.questions->asked.back(), QStringLiteral("changed: Река"));
    EXPECT_EQ(FileContents(river + QStringLiteral("/board.txt")), theirs);
    editor.questions->changed = {Taken::kKeepBoth};
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(FileContents(river + QStringLiteral("/board.txt")), theirs);
    EXPECT_EQ(editor.window->Document().folder, river + QStringLiteral(" 2"));
    EXPECT_EQ(PointsIn(river + QStringLiteral(" 2")), 4);

    // Renamed away behind the editor's back.
    const QString moved = EditorDriver::MyBoard(QStringLiteral("Река у моста"));
    ASSERT_TRUE(QDir().rename(river + QStringLiteral(" 2"), moved));
    editor.ClickPicture({200, 300});
    editor.questions->changed = {Taken::kCancel};
    EXPECT_FALSE(editor.window->Save());
    EXPECT_EQ(editor.questions->asked.back(), QStringLiteral("changed: Река 2 (gone)"));
    EXPECT_FALSE(QFileInfo::exists(river + QStringLiteral(" 2")));
    EXPECT_EQ(PointsIn(moved), 4);
}

// "Не сохранять" is final: opening a picture through the menu asks once and, the picture
// refused, leaves the edited board as it was, still unsaved; nothing is written.
TEST(TwoEditors, DroppingWorkIsAskedOnce) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Сад"));
    const QString broken = editor.scratch.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    editor.questions->unsaved = {Unsaved::kDiscard};
    EXPECT_FALSE(editor.window->OpenPictureFile(broken));
    EXPECT_EQ(editor.questions->asked, QStringList{QStringLiteral("unsaved: Сад")});
    EXPECT_FALSE(QFileInfo::exists(EditorDriver::MyBoard(QStringLiteral("Сад"))));
    EXPECT_EQ(editor.window->Document().board.PointCount(), 3);
    // Ctrl+N asks once too, and "Отмена" keeps the board.
    editor.questions->unsaved = {Unsaved::kCancel};
    EXPECT_FALSE(editor.window->NewBoard());
    editor.questions->unsaved = {Unsaved::kDiscard};
    EXPECT_TRUE(editor.window->NewBoard());
    EXPECT_TRUE(editor.window->Document().picture.isNull());
    EXPECT_EQ(editor.questions->asked.size(), 3);
}

TEST(HonestDrafts, ADraftOnPurposeStaysOneAndSaysSo) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Черновик"));
    EXPECT_TRUE(editor.window->Faults().empty());
    ASSERT_TRUE(editor.window->SaveAsDraft());
    const QString folder = EditorDriver::MyBoard(QStringLiteral("Черновик"));
    EXPECT_EQ(FileContents(folder + QStringLiteral("/settings.txt")),
              QByteArray("path=plain\r\ndraft=yes\r\n"));
    EXPECT_EQ(editor.window->SaveMessage(),
              QStringLiteral("Сохранено как черновик в папку %1. В игре его нет, пока оно не "
                             "сохранено для игры (Ctrl+S).")
                  .arg(folder));
    EXPECT_TRUE(ReadBoardFolders({UserBoardsFolder()}).boards.empty());
    EditorDriver again;
    editor.window->NewBoard();  // its window lets the board go
    ASSERT_TRUE(again.window->OpenFolder(folder));
    EXPECT_EQ(again.window->SaveMessage(),
              QStringLiteral("Это черновик: в игре его нет. «Сохранить в мои поля» (Ctrl+S) "
                             "отдаст его игре."));
    ASSERT_TRUE(again.window->Save());
    EXPECT_EQ(FileContents(folder + QStringLiteral("/settings.txt")),
              QByteArray("path=plain\r\ndraft=no\r\n"));
    EXPECT_EQ(ReadBoardFolders({UserBoardsFolder()}).boards.size(), 1u);
}

// A path whose plates find no room on a small picture is listed among the faults, with what
// mends it, and the board is a draft for it; no status line is needed to know why.
TEST(HonestDrafts, APathThatCannotBeDrawnIsAListedFault) {
    EditorDriver editor;
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(40, 30))));
    for (const QPointF at : {QPointF(12, 12), QPointF(20, 15), QPointF(28, 18)})
        editor.ClickPicture(at);
    editor.KeyOnBoard(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(editor.window->Document().drawPath);
    ASSERT_EQ(editor.FaultLines().size(), 1);
    EXPECT_EQ(editor.FaultLines()[0],
              QStringLiteral("Путь на картинке не нарисовать: надписям СТАРТ, ФИНИШ и БОМБА не "
                             "нашлось места на картинке. Уменьшите размер фишки, раздвиньте точки "
                             "или снимите флажок «Нарисовать путь на картинке»."));
    ASSERT_TRUE(editor.window->Save());
    EXPECT_TRUE(editor.window->SaveMessage().startsWith(QStringLiteral("Сохранено как черновик")));
}

// "Поделиться полем…" writes NAME.pelunda anywhere (a USB stick); opened on another computer
// (the editor's argument) it lands among that teacher's boards, file for file the same.
TEST(SharedBoards, AShareOpensAsTheSameBoardAtAColleaguesComputer) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Карта Европы"));
    const QString stick = editor.scratch.filePath(QStringLiteral("stick"));
    ASSERT_TRUE(QDir().mkpath(stick));
    ASSERT_TRUE(editor.window->ShareTo(stick + QStringLiteral("/Карта Европы")))
        << editor.window->SaveMessage().toStdString();
    const QString file = stick + QStringLiteral("/Карта Европы.pelunda");
    ASSERT_TRUE(QFileInfo::exists(file));
    const QString mine = EditorDriver::MyBoard(QStringLiteral("Карта Европы"));
    QStringList names;
    QList<QByteArray> contents;
    for (const QString& name : QDir(mine).entryList(QDir::Files)) {
        names << name;
        contents << FileContents(mine + u'/' + name);
    }
    // At the colleague's: the teacher's own folder is gone, the file opens it again.
    editor.window->NewBoard();
    QDir(mine).removeRecursively();
    ASSERT_TRUE(editor.window->OpenPath(file)) << editor.window->SaveMessage().toStdString();
    EXPECT_EQ(editor.window->Document().folder, mine);
    EXPECT_EQ(QDir(mine).entryList(QDir::Files), names);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(FileContents(mine + u'/' + names[i]), contents[i]) << names[i].toStdString();
    // A hostile file copies nothing.
    const QString hostile = stick + QStringLiteral("/hostile.pelunda");
    {
        QFile junk(hostile);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("PK\x03\x04");
    }
    editor.window->NewBoard();
    EXPECT_FALSE(editor.window->OpenPath(hostile));
    EXPECT_EQ(editor.window->SaveMessage(),
              QStringLiteral("Поле из файла %1 не открыто: это не файл поля .pelunda (не архив "
                             "zip или архив повреждён).")
                  .arg(hostile));
    EXPECT_EQ(QDir(UserBoardsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Карта Европы")});
}

}  // namespace
}  // namespace pelunda::testing
