// Points as drawing programs handle them: a frame over an empty place chooses (Ctrl or Shift
// adds), Escape clears, Delete and Backspace remove every chosen point in one undo step, the
// arrows move them by a screen pixel (Shift: ten); a drag keeps the place where the point was
// grabbed and starts only past the platform's drag distance; the chosen points are spread
// evenly along the path; the 21st point is the last, and the panel says so.

#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <cmath>

#include "editor/board_edits.h"
#include "editor_fixture.h"

namespace pelunda::testing {
namespace {

class EditorChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(1000, 500))));
        canvas = editor.window->Canvas();
    }
    void Place(int count) {
        for (int p = 0; p < count; ++p)
            editor.ClickPicture(QPointF(50 + 90 * p, p % 2 == 0 ? 100 : 300));
    }
    QPointF Centre(int p) const {
        return editor.window->Document().board.points[std::size_t(p - 1)].centre;
    }
    int Count() const { return editor.window->Document().board.PointCount(); }
    void Move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(canvas, &move);
    }
    // A drag over the picture from one picture place to another.
    void Frame(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPoint a = canvas->ToWidget(from).toPoint();
        const QPoint b = canvas->ToWidget(to).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, a);
        Move((a + b) / 2, modifiers);
        Move(b, modifiers);
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, b);
    }

    EditorDriver editor;
    BoardCanvas* canvas = nullptr;
};

TEST_F(EditorChoice, AFrameChoosesAndEveryChosenPointGoesInOneStep) {
    Place(10);
    QUndoStack* undo = editor.window->UndoStack();
    // A plain frame over points 6 to 8 chooses them alone, and places nothing.
    editor.window->Select(2);
    Frame({480, 50}, {700, 350});
    EXPECT_EQ(editor.window->Chosen(), (std::set<int>{6, 7, 8}));
    EXPECT_EQ(Count(), 10);
    // With Ctrl, a second frame adds point 10.
    Frame({850, 250}, {950, 350}, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Chosen(), (std::set<int>{6, 7, 8, 10}));
    const int steps = undo->count();
    editor.KeyOnBoard(Qt::Key_Delete);
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(undo->count(), steps + 1);
    EXPECT_EQ(undo->undoText(), QStringLiteral("Удалить точки (4)"));
    // What is left is points 1 to 5 and 9, in order.
    EXPECT_NEAR(Centre(6).x(), 50 + 90 * 8, 1);
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(), 10);
    // Ctrl+A then Backspace: all of them.
    editor.KeyOnBoard(Qt::Key_A, Qt::ControlModifier);
    editor.KeyOnBoard(Qt::Key_Backspace);
    EXPECT_EQ(Count(), 0);
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(), 10);
    // Escape clears the choice; Delete then removes nothing.
    editor.KeyOnBoard(Qt::Key_A, Qt::ControlModifier);
    editor.KeyOnBoard(Qt::Key_Escape);
    EXPECT_TRUE(editor.window->Chosen().empty());
    editor.KeyOnBoard(Qt::Key_Delete);
    EXPECT_EQ(Count(), 10);
}

