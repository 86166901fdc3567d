// The sort of the place list and the order of the results column.

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ranking.h"

namespace pelunda {
namespace {

using Places = std::array<TeamPlace, kTeamSlots>;

// Entries (team, place) for the first teams; the rest (t, 11).
Places ListOf(std::vector<TeamPlace> head) {
    Places places{};
    for (int t = 0; t < kTeamSlots; ++t)
        places[static_cast<std::size_t>(t)] = {t, kNoPlace};
    for (std::size_t i = 0; i < head.size(); ++i)
        places[i] = head[i];
    return places;
}

std::vector<std::pair<int, int>> Pairs(const Places& places) {
    std::vector<std::pair<int, int>> pairs;
    for (const TeamPlace& entry : places)
        pairs.emplace_back(entry.team, entry.place);
    return pairs;
}

// The exchange sort: entries i < j swap whole when place(i) > place(j), ties never; this fixes
// the order of tied teams, which a stable sort would not give.
TEST(RankingTest, SortPlacesExactly) {
    struct Case {
        const char* what;
        Places before;
        Places after;
    };
    const Case cases[] = {
        {"ties of the worked example", ListOf({{0, 2}, {1, 1}, {2, 2}, {3, 1}}),
         ListOf({{1, 1}, {3, 1}, {2, 2}, {0, 2}})},
        {"places from the end of a game", ListOf({{0, 2}, {1, 3}, {2, 1}, {3, 2}}),
         ListOf({{2, 1}, {0, 2}, {3, 2}, {1, 3}})},
        {"nobody placed", ListOf({}), ListOf({})},
        {"already in order", ListOf({{0, 1}, {1, 2}, {2, 2}, {3, 3}}),
         ListOf({{0, 1}, {1, 2}, {2, 2}, {3, 3}})},
        {"a place behind unplaced entries",
         Places{{{0, 11},
                 {1, 11},
                 {2, 11},
                 {3, 11},
                 {4, 11},
                 {5, 11},
                 {6, 11},
                 {7, 11},
                 {8, 11},
                 {9, 1}}},
         Places{{{9, 1},
                 {1, 11},
                 {2, 11},
                 {3, 11},
                 {4, 11},
                 {5, 11},
                 {6, 11},
                 {7, 11},
                 {8, 11},
                 {0, 11}}}},
        {"ten places, reversed",
         Places{{{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}, {8, 2}, {9, 1}}},
         Places{{{9, 1}, {8, 2}, {7, 3}, {6, 4}, {5, 5}, {4, 6}, {3, 7}, {2, 8}, {1, 9}, {0, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Places places = c.before;
        SortPlaces(places);
        EXPECT_EQ(Pairs(places), Pairs(c.after));
    }
}

// The final ranking: teams on the last point without a place share the next place, then each
// lower point with teams on it takes the next place; the teams come back in the order placed.
TEST(RankingTest, FinalRankingPlacesTheRestPointByPoint) {
    using Scores = std::array<int32_t, kTeamSlots>;
    struct Case {
        const char* what;
        Scores scores;
        std::vector<TeamPlace> placedBefore;  // places handed out during the game
        int32_t nextPlace;                    // Team_Place at the finish
        std::vector<int> placed;              // the teams placed now, in order
        std::vector<int32_t> places;          // the place of each slot afterwards
        int32_t nextPlaceAfter;
    };
    const Case cases[] = {
        {"nobody in the game", {}, {}, 1, {}, {11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 1},
        {"three teams on three points",
         {3, 5, 1},
         {},
         1,
         {1, 0, 2},
         {2, 1, 3, 11, 11, 11, 11, 11, 11, 11},
         4},
        {"ties share a place, empty points take none",
         {2, 4, 2, 0, 4, 1},
         {},
         1,
         {1, 4, 0, 2, 5},
         {2, 1, 2, 11, 1, 3, 11, 11, 11, 11},
         4},
        {"finishers keep their places, the latecomer on the last point shares the next",
         {10, 10, 10, 7},
         {{0, 1}, {2, 2}},
         3,
         {1, 3},
         {1, 3, 2, 4, 11, 11, 11, 11, 11, 11},
         5},
        {"everyone finished already",
         {10, 10},
         {{1, 1}, {0, 2}},
         3,
         {},
         {2, 1, 11, 11, 11, 11, 11, 11, 11, 11},
         3},
        {"all ten slots on point 1",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {},
         1,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.PointsAmount = 10;
        state.Teams_Scores = c.scores;
        state.Teams_Places = ListOf({});
        for (const TeamPlace& entry : c.placedBefore)
            state.PlaceEntryOf(entry.team).place = entry.place;
        state.Team_Place = c.nextPlace;
        EXPECT_EQ(RankRemainingTeams(state), c.placed);
        std::vector<int32_t> places;
        for (int t = 0; t < kTeamSlots; ++t)
            places.push_back(state.PlaceOf(t));
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(state.Team_Place, c.nextPlaceAfter);
    }
}

// The results column: the sorted entries from the top up to the first place 11.
TEST(RankingTest, ResultsStopAtTheFirstUnplacedEntry) {
    EXPECT_EQ(ResultsOrder(ListOf({{1, 1}, {3, 1}, {2, 2}, {0, 2}})),
              (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(ResultsOrder(ListOf({})), std::vector<int>{});
    // An entry with a place after an unplaced one is not listed.
    EXPECT_EQ(ResultsOrder(ListOf({{0, 1}, {1, 11}, {2, 2}})), std::vector<int>{0});
    const Places all{
        {{9, 1}, {8, 2}, {7, 3}, {6, 4}, {5, 5}, {4, 6}, {3, 7}, {2, 8}, {1, 9}, {0, 10}}};
    EXPECT_EQ(ResultsOrder(all), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

}  // namespace
}  // namespace pelunda
