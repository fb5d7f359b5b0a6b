// The league statistics built from a two-league season with known figures: the passes and their
// orders, totals that are sums with rates recomputed from them, values the table does not hold,
// and the tournament's table.
#include "reports/leaguestats/LeagueStatsModel.h"

#include "platform/db/DbError.h"
#include "reports/kit/ReportFormat.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the teams, so comparing the names also checks how a pass is sorted.
QStringList namesOf(const std::vector<LeagueTeam>& teams)
{
    QStringList names;
    for (const LeagueTeam& team : teams)
        names << team.fullName;
    return names;
}

// Each test gets the same season afresh and may change it. The clubs are chosen so that each pass
// has a known order and the totals have known sums, which the tests below work out by hand.
class LeagueStatsBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("1985 Season", true));
        builder = std::make_unique<SeasonBuilder>(*db);
        builder->addLeague(1, "American League", "AL");
        builder->addLeague(2, "National League", "NL");
        // Two AL clubs whose averages (.300 and .250) would average to .275; their sums give .278.
        builder->addTeam("BOS", "Boston",
            {{"lgIdx", 1}, {"W", 10}, {"L", 5}, {"AB", 500}, {"H", 150}, {"2B", 30}, {"3B", 5}, {"HR", 20}, {"BB", 50},
                {"HBP", 5}, {"SF", 10}, {"RF", 80}, {"Avg", 0.3}, {"ERA", 4.5}, {"FieldingPct", 0.9884},
                {"IPOuts", 400}, {"ER", 50}, {"oppH", 120}, {"OppBB", 40}, {"Games", 30}, {"RA", 70}, {"PutOuts", 1200},
                {"Assists", 500}, {"Errors", 20}});
        builder->addTeam("NYA", "New York",
            {{"lgIdx", 1}, {"W", 5}, {"L", 10}, {"AB", 400}, {"H", 100}, {"2B", 20}, {"HR", 10}, {"BB", 40}, {"RF", 60},
                {"Avg", 0.25}, {"ERA", 3.9}, {"FieldingPct", 0.9767}, {"IPOuts", 402}, {"ER", 60}, {"oppH", 130},
                {"OppBB", 50}, {"Games", 25}, {"RA", 70}, {"PutOuts", 1203}, {"Assists", 480}, {"Errors", 40}});
        // Two NL clubs tied on every key keep their stored order; a club of no league is only in
        // the pass of every team.
        builder->addTeam("LAN", "Los Angeles", {{"lgIdx", 2}, {"W", 3}, {"L", 3}, {"RF", 20}, {"RA", 25}});
        // Runs scored and allowed differ between these two clubs in opposite ways, so an order
        // that used either one would show up in the passes.
        builder->addTeam("SFN", "San Francisco", {{"lgIdx", 2}, {"W", 3}, {"L", 3}, {"RF", 25}, {"RA", 20}});
        // League 3 is never added, so no league pass takes this club.
        builder->addTeam("XXX", "Nowhere", {{"lgIdx", 3}, {"W", 1}, {"RF", 5}, {"Avg", 0.26}, {"ERA", 9.0}});
    }

    // The fields are destroyed in reverse order: the builder goes before the database it was
    // given, and the database before its folder.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
};

TEST_F(LeagueStatsBuild, PassesPerLeagueThenEveryTeamEachInItsTablesOrder)
{
    const LeagueStatsModel model = buildLeagueStats(*db, Source::Season, "1985 Season");
    ASSERT_EQ(model.passes.size(), 3u);
    EXPECT_EQ(model.passes[0].label, "AL");
    EXPECT_EQ(model.passes[1].label, "NL");
    EXPECT_EQ(model.passes[2].label, "1985 Season");
    // An lgIdx of 0 marks the pass that takes every team, and its label is the season's name.
    EXPECT_EQ(model.passes[2].lgIdx, 0);
    EXPECT_EQ(namesOf(model.passes[0].batting), QStringList({"Boston", "New York"}));
    EXPECT_EQ(namesOf(model.passes[0].pitching), QStringList({"New York", "Boston"}));
    EXPECT_EQ(namesOf(model.passes[0].fielding), QStringList({"Boston", "New York"}));
    EXPECT_EQ(namesOf(model.passes[1].batting), QStringList({"Los Angeles", "San Francisco"}));
    EXPECT_EQ(namesOf(model.passes[1].pitching), QStringList({"Los Angeles", "San Francisco"}));
    // Batting runs from the highest average down: .300, .260, .250, then the two clubs for which
    // none was given.
    EXPECT_EQ(namesOf(model.allTeams().batting),
        QStringList({"Boston", "Nowhere", "New York", "Los Angeles", "San Francisco"}));
    // Pitching runs from the lowest ERA up, so the two clubs without an ERA come first, ahead of
    // 3.9, 4.5 and 9.0.
    EXPECT_EQ(namesOf(model.allTeams().pitching),
        QStringList({"Los Angeles", "San Francisco", "New York", "Boston", "Nowhere"}));

    // Without league passes (the export opened from the tournament window) only every team.
    const LeagueStatsModel one = buildLeagueStats(*db, Source::Season, "1985 Season", {false});
    ASSERT_EQ(one.passes.size(), 1u);
    EXPECT_EQ(one.passes[0].batting.size(), 5u);
}

