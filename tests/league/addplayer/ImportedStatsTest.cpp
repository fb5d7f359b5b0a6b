// The imported statistics rows: the split against left- and right-handed pitching, the pitcher
// type, the position totals by year and stint, and the rows written and rewritten.
#include "league/addplayer/ImportedStats.h"
#include "league/addplayer/NewPlayerRows.h"

#include "support/FakeServices.h"
#include "support/TestDataFolder.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

// Checks how selected season lines become one set of statistics for a new player: batting split by
// pitching hand, pitcher type, position totals and the rows stored. The first tests work on values
// in memory, with scripted dice deciding the split adjustments. The last two write to a season
// database and read the rows back. Position totals link the stages: they are summed while the
// batting or pitching rows are imported, then passed on to the fielding import.
BattingSeasonLine battingTotals(int hits, int atBats = 0)
{
    BattingSeasonLine line;
    line.H = hits;
    line.AB = atBats;
    return line;
}

// The folder comes first because the database is opened on a file inside it.
struct SeasonFile {
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason(QStringLiteral("1998 Season"), false));
};

qint64 count(Database& db, const QString& sql, const Params& params = {})
{
    return db.scalar(sql, params).toInt64();
}

} // namespace

TEST(ImportedStats, ThirtyPercentAgainstLeftMovedByTheBattersHand)
{
    // The plain split of 100 hits is 30 and 70. A left-handed batter's share against left drops to
    // 26, a right-handed batter's rises to 32, and a switch hitter keeps 30. The right side is
    // what remains of the total, so the halves add up despite rounding: 4 + 11 = 15.
    const struct {
        qint32 bats;
        int hits, atBats;
        int leftH, rightH, leftAB, rightAB;
    } cases[] = {
        {HandLeft, 100, 15, 26, 74, 4, 11},
        {HandRight, 100, 25, 32, 68, 8, 17},
        {HandBoth, 100, 0, 30, 70, 0, 0},
    };
    for (const auto& c : cases) {
        ScriptedDice dice;
        dice.scriptThrow(200, 216); // no strikeout adjustment
        // With exceptions off, no exception roll is drawn.
        const BattingSplits splits = splitBatting(battingTotals(c.hits, c.atBats), c.bats, false, dice);
        EXPECT_EQ(splits.H.left, c.leftH) << c.bats;
        EXPECT_EQ(splits.H.right, c.rightH) << c.bats;
        EXPECT_EQ(splits.AB.left, c.leftAB) << c.bats;
        EXPECT_EQ(splits.AB.right, c.rightAB) << c.bats;
        // A switch hitter draws nothing; the others only the strikeout roll.
        EXPECT_EQ(dice.script.size(), c.bats == HandBoth ? 1u : 0u);
    }
}

TEST(ImportedStats, ExceptionRollsAndTheStrikeoutRoll)
{
    // Without an exception a left-hander is lowered and a right-hander raised. Roll 45 or 50
    // reverses that, and 160 or 170 cancels it. 171 is one past the right-hander's last exception,
    // so the usual move returns. A switch hitter is unaffected by the roll.
    const struct {
        qint32 bats;
        int roll; // 0: exceptions off
        SplitAdjustment adjustment;
    } adjustments[] = {
        {HandLeft, 0, SplitAdjustment::Lower},
        {HandLeft, 45, SplitAdjustment::Raise},
        {HandLeft, 160, SplitAdjustment::None},
        {HandRight, 0, SplitAdjustment::Raise},
        {HandRight, 50, SplitAdjustment::Lower},
        {HandRight, 170, SplitAdjustment::None},
        {HandRight, 171, SplitAdjustment::Raise},
        {HandBoth, 45, SplitAdjustment::None},
    };
    for (const auto& c : adjustments)
        EXPECT_EQ(splitAdjustmentFor(c.bats, c.roll), c.adjustment) << c.bats << " roll " << c.roll;

    BattingSeasonLine totals = battingTotals(100);
    totals.SO = 100;
    ScriptedDice dice;
    dice.scriptThrow(160, 216); // the exception: the plain split for every count
    BattingSplits plain = splitBatting(totals, HandLeft, true, dice);
    EXPECT_EQ(plain.H.left, 30);
    EXPECT_EQ(plain.SO.left, 30);

    // Scripted throws are used up in order: first the exception roll, then the strikeout roll.
    dice.scriptThrow(10, 216); // no exception: lowered
    dice.scriptThrow(85, 216); // strikeouts adjusted: 30 x 1.125
    const BattingSplits lowered = splitBatting(totals, HandLeft, true, dice);
    EXPECT_EQ(lowered.H.left, 26);
    // The strikeout factor works on the plain 30, not on a lowered 26: 33.75 rounds to 34, and 66
    // remain. Strikeouts can therefore go up while hits go down.
    EXPECT_EQ(lowered.SO.left, 34);
    EXPECT_EQ(lowered.SO.right, 66);
}

