// The board window on screens of other sizes than 1920 x 1080: its tracks, margins, frames and
// fonts scaled by one factor of the screen it is on, so that the room sees it in the same
// proportions; the host's window unchanged.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <cmath>

#include "app_fixture.h"
#include "offscreen_screens.h"
#include "widgets/board_scale.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

struct FactorCase {
    QSize screen;
    double factor;
};

TEST(BoardScaleFactor, IsTheSmallerOfTheTwoRatiosTo1080p) {
    // min(width / 1920, height / 1080), exactly 1 at 1920 x 1080.
    const FactorCase cases[] = {
        {QSize(1920, 1080), 1.0},        {QSize(3840, 2160), 2.0},
        {QSize(1280, 720), 2.0 / 3.0},   {QSize(1024, 768), 1024.0 / 1920.0},
        {QSize(1920, 1200), 1.0},        {QSize(2560, 1080), 1.0},
        {QSize(1366, 768), 768 / 1080.}, {QSize(), 1.0},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        EXPECT_DOUBLE_EQ(BoardScaleFor(c.screen), c.factor);
    }
}

// What the room sees of the board window, as shares of the screen.
struct Shares {
    double column;       // column 1's width / screen width
    double messageRow;   // row 0's height / screen height
    double messageText;  // a message's width on the message line / screen width
    double resultText;   // a colour name's width on a result label / screen width
};

// The width of a text in a font of the given point size.
double TextWidth(QFont font, double points, const QString& text) {
    font.setPointSizeF(points);
    return QFontMetricsF(font).horizontalAdvance(text);
}

const QString kMessage = QStringLiteral("Команда «Зеленые» вырывается вперед!");
const QString kColourName = QStringLiteral("Темно-зеленый");

class ScaledBoard : public AppFixture, public ::testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screens_.Available()) << "the offscreen platform lets no screens be set";
        screens_.Set({{QStringLiteral("room"), QRect(QPoint(0, 0), GetParam())}});
        AppFixture::SetUp();
        board->showMaximized();
        Settle();
    }
    void TearDown() override { AppFixture::TearDown(); }
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

    Shares Measure() {
        const QSize screen = board->screen()->geometry().size();
        auto* time = Label(QStringLiteral("Time_Label"));
        auto* message = Label(QStringLiteral("Notification_Label"));
        auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_0"));
        TableLayout* grid = TableOf(time);
        const std::vector<int> columns = grid->ColumnWidths(board->width());
        const std::vector<int> rows = grid->RowHeights(board->height());
        return Shares{
            double(columns[1]) / screen.width(), double(rows[0]) / screen.height(),
            QFontMetricsF(message->font()).horizontalAdvance(kMessage) / screen.width(),
            QFontMetricsF(result->font()).horizontalAdvance(kColourName) / screen.width()};
    }

    OffscreenScreens screens_;
};

TEST_P(ScaledBoard, KeepsTheShareOfTheScreenThatItHasAt1080p) {
    // Column, message row and texts take the share of the screen they take at 1920 x 1080,
    // within 5 %, and the scale is the one factor of the screen.
    const QSize screen = GetParam();
    EXPECT_DOUBLE_EQ(board->BoardScale(), BoardScaleFor(screen));
    // At 1080p: 350 px of 1920, 90 px of 1080, the texts in 36 pt and 14 pt.
    const QFont messageFont = Label(QStringLiteral("Notification_Label"))->font();
    const QFont resultFont = Label(QStringLiteral("TeamsRes_Label_0"))->font();
    const Shares reference{350.0 / 1920, 90.0 / 1080, TextWidth(messageFont, 36, kMessage) / 1920,
                           TextWidth(resultFont, 14, kColourName) / 1920};
    const Shares shares = Measure();
    // A screen wider than 16:9 keeps the heights' shares, a narrower one the widths'.
    const double widthRatio = (screen.width() / 1920.0) / board->BoardScale();
    const double heightRatio = (screen.height() / 1080.0) / board->BoardScale();
    auto expectShare = [](const char* what, double share, double expected) {
        EXPECT_NEAR(share / expected, 1.0, 0.05) << what << ": " << share << " for " << expected;
    };
    expectShare("column", shares.column * widthRatio, reference.column);
    expectShare("message row", shares.messageRow * heightRatio, reference.messageRow);
    expectShare("message text", shares.messageText * widthRatio, reference.messageText);
    expectShare("colour name", shares.resultText * widthRatio, reference.resultText);
}

