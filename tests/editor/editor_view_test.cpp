// The canvas's view and the choice of points: the zoom keeps the picture point under the
// pointer, points are placed and dragged at the right picture place at any zoom, the view
// pans; several points are chosen by Ctrl or Shift clicks or a frame and move together in one
// undo step; the path's menu items answer to their keys.

#include <QWheelEvent>
#include <cmath>

#include "editor_fixture.h"

namespace pelunda::testing {
namespace {

class EditorView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(kPicture)));
        canvas = editor.window->Canvas();
    }
    // The canvas's scale with the whole picture in view, from its size alone.
    double FitScale() const {
        return std::min(canvas->width() / double(kPicture.width()),
                        canvas->height() / double(kPicture.height()));
    }
    void Wheel(QPointF at, int notches, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        editor.KeyOnBoard(key, modifiers);
    }
    QPointF Centre(int point) const {
        return editor.window->Document().board.points[std::size_t(point - 1)].centre;
    }
    void Place(std::initializer_list<QPointF> points) {
        for (const QPointF at : points)
            editor.ClickPicture(at);
    }

    const QSize kPicture{800, 500};
    EditorDriver editor;
    BoardCanvas* canvas = nullptr;
};

TEST_F(EditorView, ZoomKeepsThePointerPlaceAndPlacesPointsThere) {
    const QPointF held(200, 150);
    const QPointF at = canvas->ToWidget(held);
    Wheel(at, 2, Qt::ControlModifier);
    EXPECT_NEAR(canvas->Zoom(), 1.5625, 1e-9);
    // The picture point under the pointer stays under it; one 50 pixels to its right on the
    // screen is 50 / scale picture pixels on.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, (at + QPointF(50, 0)).toPoint());
    ASSERT_EQ(editor.window->Document().board.PointCount(), 2);
    EXPECT_NEAR(Centre(1).x(), 200, 1);
    EXPECT_NEAR(Centre(1).y(), 150, 1);
    EXPECT_NEAR(Centre(2).x(), 200 + 50 / (FitScale() * 1.5625), 1);
    // Dragged at this zoom, a point lands where the pointer is let go.
    const QPoint from = at.toPoint();
    const QPoint to = (at + QPointF(0, 80)).toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_NEAR(Centre(1).y(), 150 + 80 / (FitScale() * 1.5625), 1);
    EXPECT_NEAR(Centre(1).x(), 200, 1);
}