TEST(ImportedStats, PitcherTypeFromGamesStarted)
{
    // The cases sit on both edges: 25 starts in 100 is still R and 26 is B; 2 in 3 is still B and
    // 67 in 100 is S. A pitcher with no games counts as S.
    const struct {
        int games, started;
        char type;
    } cases[] = {{100, 67, 'S'}, {100, 66, 'B'}, {100, 26, 'B'}, {100, 25, 'R'}, {3, 2, 'B'}, {0, 0, 'S'}};
    for (const auto& c : cases)
        EXPECT_EQ(pitcherTypeOf(c.games, c.started), QChar(c.type)) << c.games << "/" << c.started;
}

TEST(ImportedStats, PositionTotalsSumTheSelectedLinesOwnYearAndStint)
{
    PlayerSeasons pitcher;
    pitcher.kind = ImportKind::Pitcher;
    // The stint is left at its default, which matches the stint 1 fielding lines below.
    PitchingSeasonLine first;
    first.yearID = 1985;
    PitchingSeasonLine second = first;
    second.stint = 2;
    pitcher.pitching = {first, second};
    pitcher.fielding = {
        {1985, 1, "P", 30, 5, 10, 1, 1, 0},
        {1985, 1, "C", 2, 1, 0, 0, 0, 0}, // no slot for a pitcher: ends the line's scan
        {1985, 1, "1B", 2, 3, 0, 0, 0, 0},
        {1985, 2, "1B", 4, 7, 0, 0, 0, 0},
        {1985, 2, "DH", 9, 0, 0, 0, 0, 0},
    };
    // The numbers are indexes into the pitching lines. For a pitcher, slot 0 is P, slot 1 is 1B
    // and slot 8 is DH.
    const PositionTotals both = sumPositionTotals(pitcher, {0, 1});
    EXPECT_EQ(both[0].G, 30);
    EXPECT_EQ(both[0].POS, "P");
    EXPECT_EQ(both[1].G, 4); // the first stint's 1B line is past its "C"
    EXPECT_EQ(both[8].G, 9);
    // With the first stint unselected, its 30 games as P drop out.
    const PositionTotals secondOnly = sumPositionTotals(pitcher, {1});
    EXPECT_EQ(secondOnly[0].G, 0);
    EXPECT_EQ(secondOnly[1].PO, 7);

    // For a batter, slot 0 is the catcher and P has no slot, so the P line ends the scan before
    // the five games at 1B. The trailing blank in "C " does not prevent the match and is kept in
    // the total.
    PlayerSeasons batter;
    batter.batting.resize(1);
    batter.batting[0].yearID = 1985;
    batter.fielding
        = {{1985, 1, "C ", 100, 600, 50, 8, 4, 9}, {1985, 1, "P", 1, 0, 0, 0, 0, 0}, {1985, 1, "1B", 5, 0, 0, 0, 0, 0}};
    const PositionTotals catcher = sumPositionTotals(batter, {0});
    EXPECT_EQ(catcher[0].POS, "C ");
    EXPECT_EQ(catcher[0].PB, 9);
    EXPECT_EQ(catcher[1].G, 0);
}

TEST(ImportedStats, PitcherRowsEraOfTheSummedInningsPairedBattingAndAReliever)
{
    SeasonFile season;
    Database& db = *season.db;
    PlayerSeasons seasons;
    seasons.kind = ImportKind::Pitcher;
    PitchingSeasonLine a;
    a.yearID = 1984;
    a.Games = 30;
    a.GS = 15;
    a.ERA = 1.8; // 20 earned runs in 100 innings
    a.ER = 20;
    a.IPOuts = 300;
    // The copy keeps 30 games and 15 starts, so the two lines together make 30 starts in 60 games,
    // which is type B.
    PitchingSeasonLine b = a;
    b.yearID = 1985;
    b.ERA = 5.4; // 30 in 50
    b.ER = 30;
    b.IPOuts = 150;
    seasons.pitching = {a, b};
    BattingSeasonLine bat1985;
    bat1985.yearID = 1985;
    bat1985.AB = 40;
    bat1985.H = 8;
    seasons.batting = {bat1985}; // only 1985 has a batting line
    seasons.fielding = {{1984, 1, "P", 30, 3, 20, 1, 0, 0}, {1985, 1, "P", 30, 4, 25, 2, 1, 0}};

    Transaction transaction(db);
    NewPlayer player;
    player.kind = PlayerKind::Pitcher;
    player.teamID = "ANA";
    player.playerName = "Vida Blue";
    player.LahmanPlayerID = "bluevi01";
    // The player's row must exist first, because the statistics import is given its playerID.
    const qint32 first = AddNewPlayerRows(db, player).playerID;
    const ImportedStatsTarget target{"bluevi01", "ANA", 1985, 1};
    PositionTotals totals;
    const PitcherStatsResult result
        = ImportPitcherStats(db, target, seasons, {0, 1}, {first, "Vida Blue", 1, HandLeft, HandLeft}, totals);
    EXPECT_EQ(result.ImportPitcherType, u'B');
    // A pitcher of type B is stored twice, the first row as S and a second one as R. The second ID
    // is the key of a query below, so the test stops if it is missing.
    ASSERT_NE(result.SecondPitcherID, 0);
    // 50 earned runs in 150 innings, not the mean of the two lines' ERAs (3.60).
    EXPECT_DOUBLE_EQ(db.scalar("SELECT ERA FROM LahmanPitching WHERE playerID = 'bluevi01'").toDouble(), 3.0);
    EXPECT_EQ(db.scalar("SELECT EPC FROM LahmanPitching WHERE playerID = 'bluevi01'").toText(), "2");
    EXPECT_EQ(count(db, "SELECT IPOuts FROM LahmanPitching WHERE playerID = 'bluevi01'"), 450);
    // The games add up to 30 for each year, although the one batting line sets none.
    EXPECT_EQ(count(db, "SELECT G FROM LahmanBatting WHERE playerID = 'bluevi01'"), 60);
    EXPECT_EQ(count(db, "SELECT AB FROM LahmanBatting WHERE playerID = 'bluevi01'"), 40);
    EXPECT_EQ(db.scalar("SELECT pitcherType FROM ZOLTPitchers WHERE playerID = ?", {first}).toText(), "S");
    EXPECT_EQ(
        db.scalar("SELECT pitcherType FROM ZOLTPitchers WHERE playerID = ?", {result.SecondPitcherID}).toText(), "R");
    EXPECT_EQ(count(db, "SELECT count(*) FROM ZOLTPitchers WHERE LahmanPlayerID = 'bluevi01' AND teamID = 'ANA'"), 2);
    // The totals are filled through the last argument: 30 + 30 games and 20 + 25 assists.
    EXPECT_EQ(totals[0].G, 60);
    EXPECT_EQ(totals[0].A, 45);
}

