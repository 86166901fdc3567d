#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

class WholeGameTest : public HostFixture {};

// A whole game driven through the control window: registration, the start, moves, the rules
// view, a pause with a lost message and a time change, the resume, a host's message, a
// subtraction, the end by the clock, and the rules view after the end.
TEST_F(WholeGameTest, HostRunsAGameToTheEndOfItsTime) {
    Register(0, QStringLiteral("Совы"));
    Register(4, QStringLiteral("Лисы"));
    TypeSpinnerText("5");
    ASSERT_EQ(Caption("Game_Btn"), kStartGame);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    ProcessEvents();
    EXPECT_EQ(Clock(), QStringLiteral("5:00"));
    EXPECT_EQ(Notice(), kStarted);

    Move(0, 1);
    EXPECT_EQ(Notice(), QStringLiteral("Команда «Совы» вырывается вперед!"));
    Tick(10);
    EXPECT_EQ(Clock(), QStringLiteral("4:50"));
    EXPECT_TRUE(Notice().isEmpty());

    // The rules during the game; a move brings the board back.
    Click(Button("ShowRules_Btn"));
    EXPECT_NE(Picture()->Image(), &board->ForegroundImage());
    Click(TeamButton(4, 0));
    game->AnimationTick();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kRulesBlocked);
    RunAnimation();
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);
    EXPECT_EQ(state.Teams_Scores[4], 2);

    // The pause: no ticks, messages lost, the time may still change.
    Click(Button("PauseGame_Btn"));
    EXPECT_FALSE(GameTimer()->isActive());
    EXPECT_EQ(Notice(), kPaused);
    TypeInto(MessageTextBox(), QStringLiteral("Не видно"));
    Click(Button("CustomMsg_Btn"));
    EXPECT_EQ(Notice(), kPaused);
    TypeSpinnerText("1");
    Click(Button("IncTime"));
    EXPECT_EQ(state.Time, 350);
    EXPECT_EQ(Clock(), QStringLiteral("5:50"));
    EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));

    Click(Button("PauseGame_Btn"));
    EXPECT_TRUE(GameTimer()->isActive());
    EXPECT_EQ(Notice(), kResumed);
    EXPECT_EQ(ShownButtons(0), QStringLiteral("11101"));
    EXPECT_EQ(ShownButtons(4), QStringLiteral("11111"));

    TypeInto(MessageTextBox(), QStringLiteral("Осталось мало времени"));
    Click(Button("CustomMsg_Btn"));
    EXPECT_EQ(Notice(), QStringLiteral("Осталось мало времени"));
    TypeSpinnerText("2");
    Click(Button("DecTime"));
    EXPECT_EQ(state.Time, 230);
    EXPECT_EQ(Clock(), QStringLiteral("3:50"));
    EXPECT_EQ(Notice(), QStringLiteral("Игра закончится раньше на 2 минут"));

    // The end by the clock.
    Tick(229);
    EXPECT_EQ(Clock(), QStringLiteral("0:01"));
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    Tick();
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_EQ(Clock(), QStringLiteral("Результаты"));
    EXPECT_EQ(Notice(), kFinished);
    EXPECT_EQ(state.PlaceOf(0), 1);
    EXPECT_EQ(state.PlaceOf(4), 2);
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Совы\n1 место"));
    TableLayout* boardTable = Grid(QStringLiteral("GameBoard_Grid"));
    EXPECT_EQ(boardTable->RowOf(ResultLabel(0)), 1);
    EXPECT_EQ(boardTable->RowOf(ResultLabel(4)), 2);
    EXPECT_FALSE(Seen(Button("PauseGame_Btn")));
    EXPECT_FALSE(Seen(Panel(QStringLiteral("CustomMsg_Grid"))));
    EXPECT_FALSE(Seen(Panel(QStringLiteral("TimeManage_Grid"))));

    // The rules view after the end.
    Click(Button("ShowRules_Btn"));
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowBoard);
    EXPECT_NE(Picture()->Image(), &board->ForegroundImage());
    Click(Button("ShowRules_Btn"));
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
}

}  // namespace
}  // namespace pelunda::testing
