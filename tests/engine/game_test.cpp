// The model without any window: its commands in every phase, what each refusal leaves, and the
// signals that a view, the saving and the sound follow through a whole game.

#include <QSignalSpy>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/game.h"
#include "race_fixture.h"
#include "support/record_text.h"

namespace pelunda::testing {
namespace {

class GameModel : public ::testing::Test {
  protected:
    void SetUp() override {
        game.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
    }

    void Registered(std::initializer_list<int> teams) {
        for (int t : teams) {
            game.TypeName(t, QStringLiteral("Команда %1").arg(t));
            ASSERT_EQ(game.Register(t), Verdict::Done);
        }
    }
    void Started(std::initializer_list<int> teams = {0, 3}, int minutes = 10) {
        Registered(teams);
        ASSERT_EQ(game.SetMinutes(minutes), Verdict::Done);
        ASSERT_EQ(game.Start(), Verdict::Done);
    }
    void Rest() {
        for (int i = 0; i < 1000 && game.Animating(); ++i)
            game.AnimationTick();
    }
    GameState state;
    Game game{state};
};

struct PhaseCase {
    const char* command;
    std::function<Verdict(Game&)> run;
    // The verdict in set-up, running, paused and finished (with teams 0 and 3 registered before
    // the start, 10 minutes, board 1).
    std::array<Verdict, 4> verdicts;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.command;
}

constexpr Verdict kDone = Verdict::Done;
constexpr Verdict kPhase = Verdict::NotInThisPhase;
constexpr Verdict kNot = Verdict::NotOffered;

class GamePhases : public GameModel, public ::testing::WithParamInterface<PhaseCase> {};

// Rule: a command the phase does not allow is refused, says so, and changes nothing of what a
// save keeps; nor does it tell anyone that something changed.
TEST_P(GamePhases, EachCommandIsTakenOnlyWhereThePhaseAllowsIt) {
    const PhaseCase& c = GetParam();
    const GamePhase phases[] = {GamePhase::SetUp, GamePhase::Running, GamePhase::Paused,
                                GamePhase::Finished};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(::testing::Message() << "phase " << i);
        GameState fresh;
        Game model(fresh);
        model.UseBoards(4,
                        [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
        for (int t : {0, 3}) {
            model.TypeName(t, QStringLiteral("Команда %1").arg(t));
            model.Register(t);
        }
        model.SetMinutes(10);
        if (phases[i] != GamePhase::SetUp) {
            ASSERT_EQ(model.Start(), kDone);
        }
        if (phases[i] == GamePhase::Paused) {
            ASSERT_EQ(model.Pause(), kDone);
        }
        if (phases[i] == GamePhase::Finished) {
            ASSERT_EQ(model.End(), kDone);
        }
        ASSERT_EQ(model.Phase(), phases[i]);
        const GameRecord before = model.TakeRecord();
        QSignalSpy changed(&model, &Game::changed);
        const Verdict verdict = c.run(model);
        EXPECT_EQ(verdict, c.verdicts[i]);
        if (verdict != kDone) {
            EXPECT_TRUE(SameGame(model.TakeRecord(), before)) << Describe(model.TakeRecord());
            EXPECT_EQ(changed.count(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GamePhases,
    ::testing::Values(
        PhaseCase{
            "register", [](Game& g) { return g.Register(0); }, {kDone, kPhase, kPhase, kPhase}},
        PhaseCase{"register an empty name",
                  [](Game& g) { return g.Register(5); },
                  {kNot, kPhase, kPhase, kPhase}},
        PhaseCase{"delete", [](Game& g) { return g.Delete(3); }, {kDone, kPhase, kPhase, kPhase}},
        PhaseCase{"delete a free slot",
                  [](Game& g) { return g.Delete(5); },
                  {kNot, kPhase, kPhase, kPhase}},
        PhaseCase{"choose a board",
                  [](Game& g) { return g.ChooseBoard(2); },
                  {kDone, kPhase, kPhase, kPhase}},
        PhaseCase{"choose a board past the last",
                  [](Game& g) { return g.ChooseBoard(4); },
                  {kNot, kPhase, kPhase, kPhase}},
        PhaseCase{"start", [](Game& g) { return g.Start(); }, {kDone, kPhase, kPhase, kPhase}},
        PhaseCase{"move 1", [](Game& g) { return g.Move(0, 1); }, {kPhase, kDone, kNot, kPhase}},
        PhaseCase{"move 4 from point 1",
                  [](Game& g) { return g.Move(0, 4); },
                  {kPhase, kNot, kNot, kPhase}},
        PhaseCase{"step back from point 1",
                  [](Game& g) { return g.Move(0, kStepBack); },
                  {kPhase, kNot, kNot, kPhase}},
        PhaseCase{"move a team not in the game",
                  [](Game& g) { return g.Move(5, 1); },
                  {kPhase, kNot, kNot, kPhase}},
        PhaseCase{"pause", [](Game& g) { return g.Pause(); }, {kPhase, kDone, kPhase, kPhase}},
        PhaseCase{"resume", [](Game& g) { return g.Resume(); }, {kPhase, kPhase, kDone, kPhase}},
        PhaseCase{"add time", [](Game& g) { return g.AddTime(5); }, {kPhase, kDone, kDone, kPhase}},
        PhaseCase{"take away more than is left",
                  [](Game& g) { return g.TakeAwayTime(10); },
                  {kPhase, kNot, kNot, kPhase}},
        PhaseCase{"send a message",
                  [](Game& g) { return g.SendMessage(QStringLiteral("Тише")); },
                  {kPhase, kDone, kDone, kPhase}},
        PhaseCase{"send nothing",
                  [](Game& g) { return g.SendMessage(QString()); },
                  {kPhase, kNot, kNot, kPhase}},
        PhaseCase{"end", [](Game& g) { return g.End(); }, {kPhase, kDone, kDone, kPhase}},
        PhaseCase{"undo with no move made",
                  [](Game& g) { return g.Undo(); },
                  {kPhase, kNot, kNot, kDone}},
        PhaseCase{"new game with the same teams",
                  [](Game& g) { return g.NewGameWithSameTeams(); },
                  {kPhase, kPhase, kPhase, kDone}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) {
        std::string name;
        for (const char* c = info.param.command; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        }
        return name;
    });

// Rule: the start needs teams and a length, in the four captions' order, and what is typed but
// not saved is no team.
TEST_F(GameModel, TheStartNeedsTeamsAndALength) {
    EXPECT_EQ(game.StartReadiness(), StartNeeds::TeamsAndLength);
    game.TypeName(2, QStringLiteral("Совы"));
    EXPECT_EQ(game.StartReadiness(), StartNeeds::TeamsAndLength);
    EXPECT_EQ(game.Start(), kNot);
    game.SetMinutes(15);
    EXPECT_EQ(game.StartReadiness(), StartNeeds::Teams);
    ASSERT_EQ(game.Register(2), kDone);
    EXPECT_EQ(game.StartReadiness(), StartNeeds::Nothing);
    game.SetMinutes(15, true);  // the spinner's text erased
    EXPECT_EQ(game.StartReadiness(), StartNeeds::Length);
    ASSERT_EQ(game.Delete(2), kDone);
    // With no team left, the length counts by the spinner's value alone.
    EXPECT_EQ(game.StartReadiness(), StartNeeds::Teams);
    EXPECT_EQ(game.TypedName(2), QString());
}

// Rule: the views learn what changed from the signals: the phase once per change, the team
// whose moves changed, every frame, the clock each second, and the end with its results.
TEST_F(GameModel, AWholeGameTellsItsFollowers) {
    QSignalSpy phases(&game, &Game::phaseChanged);
    QSignalSpy teams(&game, &Game::teamChanged);
    QSignalSpy started(&game, &Game::started);
    QSignalSpy frames(&game, &Game::tokensMoved);
    QSignalSpy clock(&game, &Game::clockShown);
    QSignalSpy ended(&game, &Game::ended);
    QSignalSpy undo(&game, &Game::undoPossibleChanged);
    Started({1, 4}, 10);
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(phases.at(0).at(0).value<GamePhase>(), GamePhase::Running);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(game.ClockText(), QStringLiteral("10:00"));
    EXPECT_EQ(game.Notice(), QStringLiteral("Игра началась! Всем удачи :)"));
    EXPECT_EQ(game.Offered(1), (std::array<bool, 5>{true, true, true, false, false}));

    teams.clear();
    ASSERT_EQ(game.Move(1, 2), kDone);
    EXPECT_EQ(game.Offered(1), (std::array<bool, 5>{}));
    EXPECT_TRUE(game.Animating());
    EXPECT_FALSE(game.CanUndo()) << "nothing is taken back while a token moves";
    Rest();
    EXPECT_EQ(state.Teams_Scores[1], 3);
    EXPECT_GT(frames.count(), 30);
    EXPECT_TRUE(game.CanUndo());
    EXPECT_GE(undo.count(), 1);
    EXPECT_EQ(undo.last().at(0).toBool(), true);
    EXPECT_GE(teams.count(), 2) << "the move's start and its arrival";
    EXPECT_EQ(teams.last().at(0).toInt(), 1);
    EXPECT_EQ(game.Notice(), QStringLiteral("Команда «Команда 1» вырывается вперед!"));

    clock.clear();
    game.ClockTick();
    EXPECT_EQ(clock.count(), 1);
    EXPECT_EQ(game.ClockText(), QStringLiteral("9:59"));

    ASSERT_EQ(game.End(), kDone);
    EXPECT_EQ(phases.last().at(0).value<GamePhase>(), GamePhase::Finished);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(game.ClockText(), QStringLiteral("Результаты"));
    EXPECT_EQ(game.PanelText(1), QStringLiteral("Команда 1\n1 место"));
    EXPECT_EQ(game.ResultText(4), QStringLiteral("Команда 4\n2 место"));
    EXPECT_FALSE(game.ClockRunning());
}

// Rule: undo of the end takes the results back to a paused game, the places with them; undo of a
// move puts the team back and names it; the clock is not turned back.
TEST_F(GameModel, UndoTakesBackTheEndThenTheMove) {
    Started({0, 3}, 10);
    ASSERT_EQ(game.Move(3, 3), kDone);
    Rest();
    game.ClockTick();
    ASSERT_EQ(game.End(), kDone);
    const int64_t time = state.Time;
    QSignalSpy applied(&game, &Game::recordApplied);

    ASSERT_EQ(game.Undo(), kDone);
    EXPECT_EQ(game.Phase(), GamePhase::Paused);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(state.PlaceOf(3), kNoPlace);
    EXPECT_EQ(game.PanelText(3), QStringLiteral("Команда 3"));
    EXPECT_EQ(state.Teams_Scores[3], 4);

    ASSERT_EQ(game.Undo(), kDone);
    EXPECT_EQ(state.Teams_Scores[3], 1);
    EXPECT_EQ(state.Time, time);
    EXPECT_EQ(game.Notice(), QStringLiteral("Ход команды «Команда 3» отменён"));
    EXPECT_EQ(game.Undo(), kNot);
    ASSERT_EQ(game.Resume(), kDone);
    EXPECT_TRUE(game.Offered(3)[0]) << "back on point 1, offered its moves again";
    EXPECT_FALSE(game.Offered(3)[4]);
}

// Rule: the start offers "1" to "3" whatever the first point allows; from a team's first move,
// or the first resume, the moves of its point. Which of the two a team has is a fact of the
// record, so that an undo, or a record put back, offers what was offered then.
TEST_F(GameModel, TheStartsMovesAreAFactOfTheRecord) {
    // Eight points, the first with the shortcut to point 5.
    const QString description = OwnDescription(40, {{10, 10, "1111"},
                                                    {100, 10, "1110"},
                                                    {200, 10, "1110"},
                                                    {300, 10, "1110"},
                                                    {300, 200, "1110"},
                                                    {200, 200, "1100"},
                                                    {100, 200, "1000"},
                                                    {10, 200, ""}});
    const auto boards = [description](int) { return std::optional<QString>(description); };
    game.UseBoards(1, boards);
    const std::array<bool, 5> start{true, true, true, false, false};
    const std::array<bool, 5> pointOne{true, true, true, true, false};
    Started({0, 3}, 10);
    EXPECT_EQ(game.Offered(0), start);
    const GameRecord atStart = game.TakeRecord();
    EXPECT_TRUE(atStart.teams[0].startMoves);

    ASSERT_EQ(game.Move(3, 1), kDone);
    Rest();
    EXPECT_EQ(game.Offered(0), start) << "another team's move changes nothing of it";
    EXPECT_EQ(game.Offered(3), (std::array<bool, 5>{true, true, true, false, true}));
    ASSERT_EQ(game.Undo(), kDone);
    EXPECT_EQ(game.Offered(3), start);

    ASSERT_EQ(game.Pause(), kDone);
    EXPECT_EQ(game.Offered(0), (std::array<bool, 5>{}));
    ASSERT_EQ(game.Resume(), kDone);
    EXPECT_EQ(game.Offered(0), pointOne);
    EXPECT_EQ(game.Offered(3), pointOne);
    ASSERT_EQ(game.Move(3, 1), kDone);
    Rest();
    ASSERT_EQ(game.Undo(), kDone);
    EXPECT_EQ(game.Offered(0), pointOne) << "the record was taken after the resume";
    EXPECT_EQ(game.Offered(3), pointOne);

    // The record of the start put into a game of its own, running: the start's moves.
    GameState otherState;
    Game other(otherState);
    other.UseBoards(1, boards);
    ASSERT_TRUE(other.ApplyRecord(atStart));
    ASSERT_EQ(other.Phase(), GamePhase::Running);
    EXPECT_EQ(other.Offered(0), start);
    EXPECT_EQ(other.Offered(3), start);
}

// Rule: a record taken from one game and put into a fresh one gives the same game, paused, with
// its undo history; a record of a finished game, or of set-up into a game, is refused.
TEST_F(GameModel, ARecordPutBackIsTheSameGame) {
    Started({2, 5, 9}, 20);
    ASSERT_EQ(game.Move(5, 3), kDone);
    Rest();
    ASSERT_EQ(game.Move(9, 1), kDone);  // still moving when the record is taken
    game.ClockTick();
    const SavedGame saved{game.TakeRecord(), game.History().Entries(), {}};

    GameState otherState;
    Game other(otherState);
    other.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
    ASSERT_TRUE(other.ResumeSaved(saved));
    GameRecord expected = saved.game;
    expected.phase = GamePhase::Paused;
    expected.state.GamePaused = true;
    EXPECT_TRUE(SameGame(other.TakeRecord(), expected))
        << "got:\n"
        << Describe(other.TakeRecord()) << "\nexpected:\n"
        << Describe(expected);
    EXPECT_EQ(other.History().Entries().size(), 2u);
    EXPECT_FALSE(other.ApplyRecord(GameRecord{}));  // back to set-up from a game

    ASSERT_EQ(game.End(), kDone);
    GameState thirdState;
    Game third(thirdState);
    third.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
    EXPECT_FALSE(third.ApplyRecord(game.TakeRecord()));
    EXPECT_TRUE(third.InSetUp());
}

// Rule: a board whose description no longer builds refuses the start with its own verdict, so
// that the program can report the board, and the game stays in set-up.
TEST_F(GameModel, AnUnreadableBoardRefusesTheStart) {
    game.UseBoards(4, [](int) { return std::optional<QString>(QStringLiteral("1\r\n")); });
    Registered({0});
    game.SetMinutes(5);
    EXPECT_EQ(game.Start(), Verdict::BoardUnreadable);
    EXPECT_TRUE(game.InSetUp());
    EXPECT_EQ(state.Teams_Scores[0], 0);
}

}  // namespace
}  // namespace pelunda::testing
