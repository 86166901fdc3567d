// The windows' layout in pixels: the board window's rows and columns, the zoomed picture, the
// control window's percentages and sub-panels, and the message line under a long text.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app_fixture.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"
#include "widgets/looks.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

class BoardWindowGeometry : public AppFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(BoardWindowGeometry, MessageRowIs90ColumnOneIs350AndTenRowsShareTheRest) {
    // At any client size row 0 is 90 px, column 1 is 350 px, the ten label rows split the rest
    // evenly to the pixel, and the picture spans rows 1 to 10 less its 3 px margin.
    const QSize client = GetParam();
    ResizeClient(board, client);
    ASSERT_EQ(board->size(), client);
    const int W = client.width();
    const int H = client.height();

    EXPECT_EQ(InWindow(Label(QStringLiteral("Notification_Label"))), QRect(3, 0, W - 356, 90));
    EXPECT_EQ(InWindow(Label(QStringLiteral("Time_Label"))), QRect(W - 347, 0, 344, 90));
    EXPECT_EQ(InWindow(Control(QStringLiteral("GameBoard_PictureBox"))),
              QRect(3, 93, W - 356, H - 96));

    const double share = (H - 90) / 10.0;
    int top = 90;
    for (int i = 0; i < kTeamSlots; ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const QRect r = InWindow(Label(QStringLiteral("TeamsRes_Label_%1").arg(i)));
        EXPECT_EQ(r.left(), W - 347);
        EXPECT_EQ(r.width(), 344);
        EXPECT_EQ(r.top(), top);
        EXPECT_LE(std::abs(r.height() - share), 1.0) << r.height() << " for " << share;
        top = r.bottom() + 1;
    }
    EXPECT_EQ(top, H);  // the ten rows add up to the height exactly
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, BoardWindowGeometry,
                         ::testing::Values(QSize(1600, 900), QSize(1280, 720), QSize(1366, 768),
                                           QSize(790, 581)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

struct ZoomCase {
    QSize image;
    QSize box;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.image.width() << "x" << c.image.height() << " in " << c.box.width() << "x"
        << c.box.height();
}

class PictureZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(PictureZoom, IsAsLargeAsFitsWithTheAspectKeptAndCentred) {
    // The picture fills the box's width or height, keeps its aspect to the pixel, and is
    // centred in the other direction.
    const ZoomCase& c = GetParam();
    const QRect r = PictureBox::ZoomRect(c.image, c.box);
    EXPECT_TRUE(QRect(QPoint(0, 0), c.box).contains(r));
    const double scale = std::min(double(c.box.width()) / c.image.width(),
                                  double(c.box.height()) / c.image.height());
    EXPECT_LE(std::abs(r.width() - c.image.width() * scale), 0.5);
    EXPECT_LE(std::abs(r.height() - c.image.height() * scale), 0.5);
    EXPECT_TRUE(r.width() == c.box.width() || r.height() == c.box.height());
    EXPECT_LE(std::abs(r.left() - (c.box.width() - r.right() - 1)), 1);
    EXPECT_LE(std::abs(r.top() - (c.box.height() - r.bottom() - 1)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BoardsAndBoxes, PictureZoom,
    ::testing::Values(ZoomCase{QSize(2000, 1239), QSize(1244, 804)},  // wide box
                      ZoomCase{QSize(2000, 1125), QSize(924, 624)},   // 1280x720 window
                      ZoomCase{QSize(1920, 1408), QSize(1244, 804)},
                      ZoomCase{QSize(3001, 1689), QSize(434, 485)},   // the smallest window
                      ZoomCase{QSize(3536, 2500), QSize(1570, 984)},  // full HD
                      ZoomCase{QSize(200, 100), QSize(400, 200)},     // same aspect, enlarged
                      ZoomCase{QSize(1, 1), QSize(7, 3)}));

TEST(PictureZoomEdges, NothingToShowGivesAnEmptyRectangle) {
    // No image, or no room: nothing is drawn.
    EXPECT_TRUE(PictureBox::ZoomRect(QSize(), QSize(100, 100)).isEmpty());
    EXPECT_TRUE(PictureBox::ZoomRect(QSize(100, 100), QSize(0, 50)).isEmpty());
}

class Geometry : public AppFixture {};

TEST_F(Geometry, BoardIsPaintedIntoItsZoomRectangleOnTheBackground) {
    // The board window paints board 1 into the zoom rectangle of the picture box; the bands
    // beside it show the window's background.
    ResizeClient(board, QSize(1600, 900));
    auto* box = Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"));
    ASSERT_NE(box->Image(), nullptr);
    const QImage& boardImage = *box->Image();
    const QRect zoom = PictureBox::ZoomRect(boardImage.size(), box->size());
    // Board 1 is wider than the box: bands above and below.
    ASSERT_EQ(zoom.width(), box->width());
    ASSERT_GT(box->height() - zoom.height(), 2);
    const QImage shown = board->grab(InWindow(box)).toImage();
    EXPECT_EQ(shown.pixelColor(zoom.center().x(), zoom.top() - 1), kDesktopColor);
    EXPECT_EQ(shown.pixelColor(zoom.center().x(), zoom.bottom() + 1), kDesktopColor);
    const QColor corner = boardImage.pixelColor(2, 2);
    const QColor drawn = shown.pixelColor(zoom.left() + 1, zoom.top() + 1);
    EXPECT_NEAR(drawn.red(), corner.red(), 24);
    EXPECT_NEAR(drawn.green(), corner.green(), 24);
    EXPECT_NEAR(drawn.blue(), corner.blue(), 24);
}

class ControlWindowGeometry : public AppFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(ControlWindowGeometry, ColumnsAre40And30And30PercentAndRowsAFifthEach) {
    // The left column takes 40 %, each team column 30 %, each row 20 %; every control fills
    // its cell less a 3 px margin.
    const QSize client = GetParam();
    ResizeClient(ControlWindow(), client);
    ASSERT_EQ(ControlWindow()->size(), client);
    const int left = client.width() * 4 / 10;
    const int team = client.width() * 3 / 10;
    const int row = client.height() / 5;
    auto cell = [&](int x, int y, int width) {
        return QRect(x + 3, y * row + 3, width - 6, row - 6);
    };
    EXPECT_EQ(InWindow(Control(QStringLiteral("ShowRules_Btn"))), cell(0, 0, left));
    EXPECT_EQ(InWindow(Control(QStringLiteral("FullSize_Btn"))), cell(0, 1, left));
    EXPECT_EQ(InWindow(Control(QStringLiteral("TimeManage_Grid"))), cell(0, 2, left));
    EXPECT_EQ(InWindow(Control(QStringLiteral("ChooseField_Grid"))), cell(0, 3, left));
    EXPECT_EQ(InWindow(Control(QStringLiteral("GameControl_Grid"))), cell(0, 4, left));
    for (int i = 0; i < kTeamSlots; ++i) {
        EXPECT_EQ(InWindow(Control(QStringLiteral("Teams_Grids_%1").arg(i))),
                  cell(left + (i / 5) * team, i % 5, team))
            << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, ControlWindowGeometry,
                         ::testing::Values(QSize(1000, 550), QSize(1280, 700), QSize(970, 500)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

TEST_F(Geometry, SubPanelsBeforeTheStart) {
    // Board choice: 100 px arrows around the caption; game length: the caption over the two
    // 50 % columns beside a 120 px spinner; the start button across its panel; a team panel's
    // name box over its full-width button.
    ResizeClient(ControlWindow(), QSize(1000, 550));
    const int w = 394;  // 40 % of 1000 less the margins
    const int h = 104;  // 20 % of 550 less the margins
    auto at = [&](const char* name) { return Control(QString::fromUtf8(name))->geometry(); };
    EXPECT_EQ(at("ChooseField_Label"), QRect(103, 0, w - 206, h));
    EXPECT_EQ(at("NextField_Btn"), QRect(w - 97, 3, 94, h - 6));
    EXPECT_EQ(at("TimeManage_Label"), QRect(3, 0, w - 126, h));
    EXPECT_EQ(at("TimeManage_UpDown"), QRect(w - 117, 3, 114, h - 6));
    EXPECT_EQ(at("Game_Btn"), QRect(3, 3, w - 6, h - 6));

    const int panel = 294;  // 30 % of 1000 less the margins
    EXPECT_EQ(NameBox(3)->geometry(), QRect(10, 5, panel - 20, h / 2 - 8));
    EXPECT_EQ(TeamButton(3, 0)->geometry(), QRect(10, h / 2 + 3, panel - 20, h / 2 - 8));

    Click(Button(QStringLiteral("NextField_Btn")));
    ResizeClient(ControlWindow(), QSize(1000, 550));
    EXPECT_EQ(at("PrevField_Btn"), QRect(3, 3, 94, h - 6));
    EXPECT_EQ(at("NextField_Btn"), QRect(w - 97, 3, 94, h - 6));

    Register(3, QStringLiteral("Бета"));
    ResizeClient(ControlWindow(), QSize(1000, 550));
    // "Сохранить" over columns 0 to 2, "Удалить" over 3 and 4, each less 10 px at the sides.
    const int threeFifths = (panel * 3 + 2) / 5;
    EXPECT_EQ(TeamButton(3, 0)->geometry(), QRect(10, h / 2 + 3, threeFifths - 20, h / 2 - 8));
    EXPECT_EQ(TeamButton(3, 3)->geometry(),
              QRect(threeFifths + 10, h / 2 + 3, panel - threeFifths - 20, h / 2 - 8));
}

TEST_F(Geometry, SubPanelsDuringTheGame) {
    // During the game the time buttons share the two 50 % columns, the host's message takes the
    // board choice's place in two equal rows, and start and pause share their panel.
    StartWith({3});
    ResizeClient(ControlWindow(), QSize(1000, 550));
    const int w = 394;
    const int h = 104;
    auto at = [&](const char* name) { return Control(QString::fromUtf8(name))->geometry(); };
    const int half = (w - 120) / 2;
    EXPECT_EQ(at("IncTime"), QRect(3, 3, half - 6, h - 6));
    EXPECT_EQ(at("DecTime"), QRect(half + 3, 3, half - 6, h - 6));
    EXPECT_EQ(at("TimeManage_UpDown"), QRect(w - 117, 3, 114, h - 6));
    EXPECT_EQ(InWindow(Control(QStringLiteral("CustomMsg_Grid"))), QRect(3, 333, w, h));
    EXPECT_EQ(at("CustomMsg_Btn"), QRect(3, 3, w - 6, h / 2 - 6));
    EXPECT_EQ(at("CustomMsg_TextBox"), QRect(10, h / 2 + 5, w - 20, h / 2 - 8));
    EXPECT_EQ(at("Game_Btn"), QRect(3, 3, w / 2 - 6, h - 6));
    EXPECT_EQ(at("PauseGame_Btn"), QRect(w / 2 + 3, 3, w / 2 - 6, h - 6));
    // Of each shared place only the in-game control is shown.
    EXPECT_FALSE(Seen(Control(QStringLiteral("ChooseField_Grid"))));
    EXPECT_FALSE(Seen(Control(QStringLiteral("TimeManage_Label"))));
    EXPECT_FALSE(Seen(NameBox(3)));
    EXPECT_TRUE(Seen(Control(QStringLiteral("Teams_Label_3"))));
}

TEST_F(Geometry, LongMessageIsCutWithAnEllipsisInItsRow) {
    // A message far longer than the line shows cut off with "…" and leaves the row 90 px high.
    ResizeClient(board, QSize(1280, 720));
    auto* line = Find<ElidedLabel>(board, QStringLiteral("Notification_Label"));
    EXPECT_EQ(line->ShownText(), QStringLiteral("Пелунда"));

    StartWith({1});
    QString message;
    while (message.size() < 500)
        message += QStringLiteral("Очень длинное сообщение ");
    message.truncate(500);
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    TypeInto(box, message);
    Click(Button(QStringLiteral("CustomMsg_Btn")));
    ResizeClient(board, QSize(1280, 720));

    ASSERT_EQ(line->text(), message);
    const QString shown = line->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), message.size());
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width());
    EXPECT_EQ(InWindow(line), QRect(3, 0, 1280 - 356, 90));
    EXPECT_EQ(InWindow(Label(QStringLiteral("Time_Label"))).height(), 90);
    EXPECT_EQ(InWindow(Control(QStringLiteral("GameBoard_PictureBox"))).top(), 93);
}

}  // namespace
}  // namespace pelunda::testing
