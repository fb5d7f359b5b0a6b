// The qualifying minimums: the average team games and the rule of each place.
#include "reports/leaders/LeaderMinimums.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

// Some rows sit on an exact half, where rounding to even differs from rounding up, and others sit
// at an average of 0, where the floors take over.
TEST(LeaderMinimums, EachPlaceRoundsHalvesToEvenWithItsOwnFloor)
{
    struct Case {
        double average;
        Source source;
        Place place;
        int plateAppearances;
        int outs;
        int decisions;
    };
    // The outs come from the average after it is rounded: 2.5 goes to 2 and asks for 6 outs, 3.5
    // goes to 4 and asks for 12, and 151.875 goes to 152 and asks for 456. Outs never fall below 3
    // here, nor decisions below 1.
    const Case cases[] = {
        {162, Source::Season, Place::Window, 502, 486, 20}, {151.875, Source::Season, Place::Window, 471, 456, 19},
        {5, Source::Tournament, Place::Window, 12, 15, 1}, // 12.5 goes to the even 12
        {7, Source::Tournament, Place::Window, 18, 21, 1}, // 17.5 goes to 18
        {2.5, Source::Season, Place::Window, 8, 6, 1}, {3.5, Source::Season, Place::Guest, 11, 12, 1},
        {0, Source::Season, Place::Window, 0, 3, 1}, {0, Source::Season, Place::Export, 3, 3, 1},
        {0.5, Source::Season, Place::WebSite, 2, 3, 1}, // only a 0 becomes 3
        {5, Source::Tournament, Place::Export, 15, 15, 1}, // the export ignores the tournament's factor
    };
    for (const Case& c : cases) {
        const LeaderMinimums minimums = leaderMinimums(c.average, c.source, c.place);
        EXPECT_EQ(minimums.plateAppearances, c.plateAppearances) << c.average;
        EXPECT_EQ(minimums.outs, c.outs) << c.average;
        EXPECT_EQ(minimums.decisions, c.decisions) << c.average;
    }
}

TEST(LeaderMinimums, AverageCountsEveryTeamRowOfTheSource)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason(QStringLiteral("Leaders"), true));
    SeasonBuilder season(*db);
    // A season without teams must give 0 and not divide by the number of teams.
    EXPECT_EQ(averageTeamGames(*db, Source::Season), 0.0);

    season.addTeam("AAA", "Alpha Aces", {{"lgIdx", 1}, {"W", 10}, {"L", 6}});
    season.addTeam("BBB", "Beta Bears", {{"lgIdx", 2}, {"W", 5}, {"L", 10}});
    season.addTeam("CCC", "Gamma Cats", {{"lgIdx", 2}, {"W", Value()}, {"L", Value()}});
    // The nulls of CCC add no games, but the club still counts as a team: 16 + 15 + 0 games over 3
    // teams.
    EXPECT_DOUBLE_EQ(averageTeamGames(*db, Source::Season), 31.0 / 3);

    season.makeTournament({"AAA"});
    season.update("TourneyTeams", "teamID", "AAA", {{"W", 2}, {"L", 1}});
    // Only AAA is in the tournament, so its 2 + 1 games are the whole average.
    EXPECT_DOUBLE_EQ(averageTeamGames(*db, Source::Tournament), 3.0);
}