TEST_F(EditorView, ZoomKeysAndPanning) {
    const QPointF corner = canvas->ToWidget({0, 0});
    // At the whole picture there is nothing to pan to.
    Wheel(QRectF(canvas->rect()).center(), -1, Qt::NoModifier);
    EXPECT_EQ(canvas->ToWidget({0, 0}), corner);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(canvas->Zoom(), 1.5625, 1e-9);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(canvas->Zoom(), 1.25, 1e-9);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    // The wheel pans up and down, with Shift sideways; the middle button drags the view.
    const QPointF middle = canvas->ToWidget({400, 250});
    Wheel(middle, -1, Qt::NoModifier);
    EXPECT_NEAR((canvas->ToWidget({400, 250}) - middle).y(), -60, 1e-6);
    Wheel(middle, 1, Qt::ShiftModifier);
    EXPECT_NEAR((canvas->ToWidget({400, 250}) - middle).x(), 60, 1e-6);
    const QPointF before = canvas->ToWidget({400, 250});
    QTest::mousePress(canvas, Qt::MiddleButton, Qt::NoModifier, QPoint(300, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(270, 320), canvas->mapToGlobal(QPointF(270, 320)),
                     Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::MiddleButton, Qt::NoModifier, QPoint(270, 320));
    EXPECT_EQ(canvas->ToWidget({400, 250}) - before, QPointF(-30, 20));
    EXPECT_EQ(editor.window->Document().board.PointCount(), 0);  // panning placed nothing
    // Panned far, the picture's edge stops at the canvas's edge.
    for (int i = 0; i < 40; ++i)
        Wheel(middle, 1, Qt::NoModifier);
    EXPECT_NEAR(canvas->ToWidget({0, 0}).y(), 0, 1e-6);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(canvas->Zoom(), 1.0);
    EXPECT_EQ(canvas->ToWidget({0, 0}), corner);
}

TEST_F(EditorView, ChosenPointsMoveTogetherInOneUndoStep) {
    Place({{100, 100}, {250, 100}, {400, 100}, {550, 100}, {700, 100}});
    QUndoStack* undo = editor.window->UndoStack();
    const int placed = undo->count();
    editor.ClickPicture({250, 100});
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier,
                      canvas->ToWidget({550, 100}).toPoint());
    EXPECT_EQ(editor.window->Chosen(), (std::set<int>{2, 4}));
    editor.DragPoint({250, 100}, {250, 160});
    EXPECT_NEAR(Centre(2).y(), 160, 1.5);
    EXPECT_NEAR(Centre(4).y(), 160, 1.5);
    EXPECT_NEAR(Centre(3).y(), 100, 1);
    EXPECT_EQ(undo->count(), placed + 1);
    const QPointF two = Centre(2);
    const QPointF four = Centre(4);
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Centre(2), two + QPointF(4, 0));
    EXPECT_EQ(Centre(4), four + QPointF(4, 0));
    EXPECT_EQ(undo->count(), placed + 2);  // the four nudges are one step
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(Centre(2).y(), 100, 1);
    EXPECT_NEAR(Centre(4).y(), 100, 1);
    // Shift with a click takes a chosen point off again.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier,
                      canvas->ToWidget({250, 100}).toPoint());
    EXPECT_EQ(editor.window->Chosen(), std::set<int>{4});
    EXPECT_EQ(editor.window->Selected(), 4);
}

TEST_F(EditorView, AFrameChoosesThePointsInside) {
    Place({{100, 100}, {250, 100}, {400, 300}, {550, 100}});
    editor.ClickPicture({100, 100});
    const QPoint from = canvas->ToWidget({200, 50}).toPoint();
    const QPoint to = canvas->ToWidget({600, 150}).toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ShiftModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, to);
    EXPECT_EQ(editor.window->Chosen(), (std::set<int>{1, 2, 4}));
    EXPECT_EQ(editor.window->Document().board.PointCount(), 4);  // the frame placed nothing
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor.window->Chosen(), (std::set<int>{1, 2, 3, 4}));
    // A plain click chooses one point again.
    editor.ClickPicture({400, 300});
    EXPECT_EQ(editor.window->Chosen(), std::set<int>{3});
}

// The whole path's edits from the keyboard: reverse (Ctrl+R), a point before the start
// (Shift+Insert), the whole path moved (Ctrl+A, then Shift+arrow: ten screen pixels a press,
// one undo step for a run of them).
TEST_F(EditorView, ThePathsEditsAnswerToTheirKeys) {
    Place({{100, 100}, {300, 100}, {500, 100}});
    const std::vector<QPointF> placed = {Centre(1), Centre(2), Centre(3)};
    QUndoStack* undo = editor.window->UndoStack();
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Centre(1), placed[2]);
    EXPECT_EQ(Centre(3), placed[0]);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(editor.window->Document().board.PointCount(), 4);
    // One step on, away from the old point 2.
    EXPECT_EQ(Centre(1), placed[2] + (placed[2] - placed[1]));
    Key(Qt::Key_A, Qt::ControlModifier);
    const int before = undo->count();
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(undo->count(), before + 1);
    const double down = 30 / FitScale();
    EXPECT_NEAR(Centre(2).y(), placed[2].y() + down, 1e-6);
    EXPECT_NEAR(Centre(4).y(), placed[0].y() + down, 1e-6);
    EXPECT_EQ(Centre(4).x(), placed[0].x());
}

}  // namespace
}  // namespace pelunda::testing
