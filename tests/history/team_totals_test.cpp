// Totals across games for a competition over several lessons: per name as typed, wins first,
// then the points reached, then the better average place.

#include <gtest/gtest.h>

#include "history/team_totals.h"

namespace pelunda {
namespace {

// Builds a game from name, place and points triples. Names pass through fromUtf8 because the
// literals are Cyrillic.
GameResult Game(std::initializer_list<std::tuple<const char*, int, int>> teams) {
    GameResult game;
    for (const auto& [name, place, point] : teams) {
        TeamResult team;
        team.name = QString::fromUtf8(name);
        team.place = place;
        team.finalPoint = point;
        game.teams.push_back(team);
    }
    return game;
}

TEST(TeamTotalsTest, AddsUpPerNameAndOrdersByWinsThenPointsThenPlaces) {
    const GameResult first = Game({{"Совы", 1, 21}, {"Лисы", 2, 15}, {"Ежи", 3, 9}});
    const GameResult second = Game({{"Лисы", 1, 21}, {"Совы", 2, 18}, {"ежи", 3, 4}});
    // Two teams share first place here, and both are expected to count it as a win.
    const GameResult third = Game({{"Ежи", 1, 21}, {"Лисы", 1, 21}, {"Совы", 2, 2}});
    const std::vector<TeamTotal> totals = TotalsByName({&first, &second, &third});
    // Name, games, wins, points, sum of places. For "Лисы": places 2 + 1 + 1 = 4, points 15 + 21 +
    // 21 = 57. "ежи" keeps its own row because case matters.
    const std::vector<TeamTotal> expected = {
        {QStringLiteral("Лисы"), 3, 2, 57, 4},
        {QStringLiteral("Совы"), 3, 1, 41, 5},
        {QStringLiteral("Ежи"), 2, 1, 30, 4},
        {QStringLiteral("ежи"), 1, 0, 4, 3},
    };
    EXPECT_EQ(totals, expected);
}

TEST(TeamTotalsTest, EqualWinsAndPointsGoByAveragePlaceThenName) {
    // All four reach 10 points without a win. "В" and "Г" have a place sum of 4, above the 3 of
    // "А", yet rank ahead of it because their average is 2.
    const GameResult a = Game({{"Б", 2, 10}, {"А", 3, 10}});
    const GameResult b = Game({{"В", 2, 5}, {"Г", 2, 5}});
    const GameResult c = Game({{"В", 2, 5}, {"Г", 2, 5}});
    const std::vector<TeamTotal> totals = TotalsByName({&a, &b, &c});
    // Stops the test here on a wrong size, since the indexing below would run past the end.
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0].name, QStringLiteral("Б"));  // 10 points, place 2
    EXPECT_EQ(totals[1].name, QStringLiteral("В"));  // 10 points, average place 2, name
    EXPECT_EQ(totals[2].name, QStringLiteral("Г"));
    EXPECT_EQ(totals[3].name, QStringLiteral("А"));  // 10 points, place 3
    EXPECT_TRUE(TotalsByName({}).empty());
}

}  // namespace
}  // namespace pelunda
