// The rest of what a teacher expects of the editor: the boards opened or saved last in the File
// menu (eight of them), a picture replaced with the points kept in place, a board deleted to the
// desktop's trash after a question, and a picture dropped on the window.

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "editor_fixture.h"
#include "settings/settings.h"
#include "support/settings_file.h"

namespace pelunda::testing {
namespace {

// Drives a whole editor window through board making, picture replacement, deletion and dropping,
// then checks the document, the settings and the disk. Most of the tests begin with a named board
// of three points on a 600 × 400 picture, which stays unsaved until the test calls Save. Leaving
// an unsaved board raises a question, and a question without a scripted answer fails the test, so
// boards made in a row must be saved in between. A failed assertion in the helper ends only the
// helper, not the calling test.
void MakeBoard(EditorDriver& editor, const QString& name, QSize size = QSize(600, 400)) {
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(size)));
    for (const QPointF at : {QPointF(60, 60), QPointF(300, 60), QPointF(500, 300)})
        editor.ClickPicture(at);
    editor.TypeName(name);
}

TEST(EditorKeys, TheLastEightBoardsAreInTheFileMenu) {
    EditorDriver editor;
    // Ten saves overflow the list of eight: boards 10 down to 3 stay, and 1 and 2 drop out.
    for (int k = 1; k <= 10; ++k) {
        MakeBoard(editor, QStringLiteral("Поле %1").arg(k));
        ASSERT_TRUE(editor.window->Save());
    }
    // Removed behind the editor's back, so the stored list still names a folder that no longer
    // exists.
    QDir(EditorDriver::MyBoard(QStringLiteral("Поле 9"))).removeRecursively();
    QStringList expected;
    for (const int k : {10, 8, 7, 6, 5, 4, 3})
        expected << EditorDriver::MyBoard(QStringLiteral("Поле %1").arg(k));
    EXPECT_EQ(EditorWindow::RecentBoards(), expected);  // the gone one left out
    // Kept in the program's settings file as they were, the gone one too, the latest first.
    const QStringList kept = Settings().RecentBoards();
    ASSERT_EQ(kept.size(), 8);
    // Index 1 is board 9, second newest after 10: the stored list is not pruned, only the list
    // offered to the user is.
    EXPECT_EQ(kept[1], EditorDriver::MyBoard(QStringLiteral("Поле 9")));
    EXPECT_EQ(UserSettings().value(QStringLiteral("editor/recentBoards")).toStringList(), kept);
    QMenu* recent = editor.window->findChild<QMenu*>(QStringLiteral("Recent_Menu"));
    ASSERT_NE(recent, nullptr);
    // The signal is emitted by hand because the menu is never popped up here; its items are read
    // only after it.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 7);
    EXPECT_EQ(recent->actions()[1]->text(), QStringLiteral("Поле 8"));
    // Board 10 was just saved, so opening board 8 needs no scripted answer.
    recent->actions()[1]->trigger();
    EXPECT_EQ(editor.window->Document().folder, expected[1]);
}

TEST(EditorKeys, AReplacedPictureKeepsThePointsInPlace) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Сад"));
    // A copy, since the replacement changes the document's board and the old centres are compared
    // afterwards.
    const EditorBoard before = editor.window->Document().board;
    ASSERT_TRUE(editor.window->ReplacePicture(editor.MakePicture(QSize(1200, 800), "big.png")));
    const EditorBoard& after = editor.window->Document().board;
    EXPECT_EQ(editor.window->Document().picture.size(), QSize(1200, 800));
    ASSERT_EQ(after.PointCount(), 3);
    // Both sides double, so the factor is 2: a point near (300, 60) ends near (600, 120). The
    // centres as placed are compared, because a click is rounded to whole widget pixels.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(after.points[std::size_t(p)].centre, before.points[std::size_t(p)].centre * 2);
    EXPECT_EQ(after.diameter, before.diameter * 2);
    // One undo step puts the picture and the points back.
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Document().picture.size(), QSize(600, 400));
    EXPECT_EQ(editor.window->Document().board, before);
    // Redo brings the large picture back, so the save below must write 1200 × 800 and not the size
    // just restored by undo.
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(editor.window->Save());
    EXPECT_EQ(QImage(editor.window->Document().folder + QStringLiteral("/board.png")).size(),
              QSize(1200, 800));
}

TEST(EditorKeys, ADeletedBoardGoesToTheTrash) {
    EditorDriver editor;
    MakeBoard(editor, QStringLiteral("Сад"));
    ASSERT_TRUE(editor.window->Save());
    const QString folder = EditorDriver::MyBoard(QStringLiteral("Сад"));
    // Each question takes one answer off the list, so the second attempt needs its own.
    editor.questions->remove = {false};
    EXPECT_FALSE(editor.window->DeleteBoard());
    EXPECT_TRUE(QFileInfo::exists(folder));
    editor.questions->remove = {true};
    ASSERT_TRUE(editor.window->DeleteBoard()) << editor.window->SaveMessage().toStdString();
    EXPECT_EQ(editor.questions->asked.back(), QStringLiteral("delete: Сад"));
    EXPECT_FALSE(QFileInfo::exists(folder));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash/files/Сад/board.txt");
    EXPECT_TRUE(QFileInfo::exists(trash)) << trash.toStdString();
    // With its board deleted the window is left holding no picture.
    EXPECT_TRUE(editor.window->Document().picture.isNull());
}

TEST(EditorKeys, APictureDroppedOnTheWindowOpens) {
    EditorDriver editor;
    const QString path = editor.MakePicture(QSize(320, 200), "dropped.png");
    // The events keep only a pointer to this data, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.window.get(), &drop);
    // Lets anything the drop has queued run before the picture is checked.
    QApplication::processEvents();
    EXPECT_EQ(editor.window->Document().picture.size(), QSize(320, 200));
}

}  // namespace
}  // namespace pelunda::testing
