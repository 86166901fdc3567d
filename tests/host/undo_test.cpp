// A misclicked move can be taken back: Ctrl+Z in either window, or "Отменить последний ход" in
// the control window's menu, puts the game back as it was before the move, once every token
// rests. The clock is not turned back. The host's end goes back to a paused game.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>

#include "keeper_fixture.h"

namespace pelunda::testing {
namespace {

class UndoTest : public KeeperFixture {
  protected:
    // The record before a move, as undo must bring it back while the game runs with the clock
    // of now.
    static GameRecord WithClockOf(GameRecord before, const GameRecord& now) {
        before.state.Time = now.state.Time;
        before.state.ShowNotice = now.state.ShowNotice;
        before.minutes = now.minutes;
        before.play.secondsPlayed = now.play.secondsPlayed;  // the seconds played go on
        return before;
    }
    // Ctrl+Z in a window, wherever its focus is (after the start, the message box).
    void PressUndoIn(QWidget* window) {
        window->activateWindow();
        for (int i = 0; i < 600 && QApplication::activeWindow() != window; ++i)
            QTest::qWait(5);
        ASSERT_EQ(QApplication::activeWindow(), window);
        // Through the window, as the system delivers keys: to the focus, shortcuts first.
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        ProcessEvents();
    }
    QAction* UndoAction() {
        for (QAction* action : static_cast<QWidget*>(control)->actions()) {
            if (action->text() == QStringLiteral("Отменить последний ход"))
                return action;
        }
        return nullptr;
    }
};

// Rule: each of the misclicks (onto the bomb, a step back onto the bomb, a wrong move onto the
// finish) is taken back whole: score, token, place, Team_Place, leader mark, buttons.
TEST_F(UndoTest, MisclicksAreTakenBackWhole) {
    struct Case {
        const char* name;
        std::function<void()> before;
        int slot;
        int button;
    };
    const std::vector<Case> cases = {
        {"a step back onto the bomb",
         [this] {
             for (int k : {0, 3, 2, 2})
                 Move(0, k);  // point 12
         },
         0, 4},
        {"a move onto the finish", [this] { MoveToLastButOne(1); }, 1, 0},
        {"a lead taken", [this] { Move(0, 1); }, 1, 2},
        {"a shortcut", [this] { Move(1, 0); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start, not the resume of the case before: that program (whose writer writes
        // its last save as it ends) goes first.
        Drop();
        folder.remove();
        BuildKept();
        StartWith({0, 1}, 45);
        c.before();
        Tick(2);
        const GameRecord before = game->TakeRecord();
        Move(c.slot, c.button);
        Tick(1);
        const GameRecord after = game->TakeRecord();
        ASSERT_FALSE(SameGame(after, before));
        const QString name = NameLabel(c.slot)->text();
        PressUndoIn(static_cast<QWidget*>(control));
        // The clock is not turned back (and may have run on meanwhile); the undo's own message
        // restarts the notice countdown.
        EXPECT_LE(state.Time, after.state.Time);
        EXPECT_EQ(state.ShowNotice, 5);
        EXPECT_SAME_GAME(game->TakeRecord(), WithClockOf(before, game->TakeRecord()));
        EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(),
                  QStringLiteral("Ход команды «") + NameLabel(c.slot)->text() +
                      QStringLiteral("» отменён"));
        (void)name;
        // Point occupancy follows the scores again.
        float onPoints = 0.0f;
        for (const PointRecord& point : state.Points)
            onPoints += point.occupants;
        EXPECT_EQ(onPoints, 2.0f);
    }
}

// Rule: pressed again and again, undo goes back move by move to the start, then does nothing;
// it works from the board window's keyboard and from the menu as well.
TEST_F(UndoTest, BackMoveByMoveToTheStart) {
    StartWith({0, 1, 2}, 45);
    std::vector<GameRecord> records{game->TakeRecord()};
    const std::vector<std::pair<int, int>> moves = {{0, 1}, {1, 0}, {1, 3}, {2, 2}, {0, 0}};
    for (auto [slot, k] : moves) {
        Move(slot, k);
        records.push_back(game->TakeRecord());
    }
    ASSERT_NE(UndoAction(), nullptr);
    EXPECT_EQ(static_cast<QWidget*>(control)->contextMenuPolicy(), Qt::ActionsContextMenu);
    for (size_t i = records.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        switch (i % 3) {
            case 0:
                PressUndoIn(board);
                break;
            case 1:
                PressUndoIn(static_cast<QWidget*>(control));
                break;
            default:
                UndoAction()->trigger();
                break;
        }
        EXPECT_SAME_GAME(game->TakeRecord(), WithClockOf(records[i - 1], game->TakeRecord()));
    }
    EXPECT_FALSE((game->Undo() == Verdict::Done));
    EXPECT_SAME_GAME(game->TakeRecord(), WithClockOf(records.front(), game->TakeRecord()));
}

// Rule: while a token moves, Ctrl+Z does nothing.
TEST_F(UndoTest, NothingWhileATokenMoves) {
    StartWith({0}, 45);
    Move(0, 2);
    Click(TeamButton(0, 0));
    game->AnimationTick();
    const int32_t score = state.Teams_Scores[0];
    PressUndoIn(static_cast<QWidget*>(control));
    EXPECT_EQ(state.Teams_Scores[0], score);
    EXPECT_NE(state.Moves[0].ticksLeft, 0);
    RunAnimation();
    PressUndoIn(static_cast<QWidget*>(control));
    EXPECT_EQ(state.Teams_Scores[0], 4);  // back before "1", after "3"
}

// Rule: during a pause the move is taken back and the game stays paused, without buttons.
TEST_F(UndoTest, DuringAPauseTheGameStaysPaused) {
    StartWith({0, 1}, 45);
    Move(0, 1);
    Click(Button(QStringLiteral("PauseGame_Btn")));
    PressUndoIn(static_cast<QWidget*>(control));
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_TRUE(state.GamePaused);
    EXPECT_FALSE(GameTimer()->isActive());
    EXPECT_EQ(ShownButtons(0), QStringLiteral("00000"));
    Click(Button(QStringLiteral("PauseGame_Btn")));
    EXPECT_EQ(ShownButtons(0), QStringLiteral("11100"));
}

// Rule: the host's end is undone while the results are shown: the game comes back paused as it
// was, the places of the final ranking taken back; a second undo takes back the last move.
TEST_F(UndoTest, TheEndOfTheGameIsUndone) {
    StartWith({0, 1, 2}, 45);
    MoveToLastButOne(2);
    Move(2, 0);  // place 1 on arrival
    Move(0, 1);
    Tick(5);
    const GameRecord beforeEnd = game->TakeRecord();
    Click(Button(QStringLiteral("Game_Btn")));
    ASSERT_EQ(Caption(QStringLiteral("Game_Btn")), kExit);
    ASSERT_NE(state.PlaceOf(0), kNoPlace);

    PressUndoIn(board);
    GameRecord expected = beforeEnd;
    expected.phase = GamePhase::Paused;
    expected.state.GamePaused = true;
    expected.state.ShowNotice = state.ShowNotice;  // the notice countdown is not turned back
    EXPECT_SAME_GAME(game->TakeRecord(), expected);
    EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kFinishGame);
    EXPECT_EQ(Caption(QStringLiteral("PauseGame_Btn")), kResume);
    EXPECT_TRUE(Seen(Button(QStringLiteral("PauseGame_Btn"))));
    EXPECT_TRUE(Seen(Panel(QStringLiteral("TimeManage_Grid"))));
    EXPECT_TRUE(Panel(QStringLiteral("TimeManage_Grid"))->isEnabled());
    EXPECT_TRUE(Seen(Panel(QStringLiteral("CustomMsg_Grid"))));
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(), kPaused);
    EXPECT_EQ(state.PlaceOf(2), 1);
    EXPECT_EQ(state.PlaceOf(0), kNoPlace);
    // The result labels stand in slot order again, below the board row.
    TableLayout* boardTable = Grid(QStringLiteral("GameBoard_Grid"));
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(boardTable->RowOf(ResultLabel(t)), t + 1) << t;

    Click(Button(QStringLiteral("PauseGame_Btn")));       // resume
    EXPECT_EQ(ShownButtons(0), QStringLiteral("11101"));  // point 3
    Click(Button(QStringLiteral("Game_Btn")));            // the end again, ranked as before
    EXPECT_EQ(Caption(QStringLiteral("Game_Btn")), kExit);
    EXPECT_EQ(state.PlaceOf(0), 2);
}

// Rule: the history goes with the saved game: undo works after a resume.
TEST_F(UndoTest, WorksAfterAResume) {
    StartWith({0, 1}, 45);
    const GameRecord start = game->TakeRecord();
    Move(0, 1);
    Move(1, 2);
    Flush();
    BuildKept();
    Answer(QStringLiteral("Resume_Btn"));
    PressUndoIn(static_cast<QWidget*>(control));
    PressUndoIn(static_cast<QWidget*>(control));
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(state.Teams_Scores[1], 1);
    EXPECT_FALSE((game->Undo() == Verdict::Done));
    EXPECT_EQ(state.Teams_Circles[0].left, start.state.Teams_Circles[0].left);
}

}  // namespace
}  // namespace pelunda::testing
