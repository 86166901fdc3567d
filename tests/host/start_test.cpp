#include <QColor>
#include <QImage>
#include <algorithm>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "host_fixture.h"
#include "render/board_frames.h"

namespace pelunda::testing {
namespace {

class StartTest : public HostFixture {
  protected:
    void ClickStart() {
        Click(Button("Game_Btn"));
        board->JoinBoardThread();
    }
};

class StartStateTest : public StartTest, public ::testing::WithParamInterface<std::vector<int>> {};

// After the start every registered slot stands on point 1 of the chosen board, the clock shows
// the game's length, the start is announced, and the result labels take rows 1, 2, ... in slot
// order whatever the order of registration, in a grid of teams + 1 rows.
TEST_P(StartStateTest, TeamsStandOnPointOneInSlotOrder) {
    const std::vector<int>& order = GetParam();
    for (int slot : order)
        Register(slot, QStringLiteral("Команда %1").arg(slot));
    SetMinutes(45);
    for (TeamMoves& moves : state.Moves)
        moves = TeamMoves{5, 6, 7};
    ClickStart();

    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    const int teams = static_cast<int>(sorted.size());
    ASSERT_EQ(state.PointsAmount, kBoard1Points);
    EXPECT_EQ(state.EllipseRad, 120.0f);
    const PointRecord& start = state.Points[0];
    EXPECT_EQ(start.occupants, static_cast<float>(teams));
    TableLayout* boardTable = Grid(QStringLiteral("GameBoard_Grid"));
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t s = static_cast<size_t>(t);
        const auto found = std::find(sorted.begin(), sorted.end(), t);
        const bool registered = found != sorted.end();
        SCOPED_TRACE(::testing::Message() << "slot " << t);
        EXPECT_EQ(state.Moves[s].ticksLeft, 0);
        EXPECT_EQ(state.Moves[s].jump, 0);
        EXPECT_EQ(state.Moves[s].leaderMark, 0);
        EXPECT_EQ(state.Teams_Scores[s], registered ? 1 : 0);
        EXPECT_EQ(Seen(ResultLabel(t)), registered);
        if (!registered) {
            EXPECT_EQ(state.Teams_Circles[s].diameter, 0.0f);
            continue;
        }
        EXPECT_EQ(state.Teams_Circles[s].left, start.x);
        EXPECT_EQ(state.Teams_Circles[s].top, start.y);
        EXPECT_EQ(state.Teams_Circles[s].diameter, 120.0f);
        EXPECT_EQ(boardTable->ColumnOf(ResultLabel(t)), 1);
        EXPECT_EQ(boardTable->RowOf(ResultLabel(t)), 1 + (found - sorted.begin()));
    }
    EXPECT_EQ(boardTable->RowCount(), teams + 1);
    EXPECT_EQ(boardTable->RowSpanOf(Picture()), teams);
    EXPECT_EQ(state.Time, 45 * 60);
    EXPECT_EQ(Clock(), QStringLiteral("45:00"));
    EXPECT_EQ(Notice(), kStarted);
}

INSTANTIATE_TEST_SUITE_P(RegistrationOrders, StartStateTest,
                         ::testing::Values(std::vector<int>{7, 2}, std::vector<int>{0},
                                           std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                           std::vector<int>{5, 0, 9}));

// The slots that take part are the registered ones, and only those: a typed but unsaved name
// stays out, and so does a slot whose result label was only made to look registered.
TEST_F(StartTest, RegisteredSlotsAloneTakePart) {
    Register(1, QStringLiteral("Совы"));
    ResultLabel(4)->SetBackColor(Qt::transparent);
    TypeInto(NameBox(6), QStringLiteral("Лисы"));
    SetMinutes(10);
    ClickStart();
    EXPECT_EQ(state.Teams_Scores[1], 1);
    EXPECT_EQ(state.Teams_Scores[4], 0);
    EXPECT_EQ(state.Teams_Scores[6], 0);
    EXPECT_FALSE(Seen(Panel(QStringLiteral("Teams_Grids_4"))));
    EXPECT_FALSE(Seen(ResultLabel(4)));
    EXPECT_FALSE(Seen(Panel(QStringLiteral("Teams_Grids_6"))));
    EXPECT_FALSE(Seen(ResultLabel(6)));
    EXPECT_EQ(state.Points[0].occupants, 1.0f);
    EXPECT_EQ(state.TeamsInGame, 1);
}

// The control window takes its in-game form: name labels over "1" "2" "3" (no "4", no "—"),
// both time buttons refusing while the spinner is at 0, step 1, the message panel in place of
// the board choice, the pause button beside "Закончить игру".
TEST_F(StartTest, ControlWindowTakesItsInGameForm) {
    Register(1, QStringLiteral("Совы"));
    Register(4, QStringLiteral("Лисы"));
    SetMinutes(45);
    ClickStart();
    for (int t = 0; t < kTeamSlots; ++t) {
        SCOPED_TRACE(::testing::Message() << "slot " << t);
        const bool inGame = t == 1 || t == 4;
        EXPECT_EQ(Seen(Panel(QStringLiteral("Teams_Grids_%1").arg(t))), inGame);
        if (!inGame)
            continue;
        EXPECT_EQ(ShownButtons(t), QStringLiteral("11100"));
        EXPECT_TRUE(Seen(NameLabel(t)));
        EXPECT_FALSE(Seen(NameBox(t)));
        TableLayout* panel = Grid(QStringLiteral("Teams_Grids_%1").arg(t));
        const QStringList captions = {"1", "2", "3", "4", QStringLiteral("\u2014")};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(TeamButton(t, k)->text(), captions[k]);
        EXPECT_EQ(panel->ColumnSpanOf(TeamButton(t, 0)), 1);
        EXPECT_EQ(panel->ColumnSpanOf(TeamButton(t, 3)), 1);
        EXPECT_EQ(panel->ItemMarginsOf(TeamButton(t, 0)), QMargins(10, 0, 10, 3));
    }
    EXPECT_EQ(NameLabel(4)->text(), QStringLiteral("Лисы"));
    EXPECT_TRUE(Seen(Button("IncTime")));
    EXPECT_TRUE(Seen(Button("DecTime")));
    EXPECT_EQ(Caption("IncTime"), kCannotAdd);
    EXPECT_EQ(Caption("DecTime"), kCannotSubtract);
    EXPECT_EQ(Spinner()->value(), 0);
    EXPECT_EQ(Spinner()->singleStep(), 1);
    EXPECT_FALSE(Seen(Label(QStringLiteral("TimeManage_Label"))));
    EXPECT_TRUE(Seen(Panel(QStringLiteral("CustomMsg_Grid"))));
    EXPECT_FALSE(Seen(Panel(QStringLiteral("ChooseField_Grid"))));
    EXPECT_FALSE(Panel(QStringLiteral("ChooseField_Grid"))->isEnabled());
    EXPECT_TRUE(Seen(Button("PauseGame_Btn")));
    EXPECT_EQ(Caption("PauseGame_Btn"), kPause);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    EXPECT_EQ(Grid(QStringLiteral("GameControl_Grid"))->ColumnSpanOf(Button("Game_Btn")), 1);
}

// The start reads the minutes before it resets the spinner, hides the duration label before
// the reset (so the spinner handler leaves "Закончить игру" alone), runs the clock before its
// message, and its own click does not also finish the game.
TEST_F(StartTest, KeepsTheOrderOfItsSteps) {
    StartWith({3}, 180);
    EXPECT_EQ(state.Time, 10800);
    EXPECT_EQ(Clock(), QStringLiteral("3:00:00"));
    EXPECT_EQ(Spinner()->value(), 0);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame);
    EXPECT_TRUE(GameTimer()->isActive());
    EXPECT_EQ(Notice(), kStarted);
    EXPECT_EQ(state.ShowNotice, 5);
}

