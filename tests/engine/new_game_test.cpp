// A new game with the same teams after the results, on the model alone: the set-up it leaves
// is the set-up the host would have typed, the next start is a game of its own, and neither
// undo nor a saved record brings the finished game back.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/game.h"
#include "support/record_text.h"

namespace pelunda::testing {
namespace {

Game::DescriptionSource PackagedBoards() {
    return [set = BoardSet()](int field) { return set.ReadDescription(field + 1); };
}

class NewGameModel : public ::testing::Test {
  protected:
    void SetUp() override { game.UseBoards(4, PackagedBoards()); }

    void Rest() {
        for (int i = 0; i < 1000 && game.Animating(); ++i)
            game.AnimationTick();
    }
    // Teams in slots 0, 4 and 9 on board 3 for 12 minutes; slot 4 renamed in its box after
    // its save (the room still reads the saved name); a few moves, time added, a pause.
    void PlayAndEnd() {
        ASSERT_EQ(game.ChooseBoard(2), Verdict::Done);
        for (int t : {0, 4, 9}) {
            game.TypeName(t, QStringLiteral("Команда %1").arg(t));
            ASSERT_EQ(game.Register(t), Verdict::Done);
        }
        game.TypeName(4, QStringLiteral("Не сохранено"));
        game.TypeName(6, QStringLiteral("Только набрано"));
        ASSERT_EQ(game.SetMinutes(12), Verdict::Done);
        ASSERT_EQ(game.Start(), Verdict::Done);
        firstId = game.Play().id;
        ASSERT_EQ(game.Move(0, 3), Verdict::Done);
        ASSERT_EQ(game.Move(9, 2), Verdict::Done);
        Rest();
        for (int i = 0; i < 30; ++i)
            game.ClockTick();
        ASSERT_EQ(game.AddTime(5), Verdict::Done);
        ASSERT_EQ(game.Pause(), Verdict::Done);
        ASSERT_EQ(game.End(), Verdict::Done);
        ASSERT_TRUE(game.Finished());
    }
    // What the host would have had by typing the same teams into a program just started.
    GameRecord TypedByHand() {
        GameState fresh;
        Game typed(fresh);
        typed.UseBoards(4, PackagedBoards());
        typed.ChooseBoard(2);
        for (int t : {0, 4, 9}) {
            typed.TypeName(t, QStringLiteral("Команда %1").arg(t));
            typed.Register(t);
        }
        typed.SetMinutes(12);
        return typed.TakeRecord();
    }

