// Generating from the statistics panel: a player's chart and ratings generated from his panel,
// stored as shown, equal the import's generation of the same line; a refused store or a missing
// year effect writes nothing; the season-wide regenerations and their log lines.
#include "charts/fromstats/GenerateFromPanel.h"

#include "charts/Imported1985Season.h"
#include "charts/generation/ChartRun.h"
#include "support/DatabaseDump.h"
#include "vocabulary/Dice.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The constant makes a generated chart depend only on a player's own figures. With draws that
// varied, a chart would also depend on how many draws were used before it, and two runs could not
// be compared.
class SameDraws : public Dice {
public:
    float draw() override { return 0.37f; }
};

// Turns the player's whole row into one text of name=value lines by walking the columns the query
// returns. Comparing two such texts compares every column, including any added to the table later.
// A null and an empty text look alike here.
QString rowText(Database& season, PlayerKind kind, qint32 playerID, const QString& teamID)
{
    const Recordset row = season.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE playerID = ? AND teamID = ?").arg(playerTable(kind)),
        {playerID, teamID});
    QString text;
    for (int field = 0; field < row.fieldCount(); ++field)
        text += row.fieldName(field) + u'=' + row.field(field).toText() + u'\n';
    return text;
}

// The keys that tie a player's row in the season to his Lahman line, with the league index that
// leads to his era.
struct Shown {
    PlayerKind kind;
    qint32 playerID;
    QString teamID;
    QString LahmanPlayerID;
    int lgIdx;
};

// Picks the players with the most at-bats or outs, since their lines have enough behind them to
// give full charts. The join asks for both the Lahman ID and the team, so a player without a line
// for that team is never returned. The limit is bound as a parameter, and fewer players than count
// come back when the season has fewer.
std::vector<Shown> busiest(Database& season, PlayerKind kind, int count)
{
    const QString sql = kind == PlayerKind::Batter
        ? QStringLiteral("SELECT p.playerID, p.teamID, p.LahmanPlayerID, p.lgIdx FROM ZOLTBatters p JOIN LahmanBatting "
                         "l ON l.playerID = p.LahmanPlayerID AND l.ZOLTTeamID = p.teamID ORDER BY l.AB DESC LIMIT ?")
        : QStringLiteral("SELECT p.playerID, p.teamID, p.LahmanPlayerID, p.lgIdx FROM ZOLTPitchers p JOIN "
                         "LahmanPitching l ON l.playerID = p.LahmanPlayerID AND l.ZOLTTeamID = p.teamID "
                         "ORDER BY l.IPOuts DESC LIMIT ?");
    std::vector<Shown> players;
    for (Recordset rows = season.openRecordset(sql, {count}); !rows.eof(); rows.moveNext())
        players.push_back({kind, rows.field(0).toLong(), rows.field(1).toText(), rows.field(2).toText(),
            int(rows.field(3).toLong())});
    return players;
}

// Does the panel's part without a window: finds the era from the league, loads that era's
// averages, loads the boxes, then copies them unchanged into a request. Because nothing is edited
// on the way, a test that changes one box afterwards knows that box is the only difference. The
// load itself is handed out through loaded when a caller wants to look at it.
PanelGeneration panelOf(Database& season, Database& common, const Shown& player, StatsPanelLoad* loaded = nullptr)
{
    // The era and the averages are dereferenced unchecked, so the player's league must have an era
    // and the era its averages. The imported season has to supply both.
    const qint32 era = *leagueEraID(season, player.lgIdx);
    const YearAverages averages = *loadYearAverages(common, era);
    const StatsPanelLoad load = loadStatsPanel(season, {player.kind, player.LahmanPlayerID, player.teamID}, averages);
    if (loaded)
        *loaded = load;
    PanelGeneration generation;
    generation.store.kind = player.kind;
    generation.store.playerID = player.playerID;
    generation.store.teamID = player.teamID;
    generation.store.LahmanPlayerID = player.LahmanPlayerID;
    // The year and stint come from the loaded line, so this helper works only for a player whose
    // load found them.
    generation.store.yearID = load.yearAndStint->first;
    generation.store.stint = load.yearAndStint->second;
    generation.store.boxes = load.boxes;
    // The fielding rows the load showed go along with the boxes, because the store replaces
    // exactly those rows.
    generation.store.shownFieldingRows = load.shownFieldingRows;
    generation.SelectedEraID = qint16(era);
    // Both factors are texts, as typed in the panel, and equal the 0.892 and 1 given to the
    // import's runs in the first test. If either side changes alone, that test's charts no longer
    // match.
    generation.paFactor = QStringLiteral("0.892");
    generation.pitcherOut = QStringLiteral("1");
    return generation;
}

