// Seeded random games with random undos and random restarts: after each undo the game equals
// the game before the move taken back (the clock aside, which undo does not turn back), and a
// game saved, thrown away and resumed equals, paused, the game that was written.
//
// Replay one game:  PELUNDA_SEED=<n> reliability_tests --gtest_filter='UndoGames*'
// More games:       PELUNDA_UNDO_GAMES=<n>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_record.h"
#include "reliability_support.h"
#include "services/game_keeper.h"
#include "support/record_text.h"
#include "views/save_notices.h"

namespace pelunda::testing {
namespace {

const QString kStartGame = QStringLiteral("Начать игру");

class UndoGames : public ::testing::Test {
  protected:
    void TearDown() override { Drop(); }

    void Drop() {
        if (board != nullptr)
            board->JoinBoardThread();
        program.reset();
        board = nullptr;
    }

    void Build() {
        Drop();
        state = GameState{};
        program = std::make_unique<Program>(state);
        game = &program->Model();
        board = &program->Board();
        program->Keeper().UseSaveFolder(folder.path());
        board->resize(1600, 900);
        board->show();
        QCoreApplication::processEvents();
    }
    QPushButton* Button(const QString& name) { return Find<QPushButton>(board, name); }
    QPushButton* TeamButton(int t, int k) {
        return Button(QStringLiteral("Team%1_%2_Btn").arg(t).arg(k));
    }
    void Animate() {
        auto* timer = (&game->AnimationTimer());
        for (int i = 0; i < 1000 && timer->isActive(); ++i)
            game->AnimationTick();
    }
    static GameRecord WithClockOf(GameRecord before, const GameRecord& now) {
        before.state.Time = now.state.Time;
        before.state.ShowNotice = now.state.ShowNotice;
        before.minutes = now.minutes;
        before.play.secondsPlayed = now.play.secondsPlayed;  // the seconds played go on
        return before;
    }
    static GameRecord AsResumed(GameRecord record) {
        record.phase = GamePhase::Paused;
        record.state.GamePaused = true;
        return record;
    }

    void PlayOne(uint32_t seed);

    QTemporaryDir folder;
    GameState state;
    std::unique_ptr<Program> program;
    Game* game = nullptr;
    BoardWindow* board = nullptr;
};

void UndoGames::PlayOne(uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // The program before goes first: its writer writes its last save as it ends.
    Drop();
    folder.remove();
    Build();
    std::vector<int> teams;
    for (int t = 0; t < kTeamSlots; ++t) {
        if (teams.empty() || pick(0, 3) == 0)
            teams.push_back(t);
    }
    for (int t : teams) {
        auto* box = Find<QLineEdit>(board, QStringLiteral("Teams_TB_%1").arg(t));
        TypeInto(box, QStringLiteral("Команда %1").arg(t));
        Click(TeamButton(t, 0));
    }
    Find<QSpinBox>(board, QStringLiteral("TimeManage_UpDown"))->setValue(90);
    ASSERT_EQ(Button(QStringLiteral("Game_Btn"))->text(), kStartGame);
    Click(Button(QStringLiteral("Game_Btn")));
    board->JoinBoardThread();

    std::vector<GameRecord> before;  // the game before each move still in the history
    for (int event = 0; event < 80 && !HasFailure(); ++event) {
        SCOPED_TRACE(::testing::Message() << "event " << event);
        const int what = pick(0, 99);
        if (what < 25 && !before.empty()) {
            ASSERT_TRUE((game->Undo() == Verdict::Done));
            const GameRecord now = game->TakeRecord();
            ASSERT_TRUE(SameGame(now, WithClockOf(before.back(), now)))
                << "got:\n"
                << Describe(now) << "\nexpected:\n"
                << Describe(WithClockOf(before.back(), now));
            before.pop_back();
        } else if (what < 30) {
            program->Keeper().SaveIfChanged();
            const GameRecord written = game->TakeRecord();
            Build();
            QMessageBox* question = program->Notices().Shown();
            ASSERT_NE(question, nullptr);
            question->findChild<QPushButton*>(QStringLiteral("Resume_Btn"))->click();
            board->JoinBoardThread();
            ASSERT_TRUE(SameGame(game->TakeRecord(), AsResumed(written)))
                << "got:\n"
                << Describe(game->TakeRecord()) << "\nexpected:\n"
                << Describe(AsResumed(written));
            Click(Button(QStringLiteral("PauseGame_Btn")));  // the host goes on
            ASSERT_EQ(game->History().Entries().size(), before.size());
        } else {
            // A move of a random team among the buttons it is offered.
            std::vector<QPushButton*> offered;
            for (int t : teams) {
                for (int k = 0; k < 5; ++k) {
                    if (Seen(TeamButton(t, k)))
                        offered.push_back(TeamButton(t, k));
                }
            }
            if (offered.empty())
                break;  // every team on the last point
            before.push_back(game->TakeRecord());
            Click(offered[static_cast<size_t>(pick(0, static_cast<int>(offered.size()) - 1))]);
            Animate();
            if (pick(0, 3) == 0)
                game->ClockTick();
            // Every team on the last point: the clock ended the game (its undo is tested apart).
            if (Button(QStringLiteral("Game_Btn"))->text() == QStringLiteral("Выход"))
                break;
        }
    }
}

// Rule: random games, random undos and restarts: undo gives back the game before the move.
TEST_F(UndoGames, UndoGivesBackTheGameBeforeTheMove) {
    const std::optional<int64_t> fixed = EnvNumber("PELUNDA_SEED");
    const int games = static_cast<int>(EnvNumber("PELUNDA_UNDO_GAMES").value_or(4));
    std::random_device device;
    for (int game = 0; game < (fixed ? 1 : games) && !HasFailure(); ++game) {
        const uint32_t seed = fixed ? static_cast<uint32_t>(*fixed) : device();
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " (PELUNDA_SEED=" << seed << ")");
        PlayOne(seed);
    }
}

}  // namespace
}  // namespace pelunda::testing
