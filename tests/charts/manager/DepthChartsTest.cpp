// The depth charts: position lists by on-base chance or by games played, pinch hitters who do
// not start, and designated hitters by weakest fielding.
#include "ManagerFixture.h"

#include <QHash>

namespace {

class DepthCharts : public ManagerFixture {
protected:
    qint32 batter(
        const QString& name, double hit, const std::vector<std::pair<QString, int>>& positions, const Fields& more = {})
    {
        const qint32 id = addBatter(name, hit, 0, 1, positions, more);
        names.insert(id, name);
        return id;
    }

    // The names in a depth row, as saved.
    QStringList list(const QString& depthType)
    {
        QStringList entries;
        for (const auto& lineup : savedLineups())
            if (lineup.LineupType == "D" && lineup.DepthType == depthType)
                for (size_t k = 0; k < 5; ++k)
                    if (lineup.playerID[k] != 0)
                        entries << names.value(lineup.playerID[k]);
        return entries;
    }

    QHash<qint32, QString> names;
};

TEST_F(DepthCharts, PositionListsFollowTheOnBaseChanceAmongThoseWhoListThePosition)
{
    batter("Star", .40, {{"SS", -2}, {"2B", 0}, {"SS", 1}}); // SS twice: listed once
    batter("Glove", .20, {{"SS", 5}});
    batter("ThirdCatcher", .35, {{"C", -3}});
    batter("Catcher", .25, {{"C", 4}});
    batter("Outfield", .30, {{"OF", 2}});
    batter("Resting", .33, {{"SS", 0}}, {{"Inactive", true}});
    batter("Gone", .50, {{"SS", 0}, {"C", 0}}, {{"NoLongerWithTeam", true}});
    ManagerOptions options;
    options.GenDepthCharts = true;
    EXPECT_EQ(generate(options).outcome, ManagerOutcome::Generated);

    EXPECT_EQ(list("SS"), QStringList({"Star", "Resting", "Glove"}));
    EXPECT_EQ(list("2B"), QStringList({"Star"}));
    EXPECT_EQ(list("C "), QStringList({"ThirdCatcher", "Catcher"}));
    EXPECT_TRUE(list("LF").isEmpty());
    EXPECT_TRUE(list("CF").isEmpty());
    // Weakest fielder first, by the rating at his first position.
    EXPECT_EQ(list("DH"), QStringList({"ThirdCatcher", "Star", "Resting", "Outfield", "Catcher"}));

    options.GenIgnoreInactive = true;
    EXPECT_FALSE(generate(options).failed());
    EXPECT_EQ(list("SS"), QStringList({"Star", "Glove"}));
}

TEST_F(DepthCharts, PinchHittersAreTheBestWhoStartInNeitherLineup)
{
    for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        batter(position, .20, {{position, 1}});
    batter("Slugger", .30, {});
    batter("Benchmark", .19, {{"1B", 0}});
    batter("Scrub", .10, {{"2B", 0}});

    ManagerOptions options;
    options.GenLineups = options.GenDepthCharts = true;
    EXPECT_FALSE(generate(options, DHLineupChoice::DHLineups).failed());
    EXPECT_EQ(list("PH"), QStringList({"Benchmark", "Scrub"})); // Slugger is the designated hitter
    EXPECT_FALSE(generate(options, DHLineupChoice::NoDHLineups).failed());
    EXPECT_EQ(list("PH"), QStringList({"Slugger", "Benchmark", "Scrub"}));

    // Without lineups in the run, the saved lineups 1 and 2 name the starters.
    options.GenLineups = false;
    db->execute("DELETE FROM ZOLTBatters WHERE playerName = 'Scrub'");
    EXPECT_FALSE(generate(options, DHLineupChoice::NoDHLineups).failed());
    EXPECT_EQ(list("PH"), QStringList({"Slugger", "Benchmark"}));
}

TEST_F(DepthCharts, ActualUsageListsThoseWhoPlayedThePositionByGames)
{
    batter("Regular", .20, {{"CF", 3}});
    batter("Backup", .30, {{"CF", 1}, {"LF", 1}});
    batter("Listed", .40, {{"CF", 5}}); // listed at CF, never played there
    batter("Rookie", .35, {{"CF", 2}}); // no actual line at all
    for (const char* player : {"regular", "backup", "listed"})
        addBattingLine(player, {{"AB", 100}});
    season.addFielding("regular", "AAA", "CF", 140);
    season.addFielding("backup", "AAA", "LF", 60);
    season.addFielding("backup", "AAA", "CF", 30);
    season.addFielding("listed", "AAA", "1B", 50);

    ManagerOptions options;
    options.GenDepthCharts = true;
    options.GenBasedOnUsage = true;
    EXPECT_FALSE(generate(options).failed());
    EXPECT_EQ(list("CF"), QStringList({"Regular", "Backup"}));
    EXPECT_EQ(list("LF"), QStringList({"Backup"}));
    EXPECT_EQ(list("1B"), QStringList({"Listed"}));
    // Pinch hitters still come from the charts.
    EXPECT_EQ(list("PH"), QStringList({"Listed", "Rookie", "Backup", "Regular"}));
}

} // namespace