class GenerateFromPanel : public ::testing::Test {
protected:
    // The import is done once for the whole suite. All the fixture's tests therefore work on one
    // season, and what one test writes is still there for the next, so a test should take its own
    // "before" values and not rely on fresh data.
    static void SetUpTestSuite()
    {
        imported = new Imported1985Season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
    }
    static void TearDownTestSuite()
    {
        delete imported;
        imported = nullptr;
    }
    static Imported1985Season* imported;
};
Imported1985Season* GenerateFromPanel::imported = nullptr;

TEST_F(GenerateFromPanel, APlayersChartFromHisPanelEqualsTheImportsGenerationOfHisLine)
{
    Database& season = imported->season();
    Database& common = imported->common();
    // The import's runs, with the same draws for every player, so one player's chart does not
    // depend on those generated before him.
    SameDraws dice;
    // These runs go over the whole season and set the rows that serve as the expected result. They
    // must come before any rowText call, or the comparison would be against charts made with other
    // draws.
    ASSERT_EQ(GenerateBatterCells(season, common, {.GenPAFactor = 0.892}, {dice}).status, ChartRunStatus::Done);
    ASSERT_EQ(GeneratePitcherCells(season, common, {.GenPitcherOutFactor = 1}, {dice}).status, ChartRunStatus::Done);
    // Six batters and four pitchers, ten in all, so that both tables and both kinds of chart are
    // covered.
    std::vector<Shown> players = busiest(season, PlayerKind::Batter, 6);
    for (const Shown& pitcher : busiest(season, PlayerKind::Pitcher, 4))
        players.push_back(pitcher);
    ASSERT_EQ(players.size(), 10u);
    for (const Shown& player : players) {
        // This local text hides the fixture's static pointer of the same name inside the loop,
        // which is why season and common are fetched before it.
        const QString imported = rowText(season, player.kind, player.playerID, player.teamID);
        // Scrambles his row so the generation has to write it all again.
        season.execute(QStringLiteral("UPDATE %1 SET runRating = 9, Pos1 = 'X', SORating = 1 WHERE playerID = ? AND "
                                      "teamID = ?")
                           .arg(playerTable(player.kind)),
            {player.playerID, player.teamID});
        StatsPanelLoad load;
        const GenerationOutcome outcome
            = generatePlayerChart(season, common, dice, panelOf(season, common, player, &load));
        ASSERT_TRUE(outcome.result.ok()) << outcome.result.message.toStdString();
        EXPECT_TRUE(load.StatsFound);
        EXPECT_EQ(outcome.LahmanPlayerID, player.LahmanPlayerID);
        // Equality of the full text proves more than the three scrambled columns: a cell, rating
        // or position that came out differently would show as well.
        EXPECT_EQ(rowText(season, player.kind, player.playerID, player.teamID), imported)
            << player.LahmanPlayerID.toStdString();
    }
}