TEST_F(LeagueStatsBuild, TotalsAreSumsAndTheirRatesComeFromTheSums)
{
    const LeagueStatsModel model = buildLeagueStats(*db, Source::Season, "1985 Season");
    const LeagueTeam& al = model.passes[0].totals;
    EXPECT_EQ(al.AB, 900);
    EXPECT_EQ(al.H, 250);
    EXPECT_EQ(al.RF, 140);
    EXPECT_EQ(al.IPOuts, 802);
    EXPECT_EQ(al.Games, 55);
    // Decisions are wins and losses together: 10 + 5 for Boston and 5 + 10 for New York.
    EXPECT_EQ(al.decisions(), 30);
    EXPECT_EQ(maskedText(al.Avg, Mask::Rate), ".278");
    // 250 hits, 90 walks and 5 hit batters give 345 / 995 = .3467. With the 10 sacrifice flies in
    // the divisor it would be .343.
    EXPECT_EQ(maskedText(al.OBP, Mask::Rate), ".347"); // sacrifice flies left out
    // 250 hits, plus 50 for doubles, 10 for triples and 90 for home runs, are 400 total bases over
    // 900 at-bats.
    EXPECT_EQ(maskedText(al.SLG, Mask::Rate), ".444");
    EXPECT_EQ(maskedText(al.OPS, Mask::Rate), ".791");
    // The 345 times on base times the 400 total bases, divided by 995, give 138.69.
    EXPECT_EQ(maskedText(al.RC, Mask::OneDecimal), "138.7");
    EXPECT_EQ(maskedText(al.Pct, Mask::Rate), ".500");
    EXPECT_EQ(maskedText(al.ERA, Mask::TwoDecimals), "3.70"); // over 267.333 innings
    EXPECT_EQ(maskedText(al.WHIP, Mask::TwoDecimals), "1.27");
    // 2403 putouts and 980 assists are 3383 chances handled, out of 3443 with the 60 errors.
    EXPECT_EQ(maskedText(al.FieldingPct, Mask::Rate), ".983");

    // Every team's pass is the sum of the league passes and the club of no league.
    const LeagueTeam& all = model.allTeams().totals;
    EXPECT_EQ(all.RF, 140 + 45 + 5);
    EXPECT_EQ(all.RA, 140 + 45);
    EXPECT_EQ(all.W, model.passes[0].totals.W + model.passes[1].totals.W + 1);
    // The 12 are the National League's wins and losses, and the 1 is the single win of the club
    // without a league.
    EXPECT_EQ(all.decisions(), 30 + 12 + 1);
}

