// Adding a player by hand and importing real players from the 1985 Lahman files onto a team of
// another season: the new rows, the checks, the year effect, the generated chart, the duplicate
// and a failure that leaves the season as it was.
#include "league/addplayer/PlayerImport.h"
#include "league/addplayer/LahmanPlayerSearch.h"
#include "league/addplayer/LahmanPlayerSeasons.h"
#include "league/addplayer/NewPlayerRows.h"

#include "support/DatabaseDump.h"
#include "support/FakeServices.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "transfer/lahman/LahmanSource.h"

#include <gtest/gtest.h>

namespace {

// Runs the add and import functions against a 1998 season that has one team and no players, then
// reads the season's tables to see what was written. An import goes through the stages the window
// uses: search for the player, load his seasons, build a request, check it, run it. The fixture
// holds the season, the program with its common database, and the Lahman source, and gtest builds
// a new fixture for each test, so rows left by one test never reach another.
class PlayerImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        season = Database::open(folder.addSeason(QStringLiteral("1998 Season"), false));
        SeasonBuilder builder(*season);
        // The division is given league 1, so the league is added first. No players are added,
        // which is why later tests can expect exact row counts.
        builder.addLeague(1, "American League", "AL");
        builder.addDivision(1, "West", 1);
        builder.addTeam("ANA", "Anaheim Angels");
    }

    // Opens the 1985 files on the first call and keeps them for the rest of the test, so tests
    // that never import do not load them. The source stays owned by the fixture, and callers get a
    // reference. ASSERT macros cannot be used here because the function returns a value.
    LahmanSource& lahman()
    {
        if (!source) {
            LahmanOpenResult opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
            EXPECT_EQ(opened.status, LahmanOpenStatus::Loaded) << opened.message.toStdString();
            source = std::move(opened.source);
        }
        return *source;
    }

    // The request the window makes for the player found by the filter, all his seasons selected.
    PlayerImportRequest requestFor(const QString& filter, PlayerSeasons& seasons)
    {
        const auto players = searchLahmanPlayers(lahman().db(), filter);
        // The filter has to single out one player, because the first entry is taken without
        // looking further.
        EXPECT_EQ(players.size(), 1u) << filter.toStdString();
        const LahmanPlayerEntry& player = players.at(0);
        // The seasons go back to the caller through the reference because runPlayerImport needs
        // them next to the request: the numbers in selected are positions in this very list.
        seasons = LoadLahmanPlayerSeasons(lahman().db(), player.playerID);
        PlayerImportRequest request;
        request.teamID = "ANA";
        request.ImportPlayerID = player.playerID;
        request.ImportPlayerName = player.name;
        request.ImportBatsColor = batsColourOf(player.bats);
        request.ImportThrowsColor = throwsColourOf(player.throws);
        for (int item = 0; item < seasons.listedCount(); ++item)
            request.selected.push_back(item);
        // The year effect is looked up by the first listed season alone, even when several are
        // selected.
        const auto era = LoadImportYearEffect(*program->CommonDb, seasons.listedYear(0), seasons.listedLeague(0));
        EXPECT_TRUE(era.has_value());
        request.SelectedEraID = era->EraId;
        // The factors are passed as text, as typed in the window, and are parsed later by the
        // check and the import.
        request.paFactorText = QString::number(era->PAFactor);
        // Both texts are filled whatever the player's kind, since the check reads only the one for
        // the kind it is given. A 1 is accepted for pitchers, though the batters' factor must stay
        // below 1.
        request.pitcherOutText = "1";
        return request;
    }

    qint64 number(const QString& sql, const Params& params = {}) { return season->scalar(sql, params).toInt64(); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<Database> season;
    std::unique_ptr<LahmanSource> source;
    ScriptedDice dice;
};

} // namespace

