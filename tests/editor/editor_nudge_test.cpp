// A nudge lays out again only what it changes, and the preview stays the one a board laid out
// afresh shows: the same board nudged point by point, with points added and the diameter
// changed between the nudges, against that board saved and opened in a new window.

#include <QSlider>

#include "editor_fixture.h"

namespace pelunda::testing {
namespace {

void Key(EditorDriver& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor.KeyOnBoard(key, modifiers);
}

void Nudge(EditorDriver& editor, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        Key(editor, key, Qt::AltModifier);
}

QImage Preview(EditorDriver& editor) {
    return editor.window->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels show the plates' and circles' face colour: the drawn path is on show.
int FacePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(255, 253, 245) ? 1 : 0;
    }
    return count;
}

TEST(EditorNudge, NudgedPreviewIsTheOneLaidOutAfresh) {
    EditorDriver editor;
    const QSize size(900, 600);
    ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(size)));
    for (int k = 0; k < 9; ++k)
        editor.ClickPicture(QPointF(size.width() * (0.1 + 0.2 * (k % 5)), k < 5 ? 150 : 450));
    Key(editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(editor.window->Document().drawPath);
    // The finish moved, the one before it, then a tenth point placed (its number wider) and
    // nudged, the diameter changed, the start nudged.
    Nudge(editor, Qt::Key_Left, 6);
    Key(editor, Qt::Key_PageUp);
    Nudge(editor, Qt::Key_Up, 5);
    editor.ClickPicture(QPointF(800, 300));
    ASSERT_EQ(editor.window->Document().board.PointCount(), 10);
    Nudge(editor, Qt::Key_Down, 3);
    auto* diameter = editor.window->findChild<QSlider*>(QStringLiteral("Diameter_Slider"));
    ASSERT_NE(diameter, nullptr);
    diameter->setValue(diameter->value() + 9);
    editor.window->Select(1);
    Nudge(editor, Qt::Key_Right, 4);
    editor.window->Select(3);
    const QImage nudged = Preview(editor);

    const QString folder = EditorDriver::MyBoard(QStringLiteral("nudged"));
    ASSERT_TRUE(editor.window->SaveTo(folder)) << editor.window->SaveMessage().toStdString();
    EditorDriver fresh;
    ASSERT_TRUE(fresh.window->OpenFolder(folder));
    ASSERT_EQ(fresh.window->Document().board.diameter, editor.window->Document().board.diameter);
    fresh.window->Select(3);
    const QImage opened = Preview(fresh);
    EXPECT_GT(FacePixels(opened), 500);
    EXPECT_EQ(nudged, opened);
}

}  // namespace
}  // namespace pelunda::testing