TEST_F(EditorChoice, ArrowsMoveTheChosenPointsByScreenPixels) {
    Place(3);
    const double scale = canvas->ShownScale();
    ASSERT_LT(scale, 1.0);
    const QPointF first = Centre(1);
    editor.ClickPicture(Centre(2));
    const QPointF before = Centre(2);
    editor.KeyOnBoard(Qt::Key_Right);
    EXPECT_NEAR(Centre(2).x(), before.x() + 1 / scale, 1e-6);
    editor.KeyOnBoard(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_NEAR(Centre(2).y(), before.y() + 10 / scale, 1e-6);
    editor.KeyOnBoard(Qt::Key_Left, Qt::AltModifier);  // one pixel of the picture
    EXPECT_NEAR(Centre(2).x(), before.x() + 1 / scale - 1, 1e-6);
    // On screen the point went where the keys said.
    EXPECT_NEAR((canvas->ToWidget(Centre(2)) - canvas->ToWidget(before)).y(), 10, 1e-6);
    EXPECT_EQ(Centre(1), first);
}

TEST_F(EditorChoice, ADragKeepsTheGrabAndATremorMovesNothing) {
    Place(2);
    QUndoStack* undo = editor.window->UndoStack();
    const int steps = undo->count();
    const QPointF placed = Centre(1);
    const QPointF centre = canvas->ToWidget(placed);
    // Pressed 10 screen pixels left of the centre, a tremor short of the drag distance.
    const QPoint grab = (centre + QPointF(-10, 0)).toPoint();
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, grab);
    Move(grab + QPoint(distance - 1, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, grab + QPoint(distance - 1, 0));
    EXPECT_EQ(Centre(1), placed);
    EXPECT_EQ(undo->count(), steps);
    // A real drag by 40 screen pixels: the point keeps its offset from the pointer.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, grab);
    Move(grab + QPoint(20, 0));
    Move(grab + QPoint(40, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, grab + QPoint(40, 0));
    EXPECT_NEAR(canvas->ToWidget(Centre(1)).x(), centre.x() + 40, 1);
    EXPECT_NEAR(canvas->ToWidget(Centre(1)).y(), centre.y(), 1);
    EXPECT_EQ(undo->count(), steps + 1);
}

TEST_F(EditorChoice, ThePointsAreSpreadAlongThePath) {
    // Five points on a line, bunched at its start; the path bends at none of them.
    for (const double x : {100.0, 160.0, 220.0, 280.0, 900.0})
        editor.ClickPicture({x, 250});
    ASSERT_EQ(Count(), 5);
    const QPointF start = Centre(1);
    const QPointF end = Centre(5);
    editor.KeyOnBoard(Qt::Key_A, Qt::ControlModifier);
    editor.Press("Spread_Btn");
    for (int p = 1; p <= 5; ++p) {
        const QPointF expected = start + (end - start) * (p - 1) / 4.0;
        EXPECT_NEAR(Centre(p).x(), expected.x(), 1e-9) << p;
        EXPECT_NEAR(Centre(p).y(), expected.y(), 1e-9) << p;
    }
    EXPECT_EQ(editor.window->UndoStack()->undoText(), QStringLiteral("Разложить точки по пути"));

    // Along a bent path the points stay on it: at equal lengths along the line as drawn.
    EditorBoard bent;
    for (const QPointF at : {QPointF(0, 0), QPointF(10, 0), QPointF(100, 0), QPointF(100, 100)})
        bent.points.push_back({at, QStringLiteral("111")});
    const EditOutcome spread = SpreadAlongPath(bent, {1, 2, 3, 4}, 1);
    EXPECT_EQ(spread.board.points[1].centre, QPointF(200.0 / 3, 0));
    EXPECT_EQ(spread.board.points[2].centre, QPointF(100, 100.0 / 3));
    EXPECT_FALSE(SpreadAlongPath(bent, {1, 4}, 1).refusal.isEmpty());
}

TEST_F(EditorChoice, TheTwentyFirstPointIsTheLastAndThePanelSaysSo) {
    auto* count = editor.window->findChild<QLabel*>(QStringLiteral("Count_Label"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("Точек на поле: 0 из 21"));
    for (int p = 0; p < 22; ++p)
        editor.ClickPicture(QPointF(30 + 45 * p, 250));
    EXPECT_EQ(Count(), 21);
    EXPECT_EQ(count->text(), QStringLiteral("Точек на поле: 21 из 21 — больше не бывает."));
    EXPECT_EQ(editor.window->StatusLine(), QStringLiteral("Больше 21 точки на поле не бывает."));
    EXPECT_EQ(editor.window->UndoStack()->undoText(), QStringLiteral("Поставить точку 21"));
}

}  // namespace
}  // namespace pelunda::testing