TEST_F(PlayerImportTest, PlayersMadeByHandGetBlankChartsAndNoOutsideId)
{
    // A batter's throwing hand and pitcher type are filled in here too, and they do not stop the
    // row from being added.
    NewPlayerChoices batter{"Switch Hitter", PlayerKind::Batter, HandBoth, HandLeft, NewPitcherType::Reliever};
    const AddPlayerResult added = addPlayerByHand(*season, "ANA", 1, batter);
    ASSERT_FALSE(added.problem);
    auto row = season->openRecordset("SELECT * FROM ZOLTBatters WHERE playerID = ?", {added.ids.playerID});
    EXPECT_EQ(row["bats"].toLong(), 65535);
    EXPECT_EQ(row["LahmanPlayerID"].toText(), "");
    // An empty chart cell holds one space, not an empty text or a null. Code that looks for
    // unfilled cells has to trim first.
    EXPECT_EQ(row["vsL10"].toText(), " ");
    EXPECT_EQ(row["vsR39Color"].toLong(), 16777215);
    EXPECT_EQ(row["teamID"].toText(), "ANA");

    NewPlayerChoices pitcher{"Two Way", PlayerKind::Pitcher, HandRight, HandLeft, NewPitcherType::Both};
    const AddPlayerResult both = addPlayerByHand(*season, "ANA", 1, pitcher);
    // A pitcher of both types becomes two rows, and the second one's ID is returned separately. It
    // is 0 when there is no second row.
    ASSERT_NE(both.ids.secondPitcherID, 0);
    auto rows = season->openRecordset(
        "SELECT pitcherType, throws, pitch10, pitch15, pitch16, pitch39Color, Bat10Color FROM ZOLTPitchers "
        "WHERE playerName = 'Two Way' ORDER BY playerID");
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows["pitcherType"].toText(), "S");
    // The hand comes from the throws choice, left, and not from the bats choice, right.
    EXPECT_EQ(rows["throws"].toLong(), 255);
    // A new pitcher's chart is not blank throughout: cells 10 and 15 start with "D", while 16
    // holds the single space.
    EXPECT_EQ(rows["pitch10"].toText(), "D");
    EXPECT_EQ(rows["pitch15"].toText(), "D");
    EXPECT_EQ(rows["pitch16"].toText(), " ");
    EXPECT_EQ(rows["pitch39Color"].toLong(), 65280);
    EXPECT_EQ(rows["Bat10Color"].toLong(), 16777215);
    // The starter is inserted before the reliever, so ordering by playerID puts "S" first.
    rows.moveNext();
    EXPECT_EQ(rows["pitcherType"].toText(), "R");
}

TEST_F(PlayerImportTest, ChecksOfTheAddCommandInTheirOrder)
{
    // Each row but the last lacks what its message asks for, and some lack later items as well,
    // which fixes the order: name, comma, type, bats, throws, pitcher type. A name of three spaces
    // passes the name check, so the missing type is reported. A batter needs neither a throwing
    // hand nor a pitcher type.
    const struct {
        NewPlayerChoices choices;
        const char* message;
    } cases[] = {
        {{"", PlayerKind::Batter, HandLeft, {}, {}}, "Please specify Player Name."},
        {{"Smith, Ozzie", PlayerKind::Batter, HandLeft, {}, {}}, "Comma character cannot be used for player name."},
        {{"   ", {}, HandLeft, {}, {}}, "Please specify Player Type."},
        {{"A", PlayerKind::Batter, {}, {}, {}}, "Please select Bats button."},
        {{"A", PlayerKind::Pitcher, HandLeft, {}, {}}, "Please select Throws button."},
        {{"A", PlayerKind::Pitcher, HandLeft, HandLeft, {}}, "Please specify Pitcher Type."},
        {{"A", PlayerKind::Batter, HandLeft, {}, {}}, ""},
    };
    for (const auto& c : cases) {
        // No problem comes back as an empty optional, which is compared here as an empty text.
        const auto problem = checkNewPlayer(c.choices);
        EXPECT_EQ(problem ? problem->message : QString(), QString::fromLatin1(c.message));
    }
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters"), 0);
}

