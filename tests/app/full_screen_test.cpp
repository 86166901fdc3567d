// Full screen, driven by the caption of the control window's button: entering, leaving, the
// result labels' margins, and a size change from outside.

#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app_fixture.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

const QString kEnter = QStringLiteral("Полноэкранный режим\nокна игры");
const QString kLeave = QStringLiteral("Выйти из\nполноэкранного режима");

class FullScreen : public AppFixture {
  protected:
    QPushButton* Toggle() { return Button(QStringLiteral("FullSize_Btn")); }
    QSize ScreenSize() { return board->screen()->geometry().size(); }
    bool InFullScreen() {
        return board->windowState().testFlag(Qt::WindowFullScreen) && Toggle()->text() == kLeave;
    }
    bool Windowed() {
        return board->windowState().testFlag(Qt::WindowMaximized) &&
               !board->windowState().testFlag(Qt::WindowFullScreen) && Toggle()->text() == kEnter;
    }
    // Enters full screen and waits until the window has reached the screen's size.
    void EnterAndSettle() {
        Click(Toggle());
        ASSERT_TRUE(ProcessEventsUntil([&] { return board->size() == ScreenSize(); }));
        ASSERT_TRUE(InFullScreen());
    }
    std::vector<QMargins> ResultMargins() {
        std::vector<QMargins> margins;
        for (int i = 0; i < kTeamSlots; ++i) {
            QWidget* label = Control(QStringLiteral("TeamsRes_Label_%1").arg(i));
            margins.push_back(TableOf(label)->ItemMarginsOf(label));
        }
        return margins;
    }
};

TEST_F(FullScreen, ButtonEntersAndLeavesByItsCaption) {
    // "Полноэкранный режим…" makes the board window cover the screen and changes the caption;
    // a second click brings back the maximized window and the first caption.
    EXPECT_EQ(Toggle()->text(), kEnter);
    EnterAndSettle();
    EXPECT_EQ(board->geometry(), board->screen()->geometry());
    Click(Toggle());
    QApplication::processEvents();
    EXPECT_TRUE(Windowed());
    EnterAndSettle();
}

TEST_F(FullScreen, LeavingZeroesAllResultMarginsForGood) {
    // The first leave sets every result label's margin to 0, shown or not; entering never
    // brings the 3 px back, and later leaves keep 0.
    StartWith({2, 7});  // eight labels are hidden from the start on
    const std::vector<QMargins> labelDefault(kTeamSlots, kLabelMargins);
    const std::vector<QMargins> none(kTeamSlots, QMargins());
    EXPECT_EQ(ResultMargins(), labelDefault);
    EnterAndSettle();
    EXPECT_EQ(ResultMargins(), labelDefault);
    Click(Toggle());
    EXPECT_EQ(ResultMargins(), none);
    EnterAndSettle();
    EXPECT_EQ(ResultMargins(), none);
    Click(Toggle());
    EXPECT_EQ(ResultMargins(), none);

    // Without margins a label fills the 350 px column.
    ResizeClient(board, QSize(1280, 720));
    EXPECT_EQ(InWindow(Control(QStringLiteral("TeamsRes_Label_2"))).width(), 350);
}

TEST_F(FullScreen, SizeChangeFromOutsideLeavesIt) {
    // Once in full screen, any size change (a new screen resolution) leaves it like the button.
    EnterAndSettle();
    board->OnSizeChanged();
    EXPECT_TRUE(Windowed());
    EXPECT_EQ(Toggle()->text(), kEnter);
}

TEST_F(FullScreen, ItsOwnResizeOnTheWayInDoesNotLeaveIt) {
    // The size changes that entering causes arrive after the click: they keep full screen.
    Click(Toggle());
    board->OnSizeChanged();  // before the window has reached the screen's size
    EXPECT_TRUE(InFullScreen());
    ASSERT_TRUE(ProcessEventsUntil([&] { return board->size() == ScreenSize(); }));
    QTest::qWait(50);
    EXPECT_TRUE(InFullScreen());
}

TEST_F(FullScreen, LeavingTwiceInARowEqualsOneLeave) {
    // A leave followed at once by the size handler leaves one windowed, maximized window.
    EnterAndSettle();
    Click(Toggle());
    board->OnSizeChanged();
    QApplication::processEvents();
    EXPECT_TRUE(Windowed());
    EXPECT_EQ(ResultMargins(), std::vector<QMargins>(kTeamSlots, QMargins()));
}

TEST_F(FullScreen, QuickReentryKeepsItsOwnSettlingPeriod) {
    // After a quick leave and enter, the first entry's settling period does not cut the second
    // one short: a late resize of the second entry still counts as its own.
    auto normalAtScreenSize = [&] {
        board->showNormal();
        board->resize(ScreenSize());
        return ProcessEventsUntil([&] {
            return board->size() == ScreenSize() && board->windowState() == Qt::WindowNoState;
        });
    };
    // Entering from a window of the screen's size changes no size: only the period settles it.
    ASSERT_TRUE(normalAtScreenSize());
    Click(Toggle());
    QTest::qWait(1000);
    Click(Toggle());
    ASSERT_TRUE(normalAtScreenSize());
    QElapsedTimer sinceSecondEntry;
    sinceSecondEntry.start();
    Click(Toggle());
    QTest::qWait(900);  // the first entry's period is over, the second one's is not
    if (sinceSecondEntry.elapsed() >= 1400) {
        GTEST_SKIP() << "the machine was too slow to tell the two periods apart";
    }
    ASSERT_TRUE(InFullScreen());
    board->OnSizeChanged();
    EXPECT_TRUE(InFullScreen());
}

}  // namespace
}  // namespace pelunda::testing
