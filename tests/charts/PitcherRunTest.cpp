// The pitcher chart run over a season: what the store writes and which pitchers it leaves.
#include "charts/ChartSeason.h"
#include "state/game/ActiveChart.h"

#include <gtest/gtest.h>

namespace {

// 35 games, 450 batters faced, all at about the 1985 AL rates.
Fields averagePitching()
{
    // 330 outs are 110 innings, or 3.14 a game over 35 games. Some tests append a second SO to
    // this list and rely on the later entry replacing this one.
    return {{"G", 35}, {"GS", 0}, {"CG", 0}, {"IPOuts", 330}, {"BFP", 450.0}, {"BB", 39}, {"IBB", 0}, {"SO", 61},
        {"H", 105}, {"HR", 11}};
}

// Gives each test a fresh season with one league, on the 1985 AL year effects. A test adds
// pitchers and their statistics, starts the run through generatePitchers() and reads the stored
// rows back.
class PitcherRun : public ::testing::Test {
protected:
    // The run needs a league: without one it stops with NoLeagues and a message, as the last test
    // shows.
    void SetUp() override { season.addLeague(1, QStringLiteral("AL"), season.eraId(QStringLiteral("1985 AL"))); }

    // Returns the 30 cells as text/colour, for the pitching chart (prefix pitch) or the batting
    // chart (prefix Bat). Chart number n is at index n - 10.
    QStringList cells(qint32 id, const char* prefix)
    {
        auto rs = season.season().openTable("ZOLTPitchers", {.where = "playerID = ?", .params = {id}});
        QStringList texts;
        for (int number = 10; number <= 39; ++number)
            texts << rs.field(QLatin1String(prefix) + QString::number(number)).toText() + QLatin1Char('/')
                    + rs.field(QLatin1String(prefix) + QString::number(number) + QStringLiteral("Color")).toText();
        return texts;
    }

    ChartSeason season;
};

} // namespace

TEST_F(PitcherRun, StoresFixedCellsBlankGreenCellsAndBothCharts)
{
    // The row starts with values the run has to replace (both cells and the chance of 0.5) and one
    // it has to leave alone, pitcherType. Starting from an empty row, the checks for 0 below would
    // prove less.
    const qint32 id = season.addPitcher("BAL", "Average Arm", "avgarm01", 1,
        {{"pitch10", "tbd"}, {"pitch38", "?"}, {"RunnerAdvanceChance", 0.5}, {"pitcherType", "R"}});
    season.addPitching("avgarm01", "BAL", averagePitching());
    const ChartRunResult result = season.generatePitchers();
    ASSERT_EQ(result.status, ChartRunStatus::Done);
    EXPECT_EQ(result.generated, 1);

    const QStringList pitching = cells(id, "pitch");
    // Cells 10 to 15 and 38 are written by the store and not by the placement, so they are the
    // same whatever the statistics and the dice.
    for (int number = 10; number <= 15; ++number)
        EXPECT_EQ(pitching[number - 10], QStringLiteral("D/65280"));
    EXPECT_EQ(pitching[38 - 10], QStringLiteral("X/65535"));
    EXPECT_EQ(pitching[16 - 10], QStringLiteral(" /65280")); // never placed: blank green
    // The batting chart has no cell with colour 0, which would mean that it was left unfilled.
    for (const auto& cell : cells(id, "Bat"))
        EXPECT_FALSE(cell.endsWith(QStringLiteral("/0"))) << cell.toStdString();
    EXPECT_EQ(season.field("ZOLTPitchers", id, "RunnerAdvanceChance").toDouble(), 0);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "GreenKChance").toDouble(), 0);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "pitcherType").toText(), QStringLiteral("R"));
    // 3.14 innings a game; one out 216th (hits a hair below the era) leaves them unscaled.
    EXPECT_EQ(season.field("ZOLTPitchers", id, "tiredRating").toInteger(), 22);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "secondWindRating").toInteger(), 10);
    // No batting line: the default batting chart and ratings.
    EXPECT_DOUBLE_EQ(season.field("ZOLTPitchers", id, "BatSinglesChance").toDouble(), 19 / 216.0);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "BBRating").toInteger(), 40);
}

TEST_F(PitcherRun, PitchersWithoutStatisticsOrWithUncomputableOnesKeepTheirRows)
{
    const qint32 traded = season.addPitcher("NYA", "Traded Arm", "traded01", 1);
    // The line belongs to another team than the one the pitcher is on, so it isn't taken as his.
    // He is counted in withoutStatistics and gets no note.
    season.addPitching("traded01", "BOS", averagePitching());
    Fields missing = averagePitching();
    // An empty value replaces the 61 strikeouts. The counts then can't be computed, but this costs
    // only the one pitcher his chart: the run still ends as Done and the next pitcher is
    // generated.
    missing.push_back({"SO", Value()});
    const qint32 broken = season.addPitcher("BAL", "Broken Line", "broken01", 1);
    season.addPitching("broken01", "BAL", missing);
    const qint32 fine = season.addPitcher("BAL", "Fine Arm", "fine01", 1);
    season.addPitching("fine01", "BAL", averagePitching());
    // Whole rows are kept from before the run, so the comparison would also reveal a row that was
    // only partly written.
    const auto tradedBefore = season.rowValues("ZOLTPitchers", traded);
    const auto brokenBefore = season.rowValues("ZOLTPitchers", broken);

    const ChartRunResult result = season.generatePitchers();
    EXPECT_EQ(result.status, ChartRunStatus::Done);
    EXPECT_EQ(result.generated, 1);
    EXPECT_EQ(result.withoutStatistics, 1);
    EXPECT_EQ(season.rowValues("ZOLTPitchers", traded), tradedBefore);
    EXPECT_EQ(season.rowValues("ZOLTPitchers", broken), brokenBefore);
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_EQ(result.notes[0], QStringLiteral("Broken Line (BAL): no chart (no value in SO)"));
    EXPECT_EQ(season.field("ZOLTPitchers", fine, "pitch10").toText(), QStringLiteral("D"));
}