TEST_F(PlayerImportTest, ImportChecksFactorsAndEra)
{
    // A batter's factor must lie strictly between 0 and 1: 0.999 passes, 0 and 1 do not. A
    // pitcher's must be above 0 and finite, so 2.5 passes. The factor is checked before the era,
    // as the empty factor without an era shows, and with generate off neither is looked at. The
    // words nan and inf matter because they can parse as numbers, and a comparison with nan is
    // false, so a plain range test could let it through.
    const struct {
        ImportKind kind;
        const char* factor;
        bool era;
        bool generate;
        const char* message;
    } cases[] = {
        {ImportKind::Batter, "0.999", true, true, ""},
        {ImportKind::Batter, "1", true, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "0", true, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "-0.5", true, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "abc", true, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "nan", true, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "", false, true, "Invalid PA Percentage to Generate Batter Cells."},
        {ImportKind::Batter, "0.9", false, true, "Please select a Year Effect to Generate Player Chart"},
        {ImportKind::Batter, "", false, false, ""},
        {ImportKind::Pitcher, "2.5", true, true, ""},
        {ImportKind::Pitcher, "0", false, true, "Invalid Percentage to Generate Pitcher Cells."},
        {ImportKind::Pitcher, "nan", true, true, "Invalid Percentage to Generate Pitcher Cells."},
        {ImportKind::Pitcher, "inf", true, true, "Invalid Percentage to Generate Pitcher Cells."},
    };
    for (const auto& c : cases) {
        PlayerImportRequest request;
        request.selected = {0};
        request.generate = c.generate;
        (c.kind == ImportKind::Batter ? request.paFactorText : request.pitcherOutText) = QString::fromLatin1(c.factor);
        if (c.era)
            request.SelectedEraID = 1;
        const auto problem = checkPlayerImport(request, c.kind);
        EXPECT_EQ(problem ? problem->message : QString(), QString::fromLatin1(c.message)) << c.factor;
    }
    // A request with nothing filled in is told about the missing seasons, not about its factor or
    // era.
    PlayerImportRequest none;
    EXPECT_EQ(checkPlayerImport(none, ImportKind::Batter)->message, "There are no seasons selected for Player Import");
}

TEST_F(PlayerImportTest, YearEffectOfTheSeasonsLeague)
{
    Database& common = *program->CommonDb;
    const auto al = LoadImportYearEffect(common, 1985, "AL");
    // Both leagues of one year must give their own era. Were the league ignored, a National League
    // player's chart would be made from American League figures.
    const auto nl = LoadImportYearEffect(common, 1985, "NL");
    ASSERT_TRUE(al && nl);
    EXPECT_NE(al->EraId, nl->EraId);
    EXPECT_EQ(common.scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {al->EraId}).toText(), "1985 AL");
    // No era names the league: the year's first.
    const auto other = LoadImportYearEffect(common, 1985, "FL");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->EraId, common.scalar("SELECT EraId FROM ZOLTYears WHERE yearID = 1985").toInt64());
    // A year with no era at all gives nothing; no neighbouring year stands in for it.
    EXPECT_FALSE(LoadImportYearEffect(common, 1850, "AL"));
    // The overload that takes an era's ID must lead back to the same era, since a request carries
    // only that ID.
    EXPECT_EQ(LoadImportYearEffect(common, al->EraId)->EraId, al->EraId);
    EXPECT_GE(LoadYearEffectList(common).size(), 3u);
}