TEST(ImportedStats, ReimportRewritesTheRowsOfThatPlayerAndTeamOnly)
{
    SeasonFile season;
    Database& db = *season.db;
    // An earlier row of the same player and team, whose at-bats must be replaced and not added to.
    db.execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, teamID, yearID, stint, AB) "
               "VALUES ('m', 'ANA', 'NYA', 1980, 3, 999)");
    // One row to be replaced and two that must survive: the same player with another team, and
    // another player with this team.
    db.execute("INSERT INTO LahmanFielding (playerID, ZOLTTeamID, teamID, yearID, stint, POS, G) "
               "VALUES ('m', 'ANA', 'NYA', 1980, 3, 'SS', 5), ('m', 'SEA', 'SEA', 1980, 1, 'SS', 6), "
               "('x', 'ANA', 'ANA', 1980, 1, 'SS', 7)");
    PlayerSeasons seasons;
    BattingSeasonLine line;
    line.yearID = 1985;
    line.G = 150;
    line.AB = 600;
    line.H = 180;
    seasons.batting = {line, line};
    seasons.fielding = {{1985, 1, "1B", 140, 1300, 90, 120, 7, 0}, {1985, 1, "DH", 10, 0, 0, 0, 0, 0}};
    ScriptedDice dice;
    const ImportedStatsTarget target{"m", "ANA", 1985, 1};
    // The totals returned here are what the fielding import writes, so this call comes first. A
    // switch hitter needs no rolls, so the dice have no script.
    const PositionTotals totals = ImportBatterStats(db, target, seasons, {0, 1}, HandBoth, false, dice);
    ImportFieldingStats(db, target, totals);

    EXPECT_EQ(count(db, "SELECT count(*) FROM LahmanBatting WHERE playerID = 'm'"), 1);
    EXPECT_EQ(count(db, "SELECT AB FROM LahmanBatting WHERE playerID = 'm'"), 1200);
    // 180 + 180 hits, of which 30 percent is 108.
    EXPECT_EQ(count(db, "SELECT vsLeftH FROM LahmanBatting WHERE playerID = 'm'"), 108);
    EXPECT_EQ(count(db, "SELECT yearID FROM LahmanBatting WHERE playerID = 'm'"), 1980); // kept
    EXPECT_EQ(db.scalar("SELECT HitRunRating FROM LahmanBatting WHERE playerID = 'm'").toText(), "2");
    // One 1B row; the DH games and the old ANA row gone; the other team's and player's rows kept.
    EXPECT_EQ(count(db, "SELECT count(*) FROM LahmanFielding WHERE playerID = 'm' AND ZOLTTeamID = 'ANA'"), 1);
    // Both selected lines have the same year and stint, so the one 1B line is counted for each:
    // 140 + 140.
    EXPECT_EQ(
        count(db, "SELECT G FROM LahmanFielding WHERE playerID = 'm' AND ZOLTTeamID = 'ANA' AND POS = '1B'"), 280);
    EXPECT_EQ(count(db, "SELECT count(*) FROM LahmanFielding WHERE playerID <> 'm' OR ZOLTTeamID <> 'ANA'"), 2);
}