TEST(LeagueTotals, RatesGuardTheirDivisors)
{
    // With no teams at all each divisor is 0, and each rate must read 0 and not become an
    // undefined number.
    const LeagueTeam none = leagueTotals({});
    EXPECT_EQ(none.fullName, "Totals");
    for (double rate :
        {none.Avg, none.OBP, none.SLG, none.OPS, none.RC, none.Pct, none.ERA, none.WHIP, none.FieldingPct})
        EXPECT_EQ(rate, 0.0);

    LeagueTeam walks;
    walks.BB = 3;
    walks.HBP = 1;
    walks.ER = 4; // earned runs without an out
    walks.Errors = 2; // errors without a chance handled
    const LeagueTeam onlyWalks = leagueTotals({walks});
    EXPECT_EQ(onlyWalks.Avg, 0.0);
    EXPECT_EQ(maskedText(onlyWalks.OBP, Mask::Rate), "1.000");
    // With no at-bats the slugging part is 0, so OPS is the on-base figure alone.
    EXPECT_EQ(onlyWalks.OPS, onlyWalks.OBP);
    EXPECT_EQ(onlyWalks.RC, 0.0);
    EXPECT_EQ(onlyWalks.ERA, 0.0);
    EXPECT_EQ(onlyWalks.FieldingPct, 0.0);

    struct Case {
        int outs;
        int er;
        int hitsAndWalks;
        const char* era;
        const char* whip;
    };
    // Innings are rounded to three decimals before they divide. One out counts as .333, so 9 /
    // .333 gives 27.03 and not 27.00; two outs count as .667 and give 13.49; four count as 1.333
    // and turn 900 into 675.17.
    for (const Case& c : {Case{1, 1, 1, "27.03", "3.00"}, Case{2, 1, 0, "13.49", "0.00"}, Case{3, 1, 0, "9.00", "0.00"},
             Case{4, 100, 0, "675.17", "0.00"}}) {
        LeagueTeam pitching;
        pitching.IPOuts = c.outs;
        pitching.ER = c.er;
        // WHIP adds hits and walks, so the whole sum can be given as hits.
        pitching.oppH = c.hitsAndWalks;
        const LeagueTeam totals = leagueTotals({pitching});
        EXPECT_EQ(maskedText(totals.ERA, Mask::TwoDecimals), c.era) << c.outs;
        EXPECT_EQ(maskedText(totals.WHIP, Mask::TwoDecimals), c.whip) << c.outs;
    }
}

TEST_F(LeagueStatsBuild, ValuesTheTableDoesNotHoldReadZero)
{
    builder->update("ZOLTTeams", "teamID", "BOS",
        {{"PitcherAutoOuts", Value()}, {"GreatDefensivePlays", Value()}, {"FieldingPct", Value()},
            {"PutOuts", Value()}});
    const LeagueStatsModel model = buildLeagueStats(*db, Source::Season, "S");
    // Boston is second in its league's pitching order, behind the lower ERA of New York. The name
    // is asserted first, so that the zeros below are not read from another club.
    const LeagueTeam& boston = model.passes[0].pitching[1];
    ASSERT_EQ(boston.fullName, "Boston");
    EXPECT_EQ(boston.PitcherAutoOuts, 0);
    EXPECT_EQ(boston.GreatDefensivePlays, 0);
    EXPECT_EQ(boston.PutOuts, 0);
    EXPECT_EQ(boston.FieldingPct, 0.0);
}

TEST_F(LeagueStatsBuild, AWordInACountOrARateNamesItsField)
{
    // One field is a count and the other a rate, so both ways of reading a number are tried.
    for (const char* field : {"W", "ERA"}) {
        builder->update("ZOLTTeams", "teamID", "BOS", {{field, "xyz"}});
        try {
            buildLeagueStats(*db, Source::Season, "S");
            // Reached only when no DbError was thrown, which would mean that the word was
            // accepted.
            ADD_FAILURE() << field << " read as a number";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 13);
            EXPECT_TRUE(error.message().contains(QStringLiteral("field ZOLTTeams.%1 of the database file").arg(field)))
                << error.message().toStdString();
        }
        // Puts a number back, so that the error of the next turn can come only from its own field.
        builder->update("ZOLTTeams", "teamID", "BOS", {{field, 1}});
    }
}

TEST_F(LeagueStatsBuild, TheTournamentReadsItsOwnTable)
{
    builder->makeTournament({"BOS", "LAN"});
    builder->update("TourneyTeams", "teamID", "LAN", {{"RF", 9}, {"Avg", 0.4}});
    const LeagueStatsModel model = buildLeagueStats(*db, Source::Tournament, "1985 Season");
    EXPECT_EQ(namesOf(model.allTeams().batting), QStringList({"Los Angeles", "Boston"}));
    // Only the 9 runs set for LAN are in the sum. Boston's 80 of the season are not carried into
    // the tournament's table.
    EXPECT_EQ(model.allTeams().totals.RF, 9);
    EXPECT_TRUE(model.passes[1].batting.size() == 1u);
}

TEST(LeagueStatsSheet, NamedByTheSeasonsFirstSeventeenCharacters)
{
    // The name is short enough to be used whole. At the full 17 characters, the 13 of " League
    // Stats" make 30, within the 31 that Excel allows for a sheet's name.
    EXPECT_EQ(leagueStatsSheetName("1985 Season"), "1985 Season League Stats");
    EXPECT_EQ(leagueStatsSheetName("Twenty Characters Ab"), "Twenty Characters League Stats");
}

} // namespace
