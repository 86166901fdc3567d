// Places: every team in the game ends with exactly one place and is listed in the results.

#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace pelunda::testing {
namespace {

// Board 3, point 1 to 16: "3", the shortcut "4", "2", "3", "3".
const std::initializer_list<int> kToFinish = {2, 3, 1, 2, 2};
// Point 1 to 13 and point 1 to 9 on the same board.
const std::initializer_list<int> kToThirteen = {2, 3, 1, 2};
const std::initializer_list<int> kToNine = {2, 3, 0};

class PlacesTest : public RaceFixture {
  protected:
    // Exactly one place text, and the expected one, on both labels of the slot.
    void ExpectPlaceText(int slot, int place) {
        const QString expected = QStringLiteral("Команда %1\n%2 место").arg(slot).arg(place);
        EXPECT_EQ(ResultText(slot), expected) << "slot " << slot;
        EXPECT_EQ(NameText(slot), expected) << "slot " << slot;
    }
    void EndGame() {
        ASSERT_EQ(Button("Game_Btn")->text(), QStringLiteral("Закончить игру"));
        Click(Button("Game_Btn"));
    }
};

// Every team that comes to rest on the finish gets the next place at once, however many teams
// finish; the rest are ranked after them, and all are listed.
TEST_F(PlacesTest, EveryFinisherGetsAPlaceOnArrival) {
    struct Case {
        const char* what;
        std::initializer_list<int> teams;
        std::vector<int> finishers;  // in the order they finish
        int behind;                  // a team walked to point 9 instead, or -1
        std::vector<int> results;    // slots, top to bottom
    };
    const Case cases[] = {
        {"both teams of two finish", {0, 1}, {1, 0}, -1, {1, 0}},
        {"two of three finish", {0, 1, 2}, {0, 2}, 1, {0, 2, 1}},
        {"all three finish", {3, 6, 8}, {8, 3, 6}, -1, {8, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        StartRace(3, c.teams);
        if (c.behind >= 0)
            Walk(c.behind, kToNine);
        int place = 0;
        for (int slot : c.finishers) {
            Walk(slot, kToFinish);
            ASSERT_EQ(Score(slot), 16);
            ++place;
            EXPECT_EQ(PlaceOf(slot), place);
            EXPECT_EQ(state.Team_Place, place + 1);
            EXPECT_EQ(Notice(), QStringLiteral("Команда «Команда %1» финишировала!").arg(slot));
            ExpectPlaceText(slot, place);
            EXPECT_EQ(Offered(slot), QString());
        }
        EndGame();
        for (std::size_t row = 0; row < c.results.size(); ++row) {
            const int slot = c.results[row];
            EXPECT_EQ(PlaceOf(slot), static_cast<int>(row) + 1);
            EXPECT_EQ(ResultRow(slot), static_cast<int>(row) + 1) << "slot " << slot;
            ExpectPlaceText(slot, static_cast<int>(row) + 1);
        }
        EXPECT_EQ(state.Team_Place, static_cast<int>(c.results.size()) + 1);
    }
}

// The final ranking starts at the finish: teams there without a place (on their last step at
// the end, or come to rest during a pause) share the next place, and an arrival afterwards
// gives no second one.
TEST_F(PlacesTest, FinishReachedWithoutAPlaceIsRankedFirst) {
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "one arrived during a pause" : "both on their last step");
        Build();
        StartRace(3, {0, 1, 2, 3});
        Walk(0, kToFinish);
        Walk(1, kToThirteen);
        Walk(2, kToThirteen);
        Play(2, 1);
        Walk(3, kToNine);
        ASSERT_EQ(Score(2), 15);
        ASSERT_EQ(PlaceOf(0), 1);

        Press(1, 2);  // 13 -> 16, the last step from tick 61
        Ticks(40);
        Press(2, 0);  // 15 -> 16, arriving at tick 71
        Ticks(21);
        ASSERT_EQ(Score(1), 16);
        ASSERT_EQ(Score(2), 16);
        if (pause) {
            Click(Button("PauseGame_Btn"));
            Ticks(10);
            ASSERT_EQ(state.Moves[2].ticksLeft, 0);
            EXPECT_EQ(PlaceOf(2), kNoPlace);
        }
        ASSERT_NE(state.Moves[1].ticksLeft, 0);
        EndGame();
        EXPECT_EQ(PlaceOf(1), 2);
        EXPECT_EQ(PlaceOf(2), 2);
        EXPECT_EQ(PlaceOf(3), 3);
        EXPECT_EQ(state.Team_Place, 4);

        RunAnimation();
        EXPECT_EQ(state.Moves[1].ticksLeft, 0);
        const std::map<int, int> places = {{0, 1}, {1, 2}, {2, 2}, {3, 3}};
        for (const auto& [slot, place] : places) {
            EXPECT_EQ(PlaceOf(slot), place);
            ExpectPlaceText(slot, place);
            EXPECT_EQ(ResultRow(slot), slot + 1);
        }
        EXPECT_EQ(state.Team_Place, 4);
    }
}

// A token on its last step when the game resumes is on the finish already: the resume gives its
// team the place, and the arrival none more.
TEST_F(PlacesTest, ResumeDuringTheLastStepGivesThePlace) {
    StartRace(3, {0, 1});
    Walk(0, kToThirteen);
    Press(0, 2);  // 13 -> 16, the last step from tick 61
    Ticks(65);
    Click(Button("PauseGame_Btn"));
    EXPECT_EQ(PlaceOf(0), kNoPlace);
    Click(Button("PauseGame_Btn"));
    ASSERT_NE(state.Moves[0].ticksLeft, 0);
    EXPECT_EQ(PlaceOf(0), 1);
    EXPECT_EQ(state.Team_Place, 2);
    RunAnimation();
    EXPECT_EQ(PlaceOf(0), 1);
    EXPECT_EQ(state.Team_Place, 2);
    ExpectPlaceText(0, 1);
}

}  // namespace
}  // namespace pelunda::testing
