// Whole games played by a seeded host on the real program: random registrations, boards, lengths,
// moves, pauses, time changes, messages, rules view and full screen, with both timers driven by
// their tick handlers. The game state is checked after every event and the results at the end.
//
// Replay one game:  PELUNDA_SEED=<n> reliability_tests --gtest_filter='RandomGames*'
// Fewer games:      PELUNDA_GAMES=<n> (spread over the shards below)

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock_text.h"
#include "reliability_support.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

constexpr int kShards = 10;
constexpr int kDefaultGames = 200;
constexpr int kMinEvents = 2000;
constexpr int kMaxEvents = 40000;  // a game that will not end is a fault too

const QString kStartGame = QStringLiteral("Начать игру");
const QString kFinishGame = QStringLiteral("Закончить игру");
const QString kExit = QStringLiteral("Выход");
const QString kPlaceSuffix = QStringLiteral(" место");

// What the host types: ordinary names, odd ones, and texts the spinner must refuse.
const std::vector<QString> kNames = {
    QStringLiteral("Совы"), QStringLiteral("Team"),     QStringLiteral("А"),
    QStringLiteral("   "),  QStringLiteral("🦊🦊"), QStringLiteral("e\u0301\u0301"),
    QStringLiteral("שלום"), QStringLiteral("a\nb"),     QStringLiteral("x\ty\u0007"),
    QStringLiteral("Совы"), QString(200, QChar(u'Ж')),  QStringLiteral("Команда 1"),
};
const std::vector<QString> kSpinnerTexts = {
    QStringLiteral("abc"), QStringLiteral("-5"),  QStringLiteral("999"), QStringLiteral("12abc"),
    QStringLiteral("7"),   QStringLiteral("180"), QStringLiteral("0"),   QString(),
};

struct GameFigures {
    int64_t events = 0;
    double seconds = 0.0;
};

