// Every dialog and extra window fits the screen it opens on: cut to the screen's free part when
// it is larger, centred on its owner where that fits, pushed back inside the screen when the
// owner stands at an edge, on the owner's screen of two; and the history window (1200 x 760 as
// built) on a 1280 x 720 screen, through Ctrl+H's own path.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <vector>

#include "offscreen_screens.h"
#include "services/game_events.h"
#include "support/memory_results_store.h"
#include "support/test_support.h"
#include "views/history_window.h"
#include "views/results_views.h"
#include "widgets/show_above.h"

namespace pelunda::testing {
namespace {

const VirtualScreen kDesk{QStringLiteral("desk"), QRect(0, 0, 1920, 1080)};
const VirtualScreen kProjector{QStringLiteral("projector"), QRect(1920, 0, 1280, 720)};

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The part of the screen a window may take: the frame an unframed window will get counted in
// (a title bar and borders), as PlaceOver counts it.
QRect FrameOf(const QWidget& window) {
    return QRect(window.pos(), window.size() + QSize(16, 48));
}

class DialogFit : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screens_.Available()) << "the offscreen platform lets no screens be set";
        screens_.Set({kDesk, kProjector});
        Settle();
    }
    OffscreenScreens screens_;
};

// Rule: whatever the owner's place and the window's size, the window and its frame are inside
// the owner's screen; cut only where it is larger than the screen; centred on the owner where
// the screen leaves room.
TEST_F(DialogFit, AWindowIsKeptInsideTheOwnersScreen) {
    const struct {
        const char* name;
        QRect owner;
        QSize window;
        QRect screen;
        bool centred;
    } cases[] = {
        {"history on the desk", {460, 265, 1000, 550}, {1200, 760}, kDesk.geometry, true},
        {"owner at the right edge", {1500, 300, 600, 400}, {800, 400}, kDesk.geometry, false},
        {"owner at the bottom", {100, 900, 1000, 550}, {1200, 760}, kDesk.geometry, false},
        {"owner above the top", {300, -200, 1000, 550}, {500, 300}, kDesk.geometry, false},
        {"larger than the desk", {460, 265, 1000, 550}, {2400, 1400}, kDesk.geometry, false},
        {"history on the projector",
         {2000, 80, 1000, 550},
         {1200, 760},
         kProjector.geometry,
         false},
        {"small on the projector", {2060, 85, 1000, 550}, {400, 200}, kProjector.geometry, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.setGeometry(c.owner);
        QWidget window;
        window.resize(c.window);
        ASSERT_EQ(owner.screen()->geometry(), c.screen);
        PlaceOver(&window, &owner);
        const QRect area = owner.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(FrameOf(window)))
            << FrameOf(window).x() << "," << FrameOf(window).y() << " " << FrameOf(window).width()
            << "x" << FrameOf(window).height();
        EXPECT_EQ(window.width(), std::min(c.window.width(), area.width() - 16));
        EXPECT_EQ(window.height(), std::min(c.window.height(), area.height() - 48));
        if (c.centred) {
            EXPECT_LE((FrameOf(window).center() - owner.frameGeometry().center()).manhattanLength(),
                      2);
        }
    }
}

class HistoryFit : public MainFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screens_.Available()) << "the offscreen platform lets no screens be set";
        screens_.Set({kProjector});
        Settle();
        MainFixture::SetUp();
        Settle();
    }
    void TearDown() override { MainFixture::TearDown(); }
    OffscreenScreens screens_;
};

// Rule: Ctrl+H's window on a screen smaller than it is built for fits that screen, frame and
// all, over the host's window, whether the host's window stands in the middle or at an edge.
TEST_F(HistoryFit, TheHistoryWindowFitsASmallScreen) {
    auto games = std::make_shared<std::vector<StoredGame>>();
    program->Events().UseStore(std::make_unique<MemoryResultsStore>(games));
    for (const QPoint& at : {QPoint(2050, 80), QPoint(2950, 600)}) {
        SCOPED_TRACE(at.x());
        control->move(at);
        Settle();
        program->Results().HistoryAction()->trigger();
        Settle();
        HistoryWindow* history = program->Results().History();
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(history->isVisible());
        const QRect area = control->screen()->availableGeometry();
        EXPECT_EQ(history->screen()->geometry(), kProjector.geometry);
        EXPECT_TRUE(area.contains(history->frameGeometry()))
            << history->frameGeometry().x() << "," << history->frameGeometry().y() << " "
            << history->frameGeometry().width() << "x" << history->frameGeometry().height();
        EXPECT_LE(history->height(), 720);
        history->hide();
    }
}

}  // namespace
}  // namespace pelunda::testing