TEST_F(GenerateFromPanel, WhatThePanelShowsIsWhatTheChartIsBuiltFrom)
{
    Database& season = imported->season();
    Database& common = imported->common();
    SameDraws dice;
    const Shown batter = busiest(season, PlayerKind::Batter, 1).front();
    PanelGeneration generation = panelOf(season, common, batter);
    // Every at-bat against right-handers a home run.
    generation.store.boxes.stat[14] = generation.store.boxes.stat[11] = generation.store.boxes.stat[10];
    // Boxes 12 and 13 are cleared because no other kind of hit fits any longer: the home runs in
    // box 14 already equal the hits in box 11, which equal the at-bats in box 10.
    generation.store.boxes.stat[12] = generation.store.boxes.stat[13] = QStringLiteral("0");
    // Reads the stored chance afresh at each call, so the same lambda gives the value before and
    // after the generation.
    const auto homeRuns = [&] {
        return season
            .scalar(QStringLiteral("SELECT vsRHRChance FROM ZOLTBatters WHERE playerID = ? AND teamID = ?"),
                {batter.playerID, batter.teamID})
            .toDouble();
    };
    const double before = homeRuns();
    ASSERT_TRUE(generatePlayerChart(season, common, dice, generation).result.ok());
    // The margin of 0.1 asks for a clear rise. A chart built from the stored line, ignoring the
    // edited boxes, would leave the chance about where it was.
    EXPECT_GT(homeRuns(), before + 0.1);
}

TEST_F(GenerateFromPanel, AMissingYearEffectOrPlayerRowWritesNothing)
{
    Database& season = imported->season();
    Database& common = imported->common();
    SameDraws dice;
    const Shown pitcher = busiest(season, PlayerKind::Pitcher, 1).front();
    // The dump covers the whole season, so a leftover write in a table this test does not think of
    // would be noticed too.
    const QString before = dumpDatabase(season);

    PanelGeneration noEra = panelOf(season, common, pitcher);
    // The box is changed so that a store of the panel would alter the season. With the loaded
    // boxes untouched, a store that was not taken back could write the same values and go unseen.
    noEra.store.boxes.stat[0] = QStringLiteral("99");
    // An era number that fits qint16 but has no year effect, while the player and his boxes stay
    // valid.
    noEra.SelectedEraID = 32000;
    EXPECT_FALSE(generatePlayerChart(season, common, dice, noEra).result.ok());
    EXPECT_EQ(dumpDatabase(season), before);

    PanelGeneration noRow = panelOf(season, common, pitcher);
    // No player has ID 0 here, and the era is valid again, so this refusal can come only from the
    // missing row.
    noRow.store.playerID = 0;
    EXPECT_EQ(generatePlayerChart(season, common, dice, noRow).result.message,
        QStringLiteral("Pitcher database error - contact Tarquel"));
    EXPECT_EQ(dumpDatabase(season), before);
}

TEST_F(GenerateFromPanel, AChartThatCannotBeComputedIsRefusedAndStoresNothing)
{
    Database& season = imported->season();
    Database& common = imported->common();
    SameDraws dice;
    const Shown pitcher = busiest(season, PlayerKind::Pitcher, 1).front();
    const QString before = dumpDatabase(season);
    // 500 hits off one batter faced: a hit count far beyond any chart.
    PanelGeneration generation = panelOf(season, common, pitcher);
    // Box 1 is the pitcher's innings, box 2 his batters faced. Each text is a readable number, so
    // the refusal comes from computing the chart and not from reading the boxes.
    generation.store.boxes.stat[1] = generation.store.boxes.stat[2] = QStringLiteral("1");
    generation.store.boxes.stat[5] = QStringLiteral("500");
    const GenerationOutcome outcome = generatePlayerChart(season, common, dice, generation);
    EXPECT_FALSE(outcome.result.ok());
    // The message is a fixed first line followed by the reason. The test checks the two parts
    // separately and leaves the rest of the wording free.
    EXPECT_TRUE(outcome.result.message.startsWith(QStringLiteral("The chart could not be generated.\n")))
        << outcome.result.message.toStdString();
    EXPECT_TRUE(outcome.result.message.contains(QStringLiteral("no chart"))) << outcome.result.message.toStdString();
    // The edited boxes would have changed the pitcher's statistics, so an equal dump shows that
    // neither they nor a partial chart were kept.
    EXPECT_EQ(dumpDatabase(season), before);
}