// One game: the driver owns the random source and the checks; the fixture owns the program.
class RandomGame {
  public:
    RandomGame(GameState& state, BoardWindow& main, Game& game, uint32_t seed)
        : state_(state), window_(main), model_(game), rng_(seed) {
        board_ = GridOf(&main, QStringLiteral("GameBoard_Grid"));
        gameTimer_ = &game.ClockTimer();
        teamTimer_ = &game.AnimationTimer();
        game_ = Find<QPushButton>(&main, QStringLiteral("Game_Btn"));
        pause_ = Find<QPushButton>(&main, QStringLiteral("PauseGame_Btn"));
        inc_ = Find<QPushButton>(&main, QStringLiteral("IncTime"));
        dec_ = Find<QPushButton>(&main, QStringLiteral("DecTime"));
        rules_ = Find<QPushButton>(&main, QStringLiteral("ShowRules_Btn"));
        full_ = Find<QPushButton>(&main, QStringLiteral("FullSize_Btn"));
        next_ = Find<QPushButton>(&main, QStringLiteral("NextField_Btn"));
        prev_ = Find<QPushButton>(&main, QStringLiteral("PrevField_Btn"));
        message_ = Find<QPushButton>(&main, QStringLiteral("CustomMsg_Btn"));
        messageBox_ = Find<QLineEdit>(&main, QStringLiteral("CustomMsg_TextBox"));
        spinner_ = Find<QSpinBox>(&main, QStringLiteral("TimeManage_UpDown"));
        timeLabel_ = Find<QLabel>(&main, QStringLiteral("Time_Label"));
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            for (int k = 0; k < 5; ++k) {
                buttons_[slot][static_cast<size_t>(k)] =
                    Find<QPushButton>(&main, QStringLiteral("Team%1_%2_Btn").arg(t).arg(k));
            }
            nameBoxes_[slot] = Find<QLineEdit>(&main, QStringLiteral("Teams_TB_%1").arg(t));
            results_[slot] = Find<BorderLabel>(&main, QStringLiteral("TeamsRes_Label_%1").arg(t));
        }
        target_ = kMinEvents + Pick(0, 1000);
    }

    GameFigures Play() {
        const auto began = std::chrono::steady_clock::now();
        SetUp();
        if (!Failed())
            Run();
        if (!Failed())
            CheckResults();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        return {events_, took.count()};
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    bool Failed() const { return ::testing::Test::HasFailure(); }
    bool Finished() const { return game_->text() == kExit; }

    // Every event ends here: it is counted and the state is checked.
    void Event(const char* what) {
        ++events_;
        lastEvent_ = what;
        CheckInvariants();
    }

    void ClickAndCheck(QPushButton* button, const char* what) {
        Click(button);
        Event(what);
    }

    void SetUp() {
        // The board: forwards, sometimes back and on again.
        const int board = Pick(0, 3);
        for (int b = 0; b < board && !Failed(); ++b) {
            ClickAndCheck(next_, "next board");
            if (Chance(20) && Seen(prev_)) {
                ClickAndCheck(prev_, "previous board");
                ClickAndCheck(next_, "next board");
            }
        }
        if (Failed())
            return;
        EXPECT_EQ(state_.fieldChosen, board);

        // The teams: random chosen, a random name each; some saved twice, some removed again.
        std::vector<int> chosen(kTeamSlots);
        for (int t = 0; t < kTeamSlots; ++t)
            chosen[static_cast<size_t>(t)] = t;
        std::shuffle(chosen.begin(), chosen.end(), rng_);
        chosen.resize(static_cast<size_t>(Pick(1, kTeamSlots)));
        for (int t : chosen) {
            Save(t);
            if (Chance(15))
                Save(t);
        }
        if (Chance(30)) {
            for (int t = 0; t < kTeamSlots; ++t) {
                if (std::find(chosen.begin(), chosen.end(), t) != chosen.end())
                    continue;
                Save(t);
                ClickAndCheck(buttons_[static_cast<size_t>(t)][3], "delete team");
                break;
            }
        }
        if (Failed())
            return;
        for (int t : chosen)
            inGame_[static_cast<size_t>(t)] = true;

        // The length: refused texts typed first, then a number.
        for (int i = Pick(0, 3); i > 0; --i)
            TypeSpinner(kSpinnerTexts[Pick(0, 7)]);
        TypeSpinner(QString::number(Pick(1, 180)));
        if (game_->text() != kStartGame)
            spinner_->setValue(Pick(1, 180));
        ASSERT_EQ(game_->text(), kStartGame);
        ClickAndCheck(game_, "start");
        window_.JoinBoardThread();
        EXPECT_EQ(state_.TeamsInGame, static_cast<int>(chosen.size()));
    }

    void Save(int t) {
        const size_t slot = static_cast<size_t>(t);
        TypeInto(nameBoxes_[slot], kNames[static_cast<size_t>(Pick(0, 11))]);
        Event("type name");
        ClickAndCheck(buttons_[slot][0], "save team");
    }

    void TypeSpinner(const QString& text) {
        QLineEdit* edit = SpinnerEdit(spinner_);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
        Event("type minutes");
    }

    void Run() {
        while (!Failed() && events_ < kMaxEvents) {
            if (Finished() && !teamTimer_->isActive())
                break;
            if (teamTimer_->isActive() && Chance(65)) {
                model_.AnimationTick();
                Event("animation tick");
                continue;
            }
            if (Finished()) {
                // After the results only the view can change; the tokens complete their moves.
                if (Chance(5))
                    ClickAndCheck(rules_, "rules view after the finish");
                continue;
            }
            Host();
        }
        EXPECT_LT(events_, kMaxEvents) << "the game did not end";
        EXPECT_GE(events_, kMinEvents);
    }

    // One action of the host during the game, or a second of the clock.
    void Host() {
        const bool late = events_ >= target_;
        if (late && finishing_ == 0)
            finishing_ = Pick(1, 3);
        std::vector<QPushButton*> moves = MoveButtons(late);
        const int roll = Pick(1, 100);
        if (late && finishing_ == 1) {
            ClickAndCheck(game_, "finish");
            if (!Failed())
                OnFinished();
        } else if (!late && state_.Time < 180 && Seen(inc_)) {
            // Running out of time early would end the game before it has had its events.
            spinner_->setValue(Pick(1, 180));
            Event("spin minutes");
            ClickAndCheck(inc_, "add time");
        } else if (roll <= 45 && !moves.empty()) {
            const size_t chosen = static_cast<size_t>(Pick(0, static_cast<int>(moves.size()) - 1));
            if (destinations_[chosen] >= state_.PointsAmount) {
                sentHome_[static_cast<size_t>(moves[chosen]->objectName()[4].digitValue())] = true;
            }
            ClickAndCheck(moves[chosen], "move");
        } else if (roll <= 75 && gameTimer_->isActive()) {
            model_.ClockTick();
            Event("clock tick");
            if (Finished())
                OnFinished();
        } else if (roll <= 79 && Seen(pause_) &&
                   (!late || pause_->text() != QStringLiteral("Пауза игры"))) {
            ClickAndCheck(pause_, "pause");
        } else if (roll <= 86) {
            ChangeTime(late);
        } else if (roll <= 91) {
            TypeInto(messageBox_, kNames[static_cast<size_t>(Pick(0, 11))]);
            Event("type message");
            ClickAndCheck(message_, "send message");
        } else if (roll <= 96) {
            ClickAndCheck(rules_, "rules view");
        } else if (roll <= 97) {
            ClickAndCheck(full_, "full screen");
        } else if (!gameTimer_->isActive() && Seen(pause_)) {
            ClickAndCheck(pause_, "resume");
        }
    }

    // The move buttons the host can click now. Before the last events of the game the last team
    // still on its way keeps away from the finish, so that the game lasts.
    std::vector<QPushButton*> MoveButtons(bool late) {
        int onTheirWay = 0;
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            if (inGame_[slot] && !sentHome_[slot])
                ++onTheirWay;
        }
        std::vector<QPushButton*> moves;
        destinations_.clear();
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            for (int k = 0; k < 5; ++k) {
                QPushButton* button = buttons_[slot][static_cast<size_t>(k)];
                if (!Seen(button) || !button->isEnabled())
                    continue;
                const int32_t score = state_.Teams_Scores[slot];
                const int32_t to = k == 4 ? score - 1 : k == 3 ? score + 4 : score + k + 1;
                if (!late && onTheirWay <= 1 && to >= state_.PointsAmount)
                    continue;
                if (late && finishing_ == 3 && k == 4)
                    continue;
                moves.push_back(button);
                destinations_.push_back(to);
            }
        }
        return moves;
    }

    void ChangeTime(bool late) {
        if (!Seen(inc_))
            return;
        if (Chance(25)) {
            TypeSpinner(kSpinnerTexts[static_cast<size_t>(Pick(0, 7))]);
        } else {
            spinner_->setValue(Pick(0, 180));
            Event("spin minutes");
        }
        // Running out of time early would end the game before it has had its events.
        const bool add = late ? finishing_ != 2 && Chance(50) : state_.Time < 600 || Chance(60);
        ClickAndCheck(add ? inc_ : dec_, add ? "add time" : "take time");
        if (late && finishing_ == 2 && Seen(dec_) && spinner_->value() > 0) {
            // Run the clock down: take all but a little.
            spinner_->setValue(
                static_cast<int>(std::clamp<int64_t>((state_.Time - 1) / 60, 0, 180)));
            Event("spin minutes");
            if (spinner_->value() > 0)
                ClickAndCheck(dec_, "take time");
        }
    }

    // The finish has just happened: what the ranking is checked against later.
    void OnFinished() { finishScores_ = state_.Teams_Scores; }

    void CheckInvariants() {
        if (Failed())
            return;
        SCOPED_TRACE(std::string("after event ") + std::to_string(events_) + " (" + lastEvent_ +
                     ")");
        const bool started = !state_.Points.empty();
        const int32_t N = state_.PointsAmount;

        // Scores within 0..N; 0 and no motion for chosen not in the game.
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            const int32_t score = state_.Teams_Scores[slot];
            const TeamMoves& moves = state_.Moves[slot];
            if (started && inGame_[slot]) {
                ASSERT_GE(score, 1) << "slot " << t;
                ASSERT_LE(score, N) << "slot " << t;
            } else {
                ASSERT_EQ(score, 0) << "slot " << t;
                ASSERT_EQ(moves.ticksLeft, 0) << "slot " << t;
                ASSERT_EQ(moves.jump, 0) << "slot " << t;
                ASSERT_EQ(moves.leaderMark, 0) << "slot " << t;
            }
            // A resting token carries no jump and has its resting size.
            if (started && inGame_[slot] && moves.ticksLeft == 0) {
                ASSERT_EQ(moves.jump, 0) << "slot " << t;
                ASSERT_FLOAT_EQ(state_.Teams_Circles[slot].diameter, state_.EllipseRad)
                    << "slot " << t;
            }
        }

        // Occupants of every point equal the resting tokens on it.
        if (started) {
            for (int32_t p = 1; p <= N; ++p) {
                int resting = 0;
                for (int t = 0; t < kTeamSlots; ++t) {
                    const size_t slot = static_cast<size_t>(t);
                    if (state_.Teams_Scores[slot] == p && state_.Moves[slot].ticksLeft == 0)
                        ++resting;
                }
                ASSERT_EQ(state_.Points[static_cast<size_t>(p - 1)].occupants,
                          static_cast<float>(resting))
                    << "point " << p;
            }
        }

        // The host sees move buttons only of a resting team in a running game, and only for the
        // moves its point allows.
        for (int t = 0; t < kTeamSlots && started; ++t) {
            const size_t slot = static_cast<size_t>(t);
            const int32_t score = state_.Teams_Scores[slot];
            for (int k = 0; k < 5; ++k) {
                if (!Seen(buttons_[slot][static_cast<size_t>(k)]))
                    continue;
                ASSERT_TRUE(inGame_[slot]) << "button " << k << " of slot " << t;
                ASSERT_EQ(state_.Moves[slot].ticksLeft, 0)
                    << "button " << k << " of a moving team " << t;
                ASSERT_TRUE(gameTimer_->isActive())
                    << "button " << k << " of slot " << t << " with the clock off";
                ASSERT_LT(score, N) << "button " << k << " of slot " << t << " on the last point";
                if (k < 4) {
                    ASSERT_TRUE(state_.PossibleMoves[static_cast<size_t>(score - 1)]
                                                    [static_cast<size_t>(k)])
                        << "button " << k << " of slot " << t << " on point " << score;
                } else {
                    ASSERT_GT(score, 1) << "back button of slot " << t << " on point 1";
                }
            }
        }

        // Team_Place never falls; each team stands in one entry, and a place once given stays.
        ASSERT_GE(state_.Team_Place, lastTeamPlace_);
        lastTeamPlace_ = state_.Team_Place;
        std::array<int, kTeamSlots> entries{};
        for (const TeamPlace& entry : state_.Teams_Places) {
            ASSERT_GE(entry.team, 0);
            ASSERT_LT(entry.team, kTeamSlots);
            ++entries[static_cast<size_t>(entry.team)];
        }
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            ASSERT_EQ(entries[slot], 1) << "entries of team " << t;
            const int32_t place = state_.PlaceOf(t);
            if (!inGame_[slot]) {
                ASSERT_EQ(place, kNoPlace) << "slot " << t << " not in the game";
            }
            if (places_[slot] != kNoPlace) {
                ASSERT_EQ(place, places_[slot]) << "team " << t << " placed twice";
            }
            if (place != kNoPlace && places_[slot] == kNoPlace) {
                places_[slot] = place;
                ASSERT_LT(place, state_.Team_Place) << "team " << t;
                if (!Finished())
                    arrived_[slot] = true;
            }
            ASSERT_LE(results_[slot]->text().count(kPlaceSuffix), 1)
                << "result label of team " << t;
        }

        // The clock shows the time left while the game runs.
        if (started && !Finished()) {
            ASSERT_EQ(timeLabel_->text(),
                      state_.Time > 0 ? ClockText(state_.Time) : QStringLiteral("0:00"));
        }
    }

    void CheckResults() {
        SCOPED_TRACE("results");
        ASSERT_TRUE(Finished());
        std::vector<std::pair<int, int>> column;  // (row, team)
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t slot = static_cast<size_t>(t);
            const int32_t place = state_.PlaceOf(t);
            if (!inGame_[slot]) {
                EXPECT_EQ(place, kNoPlace) << "slot " << t;
                EXPECT_TRUE(results_[slot]->isHidden()) << "slot " << t;
                continue;
            }
            EXPECT_NE(place, kNoPlace) << "team " << t << " without a place";
            EXPECT_FALSE(results_[slot]->isHidden()) << "team " << t;
            EXPECT_TRUE(results_[slot]->text().endsWith(QStringLiteral("\n%1 место").arg(place)))
                << "team " << t << ": " << results_[slot]->text().toStdString();
            column.emplace_back(board_->RowOf(results_[slot]), t);
        }
        std::sort(column.begin(), column.end());
        for (size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(column[i].first, static_cast<int>(i) + 1)
                << "row of team " << column[i].second;
            if (i > 0) {
                EXPECT_LE(state_.PlaceOf(column[i - 1].second), state_.PlaceOf(column[i].second))
                    << "team " << column[i - 1].second << " listed above team " << column[i].second;
            }
        }
        // Teams ranked at the finish stand by their positions then, below those that arrived.
        for (int a = 0; a < kTeamSlots; ++a) {
            for (int b = 0; b < kTeamSlots; ++b) {
                const size_t sa = static_cast<size_t>(a);
                const size_t sb = static_cast<size_t>(b);
                if (!inGame_[sa] || !inGame_[sb] || a == b)
                    continue;
                if (arrived_[sa] && !arrived_[sb]) {
                    EXPECT_LT(state_.PlaceOf(a), state_.PlaceOf(b))
                        << a << " arrived, " << b << " ranked";
                }
                if (arrived_[sa] || arrived_[sb])
                    continue;
                if (finishScores_[sa] > finishScores_[sb]) {
                    EXPECT_LT(state_.PlaceOf(a), state_.PlaceOf(b))
                        << "team " << a << " ahead of " << b;
                } else if (finishScores_[sa] == finishScores_[sb]) {
                    EXPECT_EQ(state_.PlaceOf(a), state_.PlaceOf(b)) << "teams " << a << ", " << b;
                }
            }
        }
    }

    GameState& state_;
    BoardWindow& window_;
    Game& model_;
    std::mt19937 rng_;
    int64_t events_ = 0;
    int64_t target_ = kMinEvents;
    int finishing_ = 0;  // how the game ends: 1 the button, 2 the clock, 3 every team arrives
    const char* lastEvent_ = "";
    int32_t lastTeamPlace_ = 1;
    std::array<bool, kTeamSlots> inGame_{};
    std::array<bool, kTeamSlots> arrived_{};
    std::array<bool, kTeamSlots> sentHome_{};  // given a move that reaches the last point
    std::vector<int32_t> destinations_;        // of the buttons MoveButtons returned
    std::array<int32_t, kTeamSlots> places_ = {kNoPlace, kNoPlace, kNoPlace, kNoPlace, kNoPlace,
                                               kNoPlace, kNoPlace, kNoPlace, kNoPlace, kNoPlace};
    std::array<int32_t, kTeamSlots> finishScores_{};

    TableLayout* board_ = nullptr;
    QTimer* gameTimer_ = nullptr;
    QTimer* teamTimer_ = nullptr;
    QPushButton *game_, *pause_, *inc_, *dec_, *rules_, *full_, *next_, *prev_, *message_;
    QLineEdit* messageBox_ = nullptr;
    QSpinBox* spinner_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    std::array<std::array<QPushButton*, 5>, kTeamSlots> buttons_{};
    std::array<QLineEdit*, kTeamSlots> nameBoxes_{};
    std::array<BorderLabel*, kTeamSlots> results_{};
};