    GameState state;
    Game game{state};
    QString firstId;
};

// Rule: the same teams in the same slots under the names the room read, the same board, the
// length the game started with (not the time added), ready to start; nothing of the game left.
TEST_F(NewGameModel, LeavesTheSetUpTheHostWouldHaveTyped) {
    PlayAndEnd();
    QSignalSpy phases(&game, &Game::phaseChanged);
    QSignalSpy changed(&game, &Game::changed);
    ASSERT_EQ(game.NewGameWithSameTeams(), Verdict::Done);
    ASSERT_EQ(phases.count(), 1);
    EXPECT_EQ(phases.at(0).at(0).value<GamePhase>(), GamePhase::SetUp);
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(game.InSetUp());
    const GameRecord record = game.TakeRecord();
    EXPECT_TRUE(SameGame(record, TypedByHand())) << Describe(record);
    EXPECT_EQ(game.StartReadiness(), StartNeeds::Nothing);
    EXPECT_EQ(game.Minutes(), 12);
    EXPECT_EQ(game.BoardChosen(), 2);
    EXPECT_EQ(game.TypedName(4), QStringLiteral("Команда 4"));
    EXPECT_TRUE(game.TypedName(6).isEmpty());
    EXPECT_EQ(game.ClockText(), QStringLiteral("Команды"));
    EXPECT_EQ(game.Notice(), QStringLiteral("Пелунда"));
    for (int t = 0; t < kTeamSlots; ++t) {
        EXPECT_EQ(state.Teams_Scores[static_cast<size_t>(t)], 0) << t;
        EXPECT_EQ(state.PlaceOf(t), kNoPlace) << t;
        EXPECT_EQ(game.ResultText(t), t == 0 || t == 4 || t == 9
                                          ? QStringLiteral("Команда %1").arg(t)
                                          : Game::ColourName(t));
    }
    EXPECT_TRUE(game.Play().id.isEmpty());
}

// Rule: the next start is a game of its own: a new id (the finished game's row in the results
// history stays), the teams on point 1 with their first moves, the full length on the clock.
TEST_F(NewGameModel, TheNextStartIsAGameOfItsOwn) {
    PlayAndEnd();
    ASSERT_EQ(game.NewGameWithSameTeams(), Verdict::Done);
    QSignalSpy started(&game, &Game::started);
    ASSERT_EQ(game.Start(), Verdict::Done);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(game.Play().id.isEmpty());
    EXPECT_NE(game.Play().id, firstId);
    EXPECT_EQ(game.Play().secondsPlayed, 0);
    EXPECT_EQ(game.Play().lengthMinutes, 12);
    EXPECT_EQ(state.Time, 12 * 60);
    for (int t : {0, 4, 9}) {
        EXPECT_EQ(state.Teams_Scores[static_cast<size_t>(t)], 1) << t;
        EXPECT_EQ(game.Offered(t), (std::array<bool, 5>{true, true, true, false, false})) << t;
        EXPECT_EQ(game.TeamName(t), QStringLiteral("Команда %1").arg(t));
    }
    EXPECT_FALSE(game.IsInGame(6));
    ASSERT_EQ(game.Move(4, 2), Verdict::Done);
    Rest();
    EXPECT_EQ(state.Teams_Scores[4], 3);
}

// Rule: the finished game is done with. Undo has nothing to take back (not in the set-up, not
// after the next start), and the record a save writes now is the set-up, which a program
// started afresh puts back as the same set-up.
TEST_F(NewGameModel, NeitherUndoNorTheSaveBringsTheFinishedGameBack) {
    PlayAndEnd();
    const uint64_t version = game.HistoryVersion();
    ASSERT_FALSE(game.History().Empty());
    QSignalSpy undoPossible(&game, &Game::undoPossibleChanged);
    ASSERT_EQ(game.NewGameWithSameTeams(), Verdict::Done);
    EXPECT_TRUE(game.History().Empty());
    EXPECT_NE(game.HistoryVersion(), version);
    EXPECT_FALSE(game.CanUndo());
    ASSERT_FALSE(undoPossible.isEmpty());
    EXPECT_FALSE(undoPossible.last().at(0).toBool());
    EXPECT_EQ(game.Undo(), Verdict::NotInThisPhase);
    EXPECT_TRUE(game.InSetUp());

    const GameRecord saved = game.TakeRecord();
    EXPECT_EQ(saved.phase, GamePhase::SetUp);
    GameState again;
    Game restarted(again);
    restarted.UseBoards(4, PackagedBoards());
    ASSERT_TRUE(restarted.ApplyRecord(saved));
    EXPECT_TRUE(SameGame(restarted.TakeRecord(), saved)) << Describe(restarted.TakeRecord());

    ASSERT_EQ(game.Start(), Verdict::Done);
    EXPECT_EQ(game.Undo(), Verdict::NotOffered);
    EXPECT_EQ(state.Teams_Scores[0], 1);
}

// Rule: only over the results; anywhere else it is refused and changes nothing.
TEST_F(NewGameModel, OnlyOverTheResults) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        if (step == 1) {
            game.TypeName(0, QStringLiteral("Совы"));
            game.Register(0);
            game.SetMinutes(5);
            ASSERT_EQ(game.Start(), Verdict::Done);
        }
        if (step == 2) {
            ASSERT_EQ(game.Pause(), Verdict::Done);
        }
        const GameRecord before = game.TakeRecord();
        QSignalSpy changed(&game, &Game::changed);
        EXPECT_EQ(game.NewGameWithSameTeams(), Verdict::NotInThisPhase);
        EXPECT_TRUE(SameGame(game.TakeRecord(), before));
        EXPECT_EQ(changed.count(), 0);
    }
}

// Rule: a game ended while a token still moves comes back with every token at rest, and a game
// of a save that did not keep its length comes back with the minutes it ran and had left.
TEST_F(NewGameModel, EndedMidMoveOrOfUnknownLength) {
    game.TypeName(2, QStringLiteral("Ежи"));
    game.Register(2);
    game.SetMinutes(7);
    ASSERT_EQ(game.Start(), Verdict::Done);
    ASSERT_EQ(game.Move(2, 3), Verdict::Done);
    game.AnimationTick();
    ASSERT_EQ(game.End(), Verdict::Done);
    ASSERT_TRUE(game.Animating());
    ASSERT_EQ(game.NewGameWithSameTeams(), Verdict::Done);
    EXPECT_FALSE(game.Animating());
    EXPECT_EQ(game.Rules(), RulesView::BoardShown);
    EXPECT_EQ(state.Moves[2].ticksLeft, 0);
    EXPECT_EQ(game.Minutes(), 7);

    ASSERT_EQ(game.Start(), Verdict::Done);
    for (int i = 0; i < 100; ++i)
        game.ClockTick();
    SavedGame older;
    older.game = game.TakeRecord();
    older.game.play.lengthMinutes = 0;  // a save of a version before the length was kept
    GameState resumedState;
    Game resumed(resumedState);
    resumed.UseBoards(4, PackagedBoards());
    ASSERT_TRUE(resumed.ResumeSaved(older));
    ASSERT_EQ(resumed.End(), Verdict::Done);
    ASSERT_EQ(resumed.NewGameWithSameTeams(), Verdict::Done);
    EXPECT_EQ(resumed.Minutes(), 7);  // 100 s played and 320 s left
    EXPECT_EQ(resumed.StartReadiness(), StartNeeds::Nothing);
}

}  // namespace
}  // namespace pelunda::testing