TEST_P(ScaledBoard, TracksAndMarginsAreThe1080pPixelsTimesTheFactor) {
    // Row 0 and column 1 are 90 and 350 px times the factor, a label's 3 px margins too, the
    // frame of a result label 10 px times the factor, rounded.
    const double f = board->BoardScale();
    auto* time = Label(QStringLiteral("Time_Label"));
    TableLayout* grid = TableOf(time);
    const std::vector<int> columns = grid->ColumnWidths(board->width());
    const std::vector<int> rows = grid->RowHeights(board->height());
    EXPECT_EQ(columns[1], std::lround(350 * f));
    EXPECT_EQ(rows[0], std::lround(90 * f));
    const int margin = static_cast<int>(std::lround(3 * f));
    EXPECT_EQ(time->width(), columns[1] - 2 * margin);
    EXPECT_EQ(time->height(), rows[0]);
    auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_3"));
    EXPECT_EQ(result->BorderWidth, 10);  // the field keeps its value
    EXPECT_EQ(result->PaintedBorderWidth(), std::lround(10 * f));
}

TEST_P(ScaledBoard, ControlWindowKeepsItsPixelSizes) {
    // The host's window is not scaled: its size, its fonts and its panels' margins stay.
    QWidget* control = ControlWindow();
    EXPECT_EQ(control->size(), QSize(1000, 550));
    auto* rules = Button(QStringLiteral("ShowRules_Btn"));
    EXPECT_DOUBLE_EQ(rules->font().pointSizeF(), 12.2);
    EXPECT_DOUBLE_EQ(Label(QStringLiteral("Teams_Label_0"))->font().pointSizeF(), 14.0);
    EXPECT_DOUBLE_EQ(TableOf(rules)->Scale(), 1.0);
    EXPECT_EQ(NameBox(0)->font().pointSizeF(), 14.0);
}

TEST_P(ScaledBoard, ResultFrameIsPaintedAtTheScaledWidth) {
    // A registered team's label shows a frame of the slot colour 10 px times the factor thick.
    Register(2, QStringLiteral("Альфа"));
    auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_2"));
    Settle();
    const QImage shot = result->grab().toImage();
    const int frame = result->PaintedBorderWidth();
    ASSERT_GT(frame, 0);
    const int y = shot.height() / 2;
    EXPECT_EQ(shot.pixelColor(frame - 1, y), result->BorderColor);
    EXPECT_NE(shot.pixelColor(frame, y), result->BorderColor);
}

INSTANTIATE_TEST_SUITE_P(RoomScreens, ScaledBoard,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080),
                                           QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

class BoardScaleFollowsScreen : public AppFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screens_.Available());
        screens_.Set({kFullHd});
        AppFixture::SetUp();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    const VirtualScreen kFullHd{QStringLiteral("full-hd"), QRect(0, 0, 1920, 1080)};
    OffscreenScreens screens_;
};

TEST_F(BoardScaleFollowsScreen, ChangesWithTheScreensSizeAndBackExactly) {
    // The screen goes to 4K and back: the factor follows, and at 1080p every size is the
    // original one again.
    auto* time = Label(QStringLiteral("Time_Label"));
    const QFont before = time->font();
    EXPECT_DOUBLE_EQ(board->BoardScale(), 1.0);
    screens_.Set({{kFullHd.name, QRect(0, 0, 3840, 2160)}});
    Settle();
    EXPECT_DOUBLE_EQ(board->BoardScale(), 2.0);
    EXPECT_EQ(QFontInfo(time->font()).pixelSize(), 96);  // 36 pt at 96 dpi is 48 px
    EXPECT_DOUBLE_EQ(TableOf(time)->Scale(), 2.0);
    screens_.Set({kFullHd});
    Settle();
    EXPECT_DOUBLE_EQ(board->BoardScale(), 1.0);
    EXPECT_EQ(time->font(), before);
    EXPECT_DOUBLE_EQ(TableOf(time)->Scale(), 1.0);
}

TEST_F(BoardScaleFollowsScreen, FollowsTheBoardWindowToAProjector) {
    // A 1280 x 720 projector plugged in takes the board window, which scales to two thirds; the
    // host's window stays at its pixel sizes.
    screens_.Set({kFullHd, {QStringLiteral("projector"), QRect(1920, 0, 1280, 720)}});
    Settle();
    ASSERT_EQ(board->screen()->name(), QStringLiteral("projector"));
    EXPECT_DOUBLE_EQ(board->BoardScale(), 2.0 / 3.0);
    EXPECT_EQ(QFontInfo(Label(QStringLiteral("Notification_Label"))->font()).pixelSize(), 32);
    EXPECT_DOUBLE_EQ(Button(QStringLiteral("Game_Btn"))->font().pointSizeF(), 12.2);
}

}  // namespace
}  // namespace pelunda::testing
