// A board made in the editor, as a teacher makes it (points clicked on a picture, a bomb, the
// path to be drawn, Ctrl+S), is one of the game's boards: the game draws its path where the
// editor's preview showed it, and a game on it is played to the finish.

#include <QImage>

#include "editor_fixture.h"
#include "engine/race_fixture.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

const QColor kPlain(90, 140, 200);      // the colour of the driver's pictures
const QColor kPathLine(240, 222, 172);  // the drawn path's line

int Distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

class EditorBoardInGame : public RaceFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(editor.window->OpenPictureFile(editor.MakePicture(QSize(900, 600))));
        for (const QPointF at : kPoints)
            editor.ClickPicture(at);
        editor.ClickPicture(kPoints[2]);
        editor.Press("Bomb_Btn");
        QTest::keyClick(editor.window.get(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(editor.window->UndoStack()->isClean())
            << editor.window->SaveMessage().toStdString();
        ASSERT_TRUE(editor.window->Faults().empty());
        RaceFixture::SetUp();
    }

    // The colour the editor's preview shows at a picture point.
    QColor Preview(QPointF at) {
        BoardCanvas* canvas = editor.window->Canvas();
        return canvas->grab().toImage().pixelColor(canvas->ToWidget(at).toPoint());
    }

    const std::vector<QPointF> kPoints = {{100, 100}, {300, 100}, {500, 100},
                                          {750, 150}, {700, 400}, {400, 450}};
    EditorDriver editor;
};

TEST_F(EditorBoardInGame, ItsPathIsDrawnByTheGameAndItIsPlayedToTheFinish) {
    EXPECT_EQ(state.fieldsNumber, 5);
    StartRace(5, {{0, QStringLiteral("Совы")}, {1, QStringLiteral("Лисы")}});
    ASSERT_EQ(state.PointsAmount, 6);
    EXPECT_EQ(state.EllipseRad, float(editor.window->Document().board.diameter));

    auto* box = Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"));
    ASSERT_NE(box->Image(), nullptr);
    const QImage& shown = *box->Image();
    ASSERT_EQ(shown.size(), QSize(900, 600));
    // Wherever the editor's preview shows the path's line, the game's picture has it too;
    // away from the path both show the picture as it was.
    BoardCanvas* canvas = editor.window->Canvas();
    const QImage preview = canvas->grab().toImage();
    int onPath = 0;
    int sameLine = 0;
    for (int y = 5; y < 600; y += 10) {
        for (int x = 5; x < 900; x += 10) {
            const QPoint at = canvas->ToWidget(QPointF(x, y)).toPoint();
            if (Distance(preview.pixelColor(at), kPathLine) > 12)
                continue;
            ++onPath;
            const QColor game = shown.pixelColor(x, y);
            EXPECT_GT(Distance(game, kPlain), 60)
                << x << ", " << y << ": " << game.name().toStdString();
            sameLine += Distance(game, kPathLine) < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(onPath, 40);
    // At the scale of the preview a sample may fall on the line's edge in the game's picture.
    EXPECT_GE(sameLine * 10, onPath * 9) << sameLine << " of " << onPath;
    EXPECT_LT(Distance(shown.pixelColor(QPoint(150, 300)), kPlain), 8);
    EXPECT_LT(Distance(Preview({150, 300}), kPlain), 8);

    Play(0, 0);  // 1 -> 2
    Play(1, 1);  // 1 -> 3, the bomb: back to 1
    EXPECT_EQ(Score(1), 1);
    Play(0, 1);  // 2 -> 4
    Play(0, 1);  // 4 -> 6, the finish
    EXPECT_EQ(Score(0), 6);
    Play(1, 2);  // 1 -> 4
    Play(1, 1);  // 4 -> 6
    EXPECT_EQ(PlaceOf(0), 1);
    EXPECT_EQ(PlaceOf(1), 2);
    EXPECT_EQ(ResultText(0), QStringLiteral("Совы\n1 место"));
    EXPECT_EQ(ResultText(1), QStringLiteral("Лисы\n2 место"));
}

}  // namespace
}  // namespace pelunda::testing
