// The standings blocks built from a small season: grouping, titles, order, records and games
// behind.
#include "reports/standings/StandingsModel.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the standings model at two levels. The sort and the games-behind figure run on rows made
// in memory from short records, while the block building runs on a season database that a fixture
// creates afresh for each test. Those tests add leagues, divisions and teams first and then call
// buildStandings, which reads what is stored at that moment, so a test can add more and build
// again.
struct Record {
    const char* name;
    int w;
    int l;
    double pct;
};

// Fills in just the name, the record and the percentage, and leaves the other fields at their
// defaults. The input order is kept, because the case of three equal teams depends on it.
std::vector<StandingsTeam> teamsOf(std::initializer_list<Record> records)
{
    std::vector<StandingsTeam> teams;
    for (const Record& r : records) {
        StandingsTeam team;
        team.fullName = r.name;
        team.W = r.w;
        team.L = r.l;
        team.Pct = r.pct;
        teams.push_back(team);
    }
    return teams;
}

QStringList namesOf(const std::vector<StandingsTeam>& teams)
{
    QStringList names;
    for (const StandingsTeam& team : teams)
        names << team.fullName;
    return names;
}

TEST(StandingsSort, OrdersByPercentageThenFewerLossesThenMoreWins)
{
    struct Case {
        std::initializer_list<Record> input;
        QStringList order;
    };
    // At equal percentages, 1-1 goes ahead of 2-2 because it has one loss against two. The 5-0 and
    // 3-0 teams also tie on losses, so the greater number of wins decides.
    const Case cases[] = {
        {{{"2-2", 2, 2, 0.5}, {"1-1", 1, 1, 0.5}}, {"1-1", "2-2"}},
        {{{"3-0", 3, 0, 1.0}, {"5-0", 5, 0, 1.0}}, {"5-0", "3-0"}},
        {{{"0-3", 0, 3, 0.0}, {"0-1", 0, 1, 0.0}}, {"0-1", "0-3"}},
        // The stored percentage decides, whatever the record says.
        {{{"even", 90, 10, 0.5}, {"above", 1, 5, 0.5001}}, {"above", "even"}},
        // Teams equal in every key keep the order they were read in.
        {{{"first", 4, 4, 0.5}, {"second", 4, 4, 0.5}, {"third", 4, 4, 0.5}}, {"first", "second", "third"}},
    };
    for (const Case& c : cases) {
        std::vector<StandingsTeam> teams = teamsOf(c.input);
        sortStandings(teams);
        EXPECT_EQ(namesOf(teams), c.order);
    }
}

TEST(StandingsSort, GamesBehindAreHalfGamesAndNeverNegative)
{
    // Games behind is half the sum of the leader's extra wins and the team's extra losses. For the
    // 8-6 team that is ((10 - 8) + (6 - 5)) / 2 = 1.5. One win fewer or one loss more alone gives
    // 0.5.
    StandingsBlock block{"East", teamsOf({{"leader", 10, 5, 0}, {"a", 8, 6, 0}, {"b", 9, 5, 0}, {"c", 10, 6, 0}})};
    EXPECT_FALSE(block.gamesBehindAt(0));
    EXPECT_EQ(block.gamesBehindAt(1), 1.5);
    EXPECT_EQ(block.gamesBehindAt(2), 0.5);
    EXPECT_EQ(block.gamesBehindAt(3), 0.5);
    // A leader by percentage can have fewer wins than the team below it. The formula gives ((10 -
    // 20) + (5 - 0)) / 2 = -2.5 here, and the result is held at 0.
    StandingsBlock byPercentage{"West", teamsOf({{"10-0", 10, 0, 1.0}, {"20-5", 20, 5, 0.8}})};
    EXPECT_EQ(byPercentage.gamesBehindAt(1), 0.0);
}

class StandingsBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("1985 Season", true));
        builder = std::make_unique<SeasonBuilder>(*db);
    }

    // Stores a percentage that matches the record, since the sort goes by the stored value. A team
    // without games gets 0.0, which avoids dividing by zero, and the cast to double keeps 7-3 at
    // 0.7 where integer division would give 0. Further columns are appended after the five basic
    // ones.
    void team(const QString& id, const QString& name, int lgIdx, int divIdx, int w, int l, const Fields& more = {})
    {
        Fields fields{
            {"lgIdx", lgIdx}, {"divIdx", divIdx}, {"W", w}, {"L", l}, {"Pct", w + l == 0 ? 0.0 : double(w) / (w + l)}};
        fields.insert(fields.end(), more.begin(), more.end());
        builder->addTeam(id, name, fields);
    }

    // Members are destroyed in reverse order, so the builder goes before the database it refers
    // to, and the database goes before the folder that holds its season.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
};

