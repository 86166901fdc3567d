// The two windows as built and loaded: properties, ownership, background, fonts, timers, the
// worker and the focus.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>

#include "app_fixture.h"
#include "widgets/looks.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

class Windows : public AppFixture {};

bool HasCyrillic(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

TEST_F(Windows, BoardWindowHasItsNameMinimumSizeAndNoCaptionButtons) {
    // The board window is "Main", at least 790 x 581, with no button on its caption bar.
    EXPECT_EQ(board->objectName(), QStringLiteral("Main"));
    EXPECT_TRUE(board->isWindow());
    EXPECT_EQ(board->minimumSize(), QSize(790, 581));
    const Qt::WindowFlags flags = board->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(HasCyrillic(board->windowTitle())) << board->windowTitle().toStdString();

    ResizeClient(board, QSize(300, 200));
    EXPECT_EQ(board->size(), QSize(790, 581));
}

TEST_F(Windows, ControlWindowIsAnOwnedNonModalDialogWithoutMinimize) {
    // The control window is a window of its own owned by the board window: above it, not modal,
    // 1000 x 550 at start, at least 970 x 500, with close and maximize but no minimize button.
    QWidget* control = ControlWindow();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), board);
    EXPECT_TRUE(control->isWindow());
    EXPECT_EQ(control->windowType(), Qt::Dialog);
    EXPECT_EQ(control->windowModality(), Qt::NonModal);
    ASSERT_NE(control->windowHandle(), nullptr);
    EXPECT_EQ(control->windowHandle()->transientParent(), board->windowHandle());
    const Qt::WindowFlags flags = control->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->size(), QSize(1000, 550));
    EXPECT_EQ(control->minimumSize(), QSize(970, 500));
    EXPECT_TRUE(HasCyrillic(control->windowTitle()));
    EXPECT_NE(control->windowTitle(), board->windowTitle());

    ResizeClient(control, QSize(300, 200));
    EXPECT_EQ(control->size(), QSize(970, 500));
}

TEST_F(Windows, BothWindowsShareOneDarkBackgroundThatWhiteTextReadsOn) {
    // Both windows fill their background with the one desktop colour, opaque, and white text on
    // it reaches a contrast ratio of at least 4.5:1.
    EXPECT_EQ(kDesktopColor.alpha(), 255);
    EXPECT_GE(ContrastRatio(Qt::white, kDesktopColor), 4.5);
    for (QWidget* window : {static_cast<QWidget*>(board), ControlWindow()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->autoFillBackground());
        EXPECT_EQ(window->palette().color(QPalette::Window), kDesktopColor);
        // The corner is margin of the first control: the window's own face shows there.
        EXPECT_EQ(window->grab().toImage().pixelColor(1, 1), kDesktopColor);
    }
}

struct FontCase {
    const char* control;
    double points;
    const char* sample;  // characters the control shows
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.control;
}

class WindowFonts : public AppFixture, public ::testing::WithParamInterface<FontCase> {};