TEST_F(PitcherRun, APitcherWithoutGamesOrBattersFacedGetsAnEmptyChartAndANote)
{
    const qint32 id = season.addPitcher("BAL", "No Games", "nogame01", 1);
    // Unlike a missing SO, no games and no batters faced don't stop the chart. The counts come out
    // as zero, the pitcher still counts as generated, and the two notes name what was missing.
    season.addPitching("nogame01", "BAL", {{"G", 0}, {"IPOuts", 0}, {"BFP", Value()}});
    const ChartRunResult result = season.generatePitchers();
    EXPECT_EQ(result.generated, 1);
    EXPECT_EQ(result.notes.size(), 2);
    for (int number = 16; number <= 39; ++number)
        if (number != 38)
            EXPECT_EQ(season.field("ZOLTPitchers", id, QStringLiteral("pitch%1Color").arg(number)).toLong(),
                ChartColour::Green);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "tiredRating").toInteger(), 40);
    EXPECT_EQ(season.field("ZOLTPitchers", id, "secondWindRating").toInteger(), 10);
}

TEST_F(PitcherRun, APitcherWhoBatsGetsHisOwnBattingChart)
{
    const qint32 id = season.addPitcher("CHN", "Batting Arm", "batarm01", 1);
    season.addPitching("batarm01", "CHN", averagePitching());
    season.addBatting("batarm01", "CHN",
        {{"AB", 70}, {"H", 18}, {"2B", 4}, {"3B", 0}, {"HR", 2}, {"BB", 2}, {"SO", 20}, {"HBP", 0}, {"RBI", 8}});
    ASSERT_EQ(season.generatePitchers().status, ChartRunStatus::Done);
    EXPECT_DOUBLE_EQ(
        season.field("ZOLTPitchers", id, "BatHRChance").toDouble(), 6 / 216.0); // 0.8937 x 2 / 70 x 216 = 5.5
    // The default chart would give 19 / 216. This line has 18 - 4 - 0 - 2 = 12 singles, and 0.8937
    // x 12 / 70 x 216 is about 33, so the value can only differ if his own statistics were used.
    EXPECT_NE(season.field("ZOLTPitchers", id, "BatSinglesChance").toDouble(), 19 / 216.0);
}

TEST_F(PitcherRun, RunsDifferOnlyInThePlacesOfTheCells)
{
    const qint32 id = season.addPitcher("BAL", "Strikeout Arm", "soarm01", 1);
    Fields strikeouts = averagePitching();
    // With 120 strikeouts in 450 batters he is far above the era, which gives him strikeout cells
    // to place and a chance above zero.
    strikeouts.push_back({"SO", 120});
    season.addPitching("soarm01", "BAL", strikeouts);
    // These fields follow from the statistics and not from a throw, so a second run must store
    // exactly the same values.
    QStringList fields{"SOChance", "OutChance", "BBorHBPChance", "AllowHitChance", "HRReduceChance", "HRIncreaseChance",
        "tiredRating", "secondWindRating", "BBRating", "SORating"};
    std::vector<Value> first;
    ASSERT_EQ(season.generatePitchers().status, ChartRunStatus::Done);
    for (const auto& field : fields)
        first.push_back(season.field("ZOLTPitchers", id, field));
    // Extra draws move the dice to another point in their sequence, so the second run doesn't
    // depend on where the first one stopped.
    for (int skip = 0; skip < 13; ++skip)
        season.dice.draw();
    ASSERT_EQ(season.generatePitchers().status, ChartRunStatus::Done);
    for (size_t at = 0; at < first.size(); ++at)
        EXPECT_EQ(season.field("ZOLTPitchers", id, fields[int(at)]), first[at]) << fields[int(at)].toStdString();
    // The first field is SOChance. Were it 0, the comparison could pass without anything having
    // been computed.
    EXPECT_GT(first[0].toDouble(), 0);
}

TEST_F(PitcherRun, WithoutLeaguesWarnsWithThePitchersTitle)
{
    // A season of its own is needed because SetUp has already given the fixture's season a league.
    ChartSeason empty;
    empty.addPitcher("BAL", "Average Arm", "avgarm01", 1);
    empty.addPitching("avgarm01", "BAL", averagePitching());
    EXPECT_EQ(empty.generatePitchers().status, ChartRunStatus::NoLeagues);
    ASSERT_EQ(empty.messages.shown.size(), 1u);
    EXPECT_EQ(empty.messages.last().text,
        QStringLiteral("Pitcher Cells Not Generated - there are no Leagues. Please Contact Tarquel."));
    EXPECT_EQ(empty.messages.last().title, QStringLiteral("Generate Pitcher Cells"));
}