TEST_F(StandingsBuild, DivisionBlocksTakeTheirLeaguesNameAndSkipEmptyDivisions)
{
    builder->addLeague(1, "American League", "AL");
    builder->addLeague(2, "National League", "NL");
    builder->addDivision(1, "East", 1);
    builder->addDivision(2, "Central", 1);
    builder->addDivision(3, "West", 2);
    team("BOS", "Boston", 1, 1, 5, 5);
    team("NYA", "New York", 1, 1, 7, 3);
    team("LAN", "Los Angeles", 2, 3, 6, 4);

    const StandingsModel model = buildStandings(*db);
    // Three divisions give two blocks because no team is in Central.
    ASSERT_EQ(model.blocks.size(), 2u);
    EXPECT_EQ(model.blocks[0].title, "American League East");
    EXPECT_EQ(namesOf(model.blocks[0].teams), QStringList({"New York", "Boston"}));
    EXPECT_EQ(model.blocks[1].title, "National League West");

    // On the second league's tab only its divisions count.
    const StandingsModel tab = buildStandings(*db, {1, false});
    // The 1 passed above is a position counted from zero and not a lgIdx: the league with lgIdx 1
    // is the American League, yet the National League's block comes back.
    ASSERT_EQ(tab.blocks.size(), 1u);
    EXPECT_EQ(tab.blocks[0].title, "National League West");

    // One list of every team, titled with every league's name.
    const StandingsModel one = buildStandings(*db, {std::nullopt, true});
    ASSERT_EQ(one.blocks.size(), 1u);
    EXPECT_EQ(one.blocks[0].title, "American League and National League");
    // The divisions no longer separate the teams, so the percentages .700, .600 and .500 set the
    // order across both leagues.
    EXPECT_EQ(namesOf(one.blocks[0].teams), QStringList({"New York", "Los Angeles", "Boston"}));
}

TEST_F(StandingsBuild, LeagueBlocksWithoutDivisionsAndNoBlocksWithoutLeagues)
{
    EXPECT_TRUE(buildStandings(*db).blocks.empty());
    team("BOS", "Boston", 1, 0, 1, 0);
    // A stored team whose lgIdx matches no league row yields no block. The same team gets one
    // below, once its league has been added.
    EXPECT_TRUE(buildStandings(*db).blocks.empty());
    builder->addLeague(1, "American League", "AL");
    builder->addLeague(2, "National League", "NL");
    team("LAN", "Los Angeles", 2, 0, 0, 1);
    const StandingsModel model = buildStandings(*db);
    ASSERT_EQ(model.blocks.size(), 2u);
    EXPECT_EQ(model.blocks[0].title, "American League");
    EXPECT_EQ(namesOf(model.blocks[1].teams), QStringList({"Los Angeles"}));
}

TEST_F(StandingsBuild, TheOneListOfOneLeagueKeepsItsNameAndOfThreeNamesThemAll)
{
    builder->addLeague(1, "Federal League", "FL");
    team("BOS", "Boston", 1, 0, 1, 0);
    EXPECT_EQ(buildStandings(*db, {std::nullopt, true}).blocks[0].title, "Federal League");
    builder->addLeague(2, "American League", "AL");
    builder->addLeague(3, "National League", "NL");
    // The second and third leagues have no teams, yet their names are in the title. Commas
    // separate the names, with "and" before the last one.
    EXPECT_EQ(buildStandings(*db, {std::nullopt, true}).blocks[0].title,
        "Federal League, American League and National League");
}

TEST_F(StandingsBuild, RecordsStreakAndLastTen)
{
    builder->addLeague(1, "AL", "AL");
    team("BOS", "Boston", 1, 0, 45, 36,
        {{"HomeWins", 30}, {"HomeLosses", 10}, {"DivWins", 12}, {"DivLosses", 6}, {"WinLossStreak", "L"},
            {"StreakNumberGames", 4}, {"Game1WL", "W"}, {"Game2WL", "L"}, {"Game3WL", "W"}, {"Game4WL", "w"}});
    team("NYA", "New York", 1, 0, 0, 0, {{"RF", Value()}, {"HomeWins", Value()}});
    const StandingsModel model = buildStandings(*db);
    ASSERT_EQ(model.blocks.size(), 1u);
    // Boston comes first with 45 / 81, about .556, against New York's .000, so the indexes 0 and 1
    // are certain.
    const StandingsTeam& boston = model.blocks[0].teams[0];
    EXPECT_EQ(boston.HomeRecord, "30-10");
    EXPECT_EQ(boston.DivRecord, "12-6");
    EXPECT_EQ(boston.Streak, "L4");
    EXPECT_EQ(boston.LastTen, "2-1"); // only an exact "W" or "L" counts
    const StandingsTeam& newYork = model.blocks[0].teams[1];
    EXPECT_EQ(newYork.Streak, "   "); // no games: a stored blank
    EXPECT_EQ(newYork.LastTen, "0-0");
    EXPECT_EQ(newYork.RF, 0); // a field without a value reads 0
    EXPECT_EQ(newYork.HomeRecord, "0-0");
}

} // namespace
