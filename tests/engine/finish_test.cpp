// The end of the game: the final ranking, the results column, the reduced control window, and
// the exit.

#include <QLabel>
#include <QPushButton>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace pelunda::testing {
namespace {

const QString kFinishGame = QStringLiteral("Закончить игру");
const QString kExit = QStringLiteral("Выход");
const QString kFinalText = QStringLiteral("Игра окончена! Всем спасибо за участие :)");

class FinishTest : public RaceFixture {};

// The Game_Btn caption decides: the click that starts the game does not end it, the next one
// does, and any other caption is ignored.
TEST_F(FinishTest, CaptionDecides) {
    const QString before = Button("Game_Btn")->text();
    const QString title = Notice();
    game->End();
    EXPECT_EQ(Button("Game_Btn")->text(), before);
    EXPECT_EQ(Notice(), title);
    EXPECT_NE(Label("Time_Label")->text(), QStringLiteral("Результаты"));

    StartRace(3, {0});
    EXPECT_EQ(Button("Game_Btn")->text(), kFinishGame);
    EXPECT_TRUE(ClockRuns());
    Click(Button("Game_Btn"));
    EXPECT_EQ(Button("Game_Btn")->text(), kExit);
    EXPECT_FALSE(ClockRuns());
}

// "Выход" ends the program with status 0.
TEST_F(FinishTest, ExitEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartRace(3, {0});
    Click(Button("Game_Btn"));
    ASSERT_EQ(Button("Game_Btn")->text(), kExit);
    EXPECT_EXIT(
        {
            Click(Button("Game_Btn"));
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

// Four teams on board 3, one come home first: the others are ranked densely by point, the
// places continue from 2, the list is sorted with ties kept as the exchange leaves them, and
// the results column shows teams 2, 0, 3 and 1.
TEST_F(FinishTest, RankingOfTheWorkedExample) {
    StartRace(3, {0, 1, 2, 3});
    Walk(2, {2, 3, 1, 2, 2});  // to 16
    Walk(0, {2, 3, 1, 1});     // to 12
    Walk(1, {2, 3, 0});        // to 9
    Walk(3, {2, 3, 1, 1});     // to 12
    ASSERT_EQ(PlaceOf(2), 1);
    ASSERT_EQ(state.Team_Place, 2);

    Click(Button("Game_Btn"));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Notice(), kFinalText);
    EXPECT_EQ(Label("Time_Label")->text(), QStringLiteral("Результаты"));
    EXPECT_EQ(state.Team_Place, 4);

    const std::vector<std::pair<int, int>> sorted = {{2, 1},  {0, 2},  {3, 2},  {1, 3},  {4, 11},
                                                     {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}};
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(state.Teams_Places[i].team, sorted[i].first) << "entry " << i;
        EXPECT_EQ(state.Teams_Places[i].place, sorted[i].second) << "entry " << i;
    }
    for (int row = 1; row <= 4; ++row) {
        const auto [slot, place] = sorted[static_cast<std::size_t>(row - 1)];
        SCOPED_TRACE(::testing::Message() << "slot " << slot);
        EXPECT_EQ(ResultRow(slot), row);
        const QString text = QStringLiteral("Команда %1\n%2 место").arg(slot).arg(place);
        EXPECT_EQ(ResultText(slot), text);
        EXPECT_EQ(NameText(slot), text);
        EXPECT_EQ(Grid(QStringLiteral("Teams_Grids_%1").arg(slot))
                      ->RowSpanOf(Label(QStringLiteral("Teams_Label_%1").arg(slot))),
                  2);
        EXPECT_EQ(Offered(slot), QString());
    }
}

// After the end the control window holds "Выход" alone, across both columns.
TEST_F(FinishTest, ControlWindowReducedToExit) {
    StartRace(3, {0, 7});
    Play(7, 1);
    Click(Button("Game_Btn"));
    QPushButton* gameButton = Button("Game_Btn");
    EXPECT_EQ(gameButton->text(), kExit);
    EXPECT_TRUE(Seen(gameButton));
    EXPECT_EQ(Grid("GameControl_Grid")->ColumnSpanOf(gameButton), 2);
    EXPECT_FALSE(Seen(Button("PauseGame_Btn")));
    QWidget* time = Find<QWidget>(board, "TimeManage_Grid");
    EXPECT_TRUE(time->isHidden());
    EXPECT_FALSE(time->isEnabled());
    EXPECT_TRUE(Find<QWidget>(board, "CustomMsg_Grid")->isHidden());
    EXPECT_EQ(Offered(0), QString());
    EXPECT_EQ(Offered(7), QString());
}

// Tokens in motion at the end complete their moves; a bomb met then still sends the token back,
// but the places, the labels, the results and the final text stay as they were.
TEST_F(FinishTest, MovesCompleteAfterTheEndAndChangeNoResult) {
    StartRace(3, {0, 1});
    Walk(0, {2, 3, 1});  // to 10
    Play(1, 2);          // to 4
    Press(0, 0);         // onto the bomb on 11
    Ticks(5);
    Click(Button("Game_Btn"));
    EXPECT_TRUE(Animating());
    EXPECT_EQ(PlaceOf(0), 1);
    EXPECT_EQ(PlaceOf(1), 2);

    Ticks(26);
    EXPECT_EQ(state.Moves[0].jump, -10);
    EXPECT_EQ(Notice(), kFinalText);
    RunAnimation();
    EXPECT_EQ(Score(0), 1);
    EXPECT_FALSE(Animating());
    EXPECT_EQ(PlaceOf(0), 1);
    EXPECT_EQ(PlaceOf(1), 2);
    EXPECT_EQ(state.Team_Place, 3);
    EXPECT_EQ(ResultText(0), QStringLiteral("Команда 0\n1 место"));
    EXPECT_EQ(ResultRow(0), 1);
    EXPECT_EQ(ResultRow(1), 2);
    EXPECT_EQ(Notice(), kFinalText);
    EXPECT_EQ(Offered(0), QString());
}

}  // namespace
}  // namespace pelunda::testing
