// The import's finish reaches the chart runs through the program's season generators.
#include "transfer/lahman/import/SeasonGenerators.h"
#include "charts/ChartSeason.h"

#include <gtest/gtest.h>

// Runs the standard generators on small hand-made seasons to pin down how a failure travels. A run
// that cannot make or store its charts throws, while a single player with a bad line only adds an
// entry to the returned problems. The season without leagues must also show no message, so the
// exception is the caller's one sign of trouble.
TEST(SeasonGenerators, ChartRunsReportTheirNotesAndRaiseWhenTheyMadeNoCharts)
{
    auto generators = standardSeasonGenerators();
    // A run that makes no chart fails its step: the season's players would have blank charts.
    ChartSeason noLeagues;
    GenerationContext context{noLeagues.season(), noLeagues.common(), noLeagues.dice, QString(), {}};
    try {
        generators->generateBatterCells(context);
        ADD_FAILURE() << "no leagues, no charts: the step fails";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Batter Cells Not Generated - there are no Leagues. Please Contact Tarquel.");
    }
    EXPECT_THROW(generators->generatePlayerRatings(context), std::exception);
    EXPECT_TRUE(noLeagues.messages.shown.empty());

    ChartSeason season;
    season.addLeague(1, "AL", season.eraId("1985 AL"));
    season.addPitcher("BAL", "Broken Line", "broken01", 1);
    // SO is null rather than 0: the missing count costs this pitcher his chart, yet the run
    // returns normally.
    season.addPitching("broken01", "BAL", {{"G", 10}, {"IPOuts", 90}, {"SO", Value()}});
    GenerationContext seasonContext{season.season(), season.common(), season.dice, QString(), {}};
    EXPECT_EQ(generators->generatePitcherCells(seasonContext).problems,
        QStringList{"Broken Line (BAL): no chart (no value in SO)"});

    season.addBatter("BOS", "Refused", "refused01", 1);
    season.addBatting("refused01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    // The trigger aborts any UPDATE of ZOLTBatters, so the batter can be read but his chart cannot
    // be stored.
    season.season().execute("CREATE TRIGGER refuse BEFORE UPDATE ON ZOLTBatters BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(generators->generateBatterCells(seasonContext), std::exception);
}
