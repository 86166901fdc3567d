#include <QColor>
#include <QImage>
#include <mutex>

#include <gtest/gtest.h>

#include "host_fixture.h"
#include "render/board_frames.h"

namespace pelunda::testing {
namespace {

class RulesViewTest : public HostFixture {
  protected:
    void ToggleRules() { Click(Button("ShowRules_Btn")); }
    QColor ForegroundAt(int x, int y) {
        std::lock_guard<std::mutex> lock(board->Frames().Lock());
        return board->ForegroundImage().pixelColor(x, y);
    }
};

// The rules button decides by its caption: before the start it toggles the rules and the plain
// board, from the start on the rules and the redrawn board, and while a token moves it does
// nothing.
TEST_F(RulesViewTest, ButtonDecidesByItsCaption) {
    const QImage* plainBoard = Picture()->Image();
    ToggleRules();
    const QImage* rules = Picture()->Image();
    EXPECT_NE(rules, plainBoard);
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowBoard);
    ToggleRules();
    EXPECT_EQ(Picture()->Image(), plainBoard);
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);

    StartWith({0, 1}, 45);
    ProcessEvents();
    ToggleRules();
    EXPECT_EQ(Picture()->Image(), rules);
    ToggleRules();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);

    ToggleRules();
    Click(TeamButton(0, 1));
    game->AnimationTick();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage()) << "a move brings the board back";
    EXPECT_EQ(Caption("ShowRules_Btn"), kRulesBlocked);
    ToggleRules();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kRulesBlocked);
    RunAnimation();
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);
    Tick();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
}

// After the finish the rules button still toggles, and showing the board again redraws the
// final positions.
TEST_F(RulesViewTest, AfterTheFinishTogglesAndRedraws) {
    const QColor blue(0, 0, 255);
    StartWith({6, 1}, 45);
    Move(6, 1);
    Click(Button("Game_Btn"));
    ASSERT_EQ(Caption("Game_Btn"), kExit);
    const PointRecord& third = state.Points[2];
    const int cx = static_cast<int>(third.x + state.EllipseRad / 2);
    const int cy = static_cast<int>(third.y + state.EllipseRad / 2);
    {
        std::lock_guard<std::mutex> lock(board->Frames().Lock());
        const_cast<QImage&>(board->ForegroundImage()).fill(Qt::black);
    }

    ToggleRules();
    EXPECT_NE(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowBoard);
    ToggleRules();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);
    EXPECT_EQ(ForegroundAt(cx, cy).rgb(), blue.rgb());
    EXPECT_NE(ForegroundAt(5, 5).rgb(), QColor(Qt::black).rgb()) << "the board is drawn again";
}

}  // namespace
}  // namespace pelunda::testing
