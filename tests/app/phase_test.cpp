// The phase as the game holds it and the windows show it: set-up, running, paused and finished, the
// registered found and those in the game, the clock and full screen; the captions that carry
// each phase are the named ones.

#include <QApplication>
#include <QPushButton>

#include "support/test_support.h"
#include "views/captions.h"

namespace pelunda::testing {
namespace {

class PhaseTest : public MainFixture {
  protected:
    QPushButton* GameButton() { return Button(QStringLiteral("Game_Btn")); }
    QPushButton* PauseButton() { return Button(QStringLiteral("PauseGame_Btn")); }
    // The slots for which a check of the game holds.
    std::vector<int> SlotsWhere(bool (Game::*check)(int) const) {
        std::vector<int> found;
        for (int t = 0; t < kTeamSlots; ++t) {
            if ((game->*check)(t))
                found.push_back(t);
        }
        return found;
    }
    std::vector<int> Registered() { return SlotsWhere(&Game::IsRegistered); }
    std::vector<int> InGame() { return SlotsWhere(&Game::IsInGame); }
};

// Before the start: set-up, no clock, no pause; a saved name registers its slot, "Удалить"
// frees it again; every slot's result label is shown.
TEST_F(PhaseTest, SetUpAndRegistration) {
    EXPECT_EQ(game->Phase(), GamePhase::SetUp);
    EXPECT_TRUE(game->InSetUp());
    EXPECT_FALSE(game->ClockRunning());
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(game->Finished());
    EXPECT_EQ(Registered(), std::vector<int>{});
    EXPECT_EQ(InGame().size(), static_cast<size_t>(kTeamSlots));
    EXPECT_EQ(GameButton()->text(), kNeedTeamsAndLength);

    Register(2, QStringLiteral("Альфа"));
    Register(6, QStringLiteral("Бета"));
    EXPECT_EQ(Registered(), (std::vector<int>{2, 6}));
    EXPECT_EQ(GameButton()->text(), kNeedLength);
    ASSERT_EQ(TeamButton(6, 3)->text(), kDelete);
    Click(TeamButton(6, 3));
    EXPECT_EQ(Registered(), std::vector<int>{2});
    // Saving a registered slot again renames it and registers nothing more.
    Register(2, QStringLiteral("Гамма"));
    EXPECT_EQ(Registered(), std::vector<int>{2});
    EXPECT_EQ(state.TeamsInGame, 1);
    SetMinutes(10);
    EXPECT_EQ(GameButton()->text(), kStartGame);
    EXPECT_EQ(game->Phase(), GamePhase::SetUp);
}

// The start runs the clock; pause and resume go by the pause button's caption; the finish
// leaves only the exit, also when the game was paused.
TEST_F(PhaseTest, RunningPausedFinished) {
    StartWith({1, 4, 8});
    EXPECT_EQ(game->Phase(), GamePhase::Running);
    EXPECT_FALSE(game->InSetUp());
    EXPECT_TRUE(game->ClockRunning());
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(InGame(), (std::vector<int>{1, 4, 8}));
    EXPECT_EQ(GameButton()->text(), kFinishGame);
    EXPECT_EQ(PauseButton()->text(), kPause);

    Click(PauseButton());
    EXPECT_EQ(game->Phase(), GamePhase::Paused);
    EXPECT_TRUE(game->Paused());
    EXPECT_FALSE(game->ClockRunning());
    EXPECT_EQ(PauseButton()->text(), kResume);

    Click(PauseButton());
    EXPECT_EQ(game->Phase(), GamePhase::Running);
    EXPECT_FALSE(game->Paused());
    EXPECT_TRUE(game->ClockRunning());
    EXPECT_EQ(PauseButton()->text(), kPause);

    Click(PauseButton());
    ASSERT_EQ(game->Phase(), GamePhase::Paused);
    Click(GameButton());
    EXPECT_EQ(game->Phase(), GamePhase::Finished);
    EXPECT_TRUE(game->Finished());
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(game->ClockRunning());
    EXPECT_EQ(GameButton()->text(), kExit);
}

// Full screen is what the full-screen button's caption says, in every phase.
TEST_F(PhaseTest, FullScreenFollowsTheCaption) {
    QPushButton* toggle = Button(QStringLiteral("FullSize_Btn"));
    EXPECT_FALSE(board->InFullScreen());
    EXPECT_EQ(toggle->text(), kEnterFullScreen);
    Click(toggle);
    EXPECT_TRUE(board->InFullScreen());
    EXPECT_EQ(toggle->text(), kLeaveFullScreen);
    StartWith({0});
    EXPECT_TRUE(board->InFullScreen());
    Click(toggle);
    QApplication::processEvents();
    EXPECT_FALSE(board->InFullScreen());
    EXPECT_EQ(toggle->text(), kEnterFullScreen);
}

}  // namespace
}  // namespace pelunda::testing
