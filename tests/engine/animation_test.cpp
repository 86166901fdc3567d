// Moves through the control window: buttons while tokens move, the animation timer, the rules
// button, several tokens at once.

#include <QWidget>

#include <gtest/gtest.h>

#include "engine/slot_colours.h"
#include "race_fixture.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

const QString kShowRules = QStringLiteral("Показать\nправила игры");
const QString kRulesBlocked = QStringLiteral("Во время хода нельзя\nпоказать правила игры");

class AnimationTest : public RaceFixture {};

// A move hides the team's buttons until the token rests; the timer stops, and the rules button
// is released, at the end of the arrival tick.
TEST_F(AnimationTest, ButtonsHiddenAndTimerOnUntilTheArrivalTick) {
    StartRace(1, {0});
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3"));
    EXPECT_FALSE(Animating());
    Press(0, 1);
    EXPECT_EQ(Offered(0), QString());
    EXPECT_TRUE(Animating());
    EXPECT_EQ(RulesCaption(), kShowRules);

    Ticks(1);
    EXPECT_EQ(RulesCaption(), kRulesBlocked);
    Ticks(59);
    EXPECT_TRUE(Animating());
    EXPECT_EQ(RulesCaption(), kRulesBlocked);
    EXPECT_EQ(Offered(0), QString());
    EXPECT_EQ(Score(0), 3);

    Ticks(1);
    EXPECT_FALSE(Animating());
    EXPECT_EQ(RulesCaption(), kShowRules);
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3 —"));
    EXPECT_EQ(state.Points[2].occupants, 1.0f);
}

// The flight back from a bomb begins in the arrival tick and keeps the timer on; the timer stops
// with the arrival on point 1.
TEST_F(AnimationTest, BombFlightKeepsTheTimerOn) {
    StartRace(1, {0});
    Walk(0, {2, 2, 2});
    ASSERT_EQ(Score(0), 10);
    Press(0, 0);
    Ticks(31);
    EXPECT_TRUE(Animating());
    EXPECT_EQ(Notice(), QStringLiteral("Команда «Команда 0» взорвалась на бомбе!"));
    EXPECT_EQ(state.Moves[0].jump, -10);
    EXPECT_EQ(Offered(0), QString());
    EXPECT_EQ(RunAnimation(), 31);
    EXPECT_EQ(Score(0), 1);
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3"));
    EXPECT_EQ(RulesCaption(), kShowRules);
}

// Tokens move independently; a team's buttons come back at its own arrival, and the timer
// stops only with the last one.
TEST_F(AnimationTest, TwoTokensAtOnce) {
    StartRace(1, {0, 5});
    Press(0, 2);
    Ticks(10);
    Press(5, 0);
    Ticks(10);
    EXPECT_EQ(Score(0), 2);
    EXPECT_EQ(Score(5), 2);
    EXPECT_EQ(state.Points[0].occupants, 0.0f);
    Ticks(21);
    EXPECT_EQ(Offered(5), QStringLiteral("1 2 3 4 —"));
    EXPECT_EQ(Offered(0), QString());
    EXPECT_EQ(Score(0), 3);
    EXPECT_TRUE(Animating());
    EXPECT_EQ(RulesCaption(), kRulesBlocked);
    EXPECT_EQ(RunAnimation(), 50);
    EXPECT_EQ(Score(0), 4);
    EXPECT_EQ(Offered(0), QStringLiteral("1 2 3 —"));
    EXPECT_EQ(RulesCaption(), kShowRules);
}

// The shortcut is announced at the click, before the token leaves its point.
TEST_F(AnimationTest, ShortcutAnnouncedAtTheClick) {
    StartRace(1, {0});
    Play(0, 0);
    ASSERT_EQ(Offered(0), QStringLiteral("1 2 3 4 —"));
    Press(0, 3);
    EXPECT_EQ(Notice(), QStringLiteral("Команда «Команда 0» срезает путь!"));
    EXPECT_EQ(Score(0), 2);
    EXPECT_EQ(RunAnimation(), 31);
    EXPECT_EQ(Score(0), 6);
}

// A move started from the rules view puts the board frame back at the first tick.
TEST_F(AnimationTest, MoveFromTheRulesViewShowsTheBoard) {
    StartRace(1, {0});
    auto* picture = static_cast<PictureBox*>(Find<QWidget>(board, "GameBoard_PictureBox"));
    Click(Button("ShowRules_Btn"));
    ASSERT_EQ(RulesCaption(), QStringLiteral("Показать\nигровое поле"));
    ASSERT_NE(picture->Image(), &board->ForegroundImage());
    Press(0, 0);
    EXPECT_NE(picture->Image(), &board->ForegroundImage());
    Ticks(1);
    EXPECT_EQ(picture->Image(), &board->ForegroundImage());
    EXPECT_EQ(RulesCaption(), kRulesBlocked);
    RunAnimation();
    EXPECT_EQ(RulesCaption(), kShowRules);
}

// A move is on the board at once: the frame drawn at the click shows the token lifted off its
// point (a whole disc in its larger moving square), while its first step waits for the first
// tick.
TEST_F(AnimationTest, TheClickIsOnTheBoardBeforeTheFirstTick) {
    StartRace(1, {0});
    const TeamCircle resting = state.Teams_Circles[0];
    Press(0, 1);
    const TeamCircle lifted = state.Teams_Circles[0];
    ASSERT_GT(lifted.diameter, resting.diameter);
    ASSERT_EQ(state.Moves[0].ticksLeft, 2 * kTicks + 1) << "no tick has run";
    // Inside the moving square's left edge, outside the resting disc.
    const int x = static_cast<int>(lifted.left + 0.04f * lifted.diameter);
    const int y = static_cast<int>(lifted.top + lifted.diameter / 2);
    ASSERT_LT(x, static_cast<int>(resting.left));
    EXPECT_EQ(board->ForegroundImage().pixelColor(x, y), SlotColour(0));
    Ticks(1);
    EXPECT_EQ(state.Moves[0].ticksLeft, 2 * kTicks);
    RunAnimation();
    EXPECT_NE(board->ForegroundImage().pixelColor(x, y), SlotColour(0));
}

}  // namespace
}  // namespace pelunda::testing