TEST(Regeneration, TheFactorIsCheckedBeforeAnythingRuns)
{
    const std::tuple<PlayerKind, const char*, bool> cases[]
        = {{PlayerKind::Batter, "1", false}, {PlayerKind::Batter, "0", false}, {PlayerKind::Batter, "-0.5", false},
            {PlayerKind::Batter, "", false}, {PlayerKind::Batter, "0.915", true}, {PlayerKind::Pitcher, "0", false},
            {PlayerKind::Pitcher, "2.5", true}, {PlayerKind::Pitcher, "x", false}};
    for (const auto& [kind, factor, accepted] : cases)
        EXPECT_EQ(checkRegenerationFactor(kind, QString::fromLatin1(factor)).ok(), accepted) << factor;
    // A refusal also carries the name of the field to return to and the title of the message,
    // which depend on the kind.
    EXPECT_EQ(checkRegenerationFactor(PlayerKind::Pitcher, "0").focus, QStringLiteral("txtPitcherOut"));
    EXPECT_EQ(checkRegenerationFactor(PlayerKind::Batter, "1").title, QStringLiteral("Regenerate Batter Cells"));
}

// Three runs share one Regeneration object, changed between them: ratings only, full, and one that
// is refused. The log is compared after the second, so the order of the steps matters.
TEST_F(GenerateFromPanel, ARegenerationRunsTheSeasonAndAppendsItsLogLine)
{
    Database& season = imported->season();
    Database& common = imported->common();
    SameDraws dice;
    Regeneration run;
    run.kind = PlayerKind::Pitcher;
    run.factor = QStringLiteral("1");
    run.ratingsOnly = true;
    run.seasonName = QStringLiteral("1985 Season");
    run.dataPath = imported->program().app.DataPath;
    // A fixed day keeps the expected log lines constant.
    run.today = QDate(2017, 3, 10);
    // Joins the pitch20 cell of all pitchers into one text, a cheap way to see whether any of them
    // changed.
    const QString cells = season.scalar(QStringLiteral("SELECT group_concat(pitch20) FROM ZOLTPitchers")).toText();
    // Ratings only: the pitchers' cells stay, every player is rated again.
    season.execute(QStringLiteral("UPDATE ZOLTBatters SET runRating = 9"));
    ASSERT_TRUE(regenerateSeason(season, common, dice, run).result.ok());
    // The run's kind is Pitcher, yet the batters' ratings are redone as well. The 9 set above
    // serves as a marker that no batter may keep.
    EXPECT_EQ(season.scalar(QStringLiteral("SELECT count(*) FROM ZOLTBatters WHERE runRating = 9")).toLong(), 0);
    EXPECT_EQ(season.scalar(QStringLiteral("SELECT group_concat(pitch20) FROM ZOLTPitchers")).toText(), cells);

    // The same run again with the cells included. Its log line ends at the factor, without the
    // "ratings only" part.
    run.ratingsOnly = false;
    run.factor = QStringLiteral("1.1");
    ASSERT_TRUE(regenerateSeason(season, common, dice, run).result.ok());
    QFile log(regenerationLogPath(run));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The comparison is exact, so the log must not exist before the first run and the second run
    // must append. The file is opened without text mode, which keeps the \r\n endings visible.
    EXPECT_EQ(
        log.readAll(), QByteArray("03/10/2017, 1985 Season, 1, ratings only\r\n03/10/2017, 1985 Season, 1.1\r\n"));

    run.kind = PlayerKind::Batter;
    // A factor of 1 was accepted for pitchers above but is refused for batters: regenerateSeason
    // checks the factor for the run's kind itself and does not rely on its caller.
    run.factor = QStringLiteral("1");
    EXPECT_EQ(regenerateSeason(season, common, dice, run).result.message,
        QStringLiteral("Invalid PA Percentage to Generate Batter Cells."));
}

} // namespace