struct BoardChoice {
    std::vector<const char*> arrows;
    int32_t points;
    float diameter;
    float startX;
};

class StartBoardTest : public StartTest, public ::testing::WithParamInterface<BoardChoice> {};

// The board model is built at the start from the board chosen at that moment.
TEST_P(StartBoardTest, ReadsTheBoardChosenAtTheStart) {
    for (const char* arrow : GetParam().arrows)
        Click(Button(arrow));
    StartWith({0}, 45);
    EXPECT_EQ(state.PointsAmount, GetParam().points);
    EXPECT_EQ(state.EllipseRad, GetParam().diameter);
    EXPECT_EQ(state.Teams_Circles[0].left, GetParam().startX);
    EXPECT_EQ(state.Teams_Circles[0].diameter, GetParam().diameter);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StartBoardTest,
    ::testing::Values(BoardChoice{{}, 21, 120.0f, 1654.0f},
                      BoardChoice{{"NextField_Btn"}, 20, 135.0f, 886.0f},
                      BoardChoice{{"NextField_Btn", "PrevField_Btn"}, 21, 120.0f, 1654.0f}));

// The first frame is drawn on the worker and handed to the picture box on the user-interface
// thread: after the worker ends the working bitmap shows the token, and the box shows the
// bitmap once the queued hand-over has run.
TEST_F(StartTest, FirstFrameComesFromTheWorker) {
    const QColor blue(0, 0, 255);
    StartWith({6}, 45);
    const PointRecord& start = state.Points[0];
    const int cx = static_cast<int>(start.x + state.EllipseRad / 2);
    const int cy = static_cast<int>(start.y + state.EllipseRad / 2);
    const QImage plain = BoardSet().ReadPicture(QStringLiteral("field1"));
    ASSERT_NE(plain.pixelColor(cx, cy).rgb(), blue.rgb());
    {
        std::lock_guard<std::mutex> lock(board->Frames().Lock());
        EXPECT_EQ(board->ForegroundImage().pixelColor(cx, cy).rgb(), blue.rgb());
    }
    EXPECT_NE(Picture()->Image(), &board->ForegroundImage()) << "set off the user-interface thread";
    ProcessEvents();
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
}

// A start while the rules are shown brings the board back with the first frame; the rules
// button keeps "Показать\nигровое поле" until it is clicked, which redraws the board.
TEST_F(StartTest, FirstFrameReplacesTheRules) {
    Click(Button("ShowRules_Btn"));
    ASSERT_EQ(Caption("ShowRules_Btn"), kShowBoard);
    const QImage* rules = Picture()->Image();
    StartWith({0, 2}, 45);
    ProcessEvents();
    EXPECT_NE(Picture()->Image(), rules);
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowBoard);
    Click(Button("ShowRules_Btn"));
    EXPECT_EQ(Picture()->Image(), &board->ForegroundImage());
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules);
}

}  // namespace
}  // namespace pelunda::testing