TEST_F(PlayerImportTest, BatterFrom1985GetsStatisticsFieldingAndAChart)
{
    PlayerSeasons seasons;
    const PlayerImportRequest request = requestFor("don mattingly", seasons);
    EXPECT_EQ(seasons.kind, ImportKind::Batter);
    ASSERT_FALSE(checkPlayerImport(request, seasons.kind));
    // Asked before the import so that the true answer further down can only come from the row the
    // import adds.
    EXPECT_FALSE(importDuplicateExists(*season, request, seasons.kind));

    const PlayerImportResult result = runPlayerImport(*season, *program->CommonDb, seasons, request, dice);
    ASSERT_TRUE(result.imported) << result.message.toStdString();
    EXPECT_TRUE(result.message.startsWith("Player Chart has been Generated."));
    auto row = season->openRecordset("SELECT * FROM ZOLTBatters WHERE playerID = ?", {result.playerID});
    EXPECT_EQ(row["LahmanPlayerID"].toText(), "mattido01");
    EXPECT_EQ(row["playerName"].toText(), "Don Mattingly");
    EXPECT_EQ(row["bats"].toLong(), 255);
    // Counts the right-handed cells that hold more than the single space of a blank one. The chart
    // has 30 cells, 10 to 39, and more than 20 must be filled; the exact number is left open.
    int filled = 0;
    for (int cell = 10; cell <= 39; ++cell)
        filled += row[QStringLiteral("vsR%1").arg(cell)].toText().trimmed().isEmpty() ? 0 : 1;
    EXPECT_GT(filled, 20);
    // The statistics are stored under the Lahman ID and the team he was imported to, not the team
    // he played for in 1985.
    EXPECT_EQ(number("SELECT H FROM LahmanBatting WHERE playerID = 'mattido01' AND ZOLTTeamID = 'ANA'"), 211);
    // The hits against left-handers and right-handers must add up to the full 211, so no hit may
    // be lost or gained in rounding.
    EXPECT_EQ(number("SELECT vsLeftH + vsRightH FROM LahmanBatting WHERE playerID = 'mattido01'"), 211);
    // The row keeps the year of the real season although it sits in a 1998 season file.
    EXPECT_EQ(number("SELECT yearID FROM LahmanBatting WHERE playerID = 'mattido01'"), 1985);
    EXPECT_EQ(season->scalar("SELECT POS FROM LahmanFielding WHERE playerID = 'mattido01'").toText(), "1B");
    EXPECT_EQ(number("SELECT G FROM LahmanFielding WHERE playerID = 'mattido01'"), 159);

    // The second import of the same player is asked about; answered Yes it adds a row and
    // rewrites his statistics.
    EXPECT_TRUE(importDuplicateExists(*season, request, seasons.kind));
    EXPECT_EQ(importDuplicateQuestion(request.ImportPlayerName),
        "Don Mattingly already exists on this team.\nClick Yes to import Don Mattingly again, otherwise Click No.");
    ASSERT_TRUE(runPlayerImport(*season, *program->CommonDb, seasons, request, dice).imported);
    // Each import adds a batter with a playerID of his own, so two stand side by side. The
    // statistics go by the Lahman ID, and a second row there would count his season twice.
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters WHERE LahmanPlayerID = 'mattido01'"), 2);
    EXPECT_EQ(number("SELECT count(*) FROM LahmanBatting WHERE playerID = 'mattido01'"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM LahmanFielding WHERE playerID = 'mattido01'"), 1);
}

TEST_F(PlayerImportTest, StarterAndRelieverFrom1985GetsTwoCharts)
{
    PlayerSeasons seasons;
    const PlayerImportRequest request = requestFor("vida blue", seasons);
    ASSERT_EQ(seasons.kind, ImportKind::Pitcher);
    const PlayerImportResult result = runPlayerImport(*season, *program->CommonDb, seasons, request, dice);
    ASSERT_TRUE(result.imported) << result.message.toStdString();
    // This pitcher both started and relieved in 1985, so one import gives two chart rows that
    // share one Lahman ID.
    ASSERT_NE(result.secondPitcherID, 0);
    auto rows = season->openRecordset(
        "SELECT playerID, pitcherType, pitch20, SOChance FROM ZOLTPitchers WHERE LahmanPlayerID = 'bluevi01' "
        "ORDER BY playerID");
    ASSERT_EQ(rows.recordCount(), 2);
    for (const char* type : {"S", "R"}) {
        EXPECT_EQ(rows["pitcherType"].toText(), type);
        // Checked for both rows, because generating only the first chart would leave the reliever
        // without ratings.
        EXPECT_GT(rows["SOChance"].toDouble(), 0) << type;
        rows.moveNext();
    }
    EXPECT_EQ(season->scalar("SELECT POS FROM LahmanFielding WHERE playerID = 'bluevi01'").toText(), "P");
    // The statistics are not divided between the two rows: the 33 games are his whole season.
    EXPECT_EQ(number("SELECT G FROM LahmanPitching WHERE playerID = 'bluevi01'"), 33);
}

TEST_F(PlayerImportTest, WithoutGenerationOnlyTheStatisticsAreWritten)
{
    PlayerSeasons seasons;
    PlayerImportRequest request = requestFor("dwight gooden", seasons);
    // The request generates a chart unless told otherwise, so this has to be switched off by hand.
    request.generate = false;
    const PlayerImportResult result = runPlayerImport(*season, *program->CommonDb, seasons, request, dice);
    ASSERT_TRUE(result.imported);
    EXPECT_EQ(result.message,
        "Player stats have been imported.\n\nGo to the Chart Editor screen and Click Generate Player Chart to "
        "generate a chart for Dwight Gooden");
    // The chart keeps the single space of a new row, which shows that no generation ran.
    EXPECT_EQ(season->scalar("SELECT pitch20 FROM ZOLTPitchers WHERE playerID = ?", {result.playerID}).toText(), " ");
    // Innings are stored as outs: 830 is 3 x 276 + 2, or 276 innings and two outs.
    EXPECT_EQ(number("SELECT IPOuts FROM LahmanPitching WHERE playerID = 'goodedw01'"), 830);
}

// What the generation could not do for the player is told with the success; a player it passed
// over without a chart is not imported, as the Chart Editor refuses his Generate.
TEST_F(PlayerImportTest, WhatTheGenerationCouldNotDoIsToldAndAPlayerLeftWithoutAChartIsNotImported)
{
    PlayerSeasons seasons;
    const PlayerImportRequest request = requestFor("don mattingly", seasons);
    // Only the copy in memory is changed. The import is not given the Lahman database, so it has
    // to work from the seasons passed in.
    PlayerSeasons withoutAtBats = seasons;
    for (BattingSeasonLine& line : withoutAtBats.batting)
        line.AB = 0;
    const PlayerImportResult told = runPlayerImport(*season, *program->CommonDb, withoutAtBats, request, dice);
    ASSERT_TRUE(told.imported) << told.message.toStdString();
    EXPECT_TRUE(told.message.startsWith("Player Chart has been Generated.")) << told.message.toStdString();
    // The generation's remark follows the normal success text after a blank line, so both ends of
    // the message are checked.
    EXPECT_TRUE(told.message.endsWith("\n\nDon Mattingly (ANA): no at-bats: walk and strikeout ratings 40"))
        << told.message.toStdString();

    PlayerSeasons pitcherSeasons;
    const PlayerImportRequest pitcher = requestFor("dwight gooden", pitcherSeasons);
    for (PitchingSeasonLine& line : pitcherSeasons.pitching)
        line.BF = 40000;
    // Taken after the first import, so the comparison also shows that the refusal leaves the
    // batter added above untouched.
    const QString before = dumpDatabase(*season);
    const PlayerImportResult refused = runPlayerImport(*season, *program->CommonDb, pitcherSeasons, pitcher, dice);
    EXPECT_FALSE(refused.imported);
    EXPECT_EQ(refused.message.toStdString(),
        "The player was not imported: The player's chart could not be generated.\n"
        "Dwight Gooden (ANA): no chart (a count out of range (40000))");
    EXPECT_EQ(dumpDatabase(*season), before);
}

TEST_F(PlayerImportTest, AFailureLeavesTheSeasonAsItWas)
{
    PlayerSeasons seasons;
    const PlayerImportRequest request = requestFor("don mattingly", seasons);
    // Makes the import fail partway with a real database error. Rows written to other tables
    // before the fielding insert have to be undone, which the equal dumps prove.
    season->execute("CREATE TRIGGER refuse BEFORE INSERT ON LahmanFielding BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const QString before = dumpDatabase(*season);
    const PlayerImportResult result = runPlayerImport(*season, *program->CommonDb, seasons, request, dice);
    EXPECT_FALSE(result.imported);
    EXPECT_TRUE(result.message.startsWith("The player was not imported")) << result.message.toStdString();
    EXPECT_EQ(dumpDatabase(*season), before);

    season->execute("DROP TRIGGER refuse");
    // A new dump is needed once the trigger is dropped, so that the next comparison is between
    // like states.
    const QString withoutTrigger = dumpDatabase(*season);
    PlayerSeasons huge = seasons;
    huge.batting.push_back(huge.batting.at(0));
    // With both rows selected the at-bats sum to 40000, and it is the total, not a single season,
    // that the message refuses.
    huge.batting[0].AB = huge.batting[1].AB = 20000;
    PlayerImportRequest both = request;
    both.selected = {0, 1};
    const PlayerImportResult tooLarge = runPlayerImport(*season, *program->CommonDb, huge, both, dice);
    EXPECT_FALSE(tooLarge.imported);
    EXPECT_EQ(
        tooLarge.message, "The player was not imported: the selected seasons' totals are too large to be stored.");
    EXPECT_EQ(dumpDatabase(*season), withoutTrigger);

    PlayerImportRequest noEra = request;
    // An era ID that is set but matches no era. checkPlayerImport is not called here, so the run
    // itself has to notice.
    noEra.SelectedEraID = 9999;
    const PlayerImportResult missing = runPlayerImport(*season, *program->CommonDb, seasons, noEra, dice);
    EXPECT_FALSE(missing.imported);
    // None of the three failed runs may have left a batter behind.
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters"), 0);
}