TEST_P(WindowFonts, ResolveToAnOpenRegularFontWithTheGlyphsAtTheGivenSize) {
    // Every font stands in for a Windows font with an open one that has the glyphs shown, at
    // the same point size, regular.
    const FontCase& c = GetParam();
    QWidget* widget = c.control == std::string("Main") ? board : Control(c.control);
    ASSERT_NE(widget, nullptr);
    const QFont font = widget->font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
    const QFontInfo info(font);
    EXPECT_TRUE(info.family() == QStringLiteral("Noto Sans") ||
                info.family() == QStringLiteral("Liberation Sans") ||
                info.family() == QStringLiteral("DejaVu Sans"))
        << info.family().toStdString();
    // Drawn at the whole pixel size nearest to the points at 96 dots per inch.
    EXPECT_LE(std::abs(info.pixelSize() - c.points * 96.0 / 72.0), 0.5) << info.pixelSize();
    EXPECT_EQ(info.weight(), QFont::Normal);
    EXPECT_FALSE(info.italic());
    const QFontMetrics metrics(font);
    for (QChar glyph : QString::fromUtf8(c.sample)) {
        EXPECT_TRUE(metrics.inFont(glyph)) << "U+" << std::hex << int(glyph.unicode());
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllFonts, WindowFonts,
    ::testing::Values(FontCase{"Main", 7.8, "Ж"}, FontCase{"Notification_Label", 36, "Жё…"},
                      FontCase{"Time_Label", 36, "Ж0:"}, FontCase{"ShowRules_Btn", 12.2, "Ж"},
                      FontCase{"FullSize_Btn", 12.2, "Ж"}, FontCase{"TimeManage_Label", 12.2, "Ж"},
                      FontCase{"IncTime", 12.2, "Ж"}, FontCase{"DecTime", 12.2, "Ж"},
                      FontCase{"TimeManage_UpDown", 34, "0123456789"},
                      FontCase{"PrevField_Btn", 28, "\u276E"},
                      FontCase{"NextField_Btn", 28, "\u276F"},
                      FontCase{"ChooseField_Label", 12.2, "Ж"},
                      FontCase{"CustomMsg_Btn", 10.2, "Ж:"},
                      FontCase{"CustomMsg_TextBox", 14, "Жё"}, FontCase{"Game_Btn", 12.2, "Ж"},
                      FontCase{"PauseGame_Btn", 12.2, "Ж"}, FontCase{"Teams_TB_0", 14, "Жё"},
                      FontCase{"Teams_Label_9", 14, "Жё"}, FontCase{"TeamsRes_Label_5", 14, "Жё"},
                      FontCase{"Team3_0_Btn", 10, "Жё"}, FontCase{"Team3_4_Btn", 10, "\u2014"}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.control); });

TEST_F(Windows, TeamButtonsUseTheControlWindowsFontUntilTheStart) {
    // The team buttons have no font of their own before the start: the control window's applies.
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        for (int k = 0; k < 5; ++k) {
            QPushButton* button = TeamButton(slot, k);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont)) << slot << "," << k;
            EXPECT_EQ(button->font(), ControlWindow()->font());
        }
    }
}

TEST_F(Windows, TimersAreBuiltOffWithTheirIntervals) {
    // Both timers belong to the game and are off: the clock at 1000 ms, the animation at a
    // precise 33.
    auto* gameTimer = (&game->ClockTimer());
    auto* teamTimer = (&game->AnimationTimer());
    ASSERT_NE(gameTimer, nullptr);
    ASSERT_NE(teamTimer, nullptr);
    EXPECT_FALSE(gameTimer->isActive());
    EXPECT_FALSE(teamTimer->isActive());
    EXPECT_EQ(gameTimer->interval(), 1000);
    EXPECT_EQ(teamTimer->interval(), 33);
    EXPECT_EQ(teamTimer->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(gameTimer->isSingleShot());
    EXPECT_FALSE(teamTimer->isSingleShot());
    EXPECT_EQ(game->TicksPerStep(), 30);
}

TEST_F(Windows, WorkerStartsWithTheGameAndNotBefore) {
    // The worker exists unstarted after the load; the start runs it.
    EXPECT_FALSE(board->BoardThreadStarted());
    StartWith({4});
    EXPECT_TRUE(board->BoardThreadStarted());
}

TEST_F(Windows, LoadGivesTheControlWindowTheFocus) {
    // After the load the control window, not the board window, is the active one.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() != nullptr; }));
    EXPECT_EQ(QApplication::activeWindow(), ControlWindow());
}

TEST_F(Windows, LoadShowsBoardOneAndKeepsTheRulesPicture) {
    // The load shows board 1 (2000 x 1239) and keeps a copy of the rules picture (3536 x 2500).
    auto* picture = Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"));
    ASSERT_NE(picture->Image(), nullptr);
    EXPECT_EQ(picture->Image()->size(), QSize(2000, 1239));
    EXPECT_EQ(state.fieldsNumber, 4);
    EXPECT_EQ(state.fieldChosen, 0);
    Click(Button(QStringLiteral("ShowRules_Btn")));
    ASSERT_NE(picture->Image(), nullptr);
    EXPECT_EQ(picture->Image()->size(), QSize(3536, 2500));
}

}  // namespace
}  // namespace pelunda::testing