class RandomGames : public MainFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {}  // the program is built per game

    GameFigures PlayOne(uint32_t seed) {
        Build();
        RandomGame game(state, *board, *this->game, seed);
        GameFigures figures = game.Play();
        if (HasFailure()) {
            std::printf(
                "failing seed %u: PELUNDA_SEED=%u reliability_tests "
                "--gtest_filter='RandomGames*'\n",
                seed, seed);
        }
        return figures;
    }
};

// Whatever a host clicks, types and waits for, the game state keeps its invariants after every
// event and the game ends with every team placed and listed in place order.
TEST_P(RandomGames, KeepInvariantsToTheResults) {
    const int shard = GetParam();
    std::vector<uint32_t> seeds;
    if (const std::optional<int64_t> seed = EnvNumber("PELUNDA_SEED")) {
        if (shard != 0)
            GTEST_SKIP() << "replaying one seed in shard 0";
        seeds.push_back(static_cast<uint32_t>(*seed));
    } else {
        const int games = static_cast<int>(EnvNumber("PELUNDA_GAMES").value_or(kDefaultGames));
        for (int g = shard; g < games; g += kShards)
            seeds.push_back(static_cast<uint32_t>(g + 1));
    }
    int64_t events = 0;
    double seconds = 0.0;
    double slowest = 0.0;
    for (uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameFigures figures = PlayOne(seed);
        events += figures.events;
        seconds += figures.seconds;
        slowest = std::max(slowest, figures.seconds);
        if (HasFailure())
            break;
    }
    std::printf("shard %d: %zu games, %lld events, %.2f s, slowest game %.3f s\n", shard,
                seeds.size(), static_cast<long long>(events), seconds, slowest);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomGames, ::testing::Range(0, kShards));

}  // namespace
}  // namespace pelunda::testing
