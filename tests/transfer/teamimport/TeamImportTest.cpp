// Copying a team of another season: the team row and its settings, the players with new keys,
// the real-life lines, the lineups with every slot translated and the head-to-head pairs; the
// refusals; a failure at any write leaves the season as it was.
#include "TeamImportFixture.h"

#include "transfer/teamimport/TeamImport.h"

#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"

#include <QSet>

#include <algorithm>

namespace team_import_tests {
namespace {

using team_import_fixture::TeamImportFixture;

// Runs CopyTeamFromSeason between two open databases and compares what arrives in the target with
// the rows the fixture wrote. Each test works through import() or calls the copy directly, then
// reads the outcome: a result with message, title and focus, and a record of what was made, with
// the ID maps and the new lineup IDs. Whole-database dumps taken before and after show that a
// refusal or a failure left nothing behind. Expected values come from the fixture, so a number
// changed there has to be changed here too.
class TeamImportTest : public TeamImportFixture {
protected:
    // The fixture's constructor has already run, so the target file is filled and its first
    // connection closed by the time this one opens.
    TeamImportTest()
        : target(Database::open(targetPath))
    {
    }

    // The entry lists Team ID, short name and full name in that order. Tests that look for STL
    // rows depend on these defaults.
    TeamImportOutcome import(
        const NewTeamEntry& entry = {"STL", "Cards", "St. Louis 1985"}, const QString& from = "SLN")
    {
        return CopyTeamFromSeason(*source, *target, from, entry);
    }
    QStringList targetColumn(const QString& sql, const Params& params = {})
    {
        return column(sql, params, target.get());
    }
    // The new ID of a source player, through the map the import returned.
    static qint32 newID(const PlayerIDMap& map, qint32 oldID)
    {
        for (const auto& entry : map)
            if (entry.OldPlayerID == oldID)
                return entry.NewPlayerID;
        // An unmapped player gives -1, not 0, because 0 is what an untranslated lineup slot holds;
        // a hole in the map then fails the comparison instead of matching.
        return -1;
    }

    std::unique_ptr<Database> target;
};

TEST_F(TeamImportTest, TheTeamArrivesWithNewKeysItsSettingsAndItsRealLifeLines)
{
    // Taken before the import so that the last check can prove that reading the source changed
    // nothing in it.
    const QString sourceBefore = dumpDatabase(*source);
    const auto outcome = import();
    // Stops the test here on a refusal, since the checks below need the rows and maps of a
    // finished import.
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.message.toStdString();
    const TeamImportMade& made = outcome.made;

    // The team row: league 1 division 1, the source's identity and settings, no record.
    auto team = target->openRecordset("SELECT * FROM ZOLTTeams WHERE teamID = 'STL'");
    ASSERT_EQ(team.recordCount(), 1);
    EXPECT_EQ(team["TeamIdx"].toLong(), made.TeamIdx);
    EXPECT_NE(made.TeamIdx, nyaIdx);
    EXPECT_EQ(team["fullName"].toText(), "St. Louis 1985");
    EXPECT_EQ(team["shortName"].toText(), "Cards");
    EXPECT_EQ(team["lgIdx"].toLong(), 1);
    EXPECT_EQ(team["divIdx"].toLong(), 1);
    // These fields are compared with the source row itself, as text, so the fixture's values are
    // not repeated here; the field name is printed on a failure.
    for (const char* field : {"lgID", "yearID", "ActualWins", "ActualLosses", "RdForeClr", "HmBackClr", "ParkID",
             "ComputerManaged", "AnthemType", "ImageFile"})
        EXPECT_EQ(team[field].toText(),
            source->scalar(QStringLiteral("SELECT %1 FROM ZOLTTeams WHERE teamID = 'SLN'").arg(field)).toText())
            << field;
    // The source holds -1 here and 50 wins, so both zeros show a reset and not a copied value.
    EXPECT_EQ(team["AlwaysHumanManaged"].toLong(), 0);
    EXPECT_EQ(team["W"].toLong(), 0);
    // The seven settings are joined into one string in the order of the fixture's INSERT: 3, 3, 1,
    // 2, 1, 3, 1.
    EXPECT_EQ(targetColumn("SELECT Bunting || BaseStealing || BaseRunning || PinchHitting || PinchRunning || "
                           "RelieverUsage || DefensiveSubs FROM ComputerManager WHERE teamID = 'STL'"),
        QStringList{"3312131"});

    // The players: counts kept, every key new, the map in source order.
    ASSERT_EQ(made.BatterIDMap.size(), 25u);
    // The sizes are asserted because the loop below indexes the batter map by the source's
    // positions.
    ASSERT_EQ(made.PitcherIDMap.size(), 12u);
    QSet<qint32> oldBatters(batters.begin(), batters.end());
    for (std::size_t i = 0; i < batters.size(); ++i) {
        EXPECT_EQ(made.BatterIDMap[i].OldPlayerID, batters[i]);
        // A new ID may not equal any source batter's ID. Otherwise a lineup slot copied without
        // translation could pass for a translated one.
        EXPECT_FALSE(oldBatters.contains(made.BatterIDMap[i].NewPlayerID));
    }
    EXPECT_EQ(targetColumn("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'STL'"), QStringList{"25"});
    EXPECT_EQ(targetColumn("SELECT COUNT(*) FROM ZOLTPitchers WHERE teamID = 'STL'"), QStringList{"12"});
    // Batter 25 is the one with Inactive set, so that flag can be checked together with the fields
    // that are reset.
    const qint32 lastBatter = newID(made.BatterIDMap, batters[24]);
    // Name, real-life ID and league 2 are kept, although the team itself moved to league 1. AB
    // 400, InjuredDays 3 and the injury date all become 0, and Inactive is still set, which gives
    // the final 1.
    EXPECT_EQ(
        targetColumn("SELECT playerName || '/' || LahmanPlayerID || '/' || lgIdx || '/' || AB || '/' || "
                     "InjuredDays || '/' || InjuryDate || '/' || (Inactive <> 0) FROM ZOLTBatters WHERE playerID = ?",
            {lastBatter}),
        QStringList{"Batter 25/bat25/2/0/0/0/1"});
    // The fixture's 2 rest days, day 120 and 10 wins all become 0, while the type S stays.
    EXPECT_EQ(targetColumn("SELECT PitcherRestDays || '/' || PitchedOnDay || '/' || W || '/' || pitcherType "
                           "FROM ZOLTPitchers WHERE playerID = ?",
                  {newID(made.PitcherIDMap, pitchers[0])}),
        QStringList{"0/0/0/S"});

    // The real-life lines under the new ID, every year, stint and position; a Null stays Null.
    EXPECT_EQ(made.actualRows.batting, 3);
    EXPECT_EQ(made.actualRows.pitching, 3);
    EXPECT_EQ(made.actualRows.fielding, 3);
    // The first text reads bat1, stint 1, SLN, league 2, H 0, no rating. The line keeps its
    // real-life teamID SLN; only ZOLTTeamID is the new STL. In the second, the Null H prints as
    // null and is followed by rating B.
    EXPECT_EQ(targetColumn("SELECT playerID || stint || teamID || lgIdx || COALESCE(H, 'null') || "
                           "COALESCE(HitRunRating, '') FROM LahmanBatting WHERE ZOLTTeamID = 'STL' ORDER BY rowid"),
        (QStringList{"bat11SLN20", "bat12SLN2nullB", "pit11SLN20"}));
    // Both 2B lines arrive, told apart by stint alone, so position by itself does not identify a
    // line.
    EXPECT_EQ(targetColumn("SELECT POS || stint FROM LahmanFielding WHERE ZOLTTeamID = 'STL' ORDER BY rowid"),
        (QStringList{"SS1", "2B1", "2B2"}));

    // Head-to-head: all nine pairs, the existing count kept.
    EXPECT_EQ(made.teamPairs, 9);
    EXPECT_EQ(
        targetColumn("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?", {nyaIdx, bosIdx}),
        QStringList{"7"});

    // The source season is read, never written.
    EXPECT_EQ(dumpDatabase(*source), sourceBefore);
}

TEST_F(TeamImportTest, EveryLineupIsCopiedInOrderWithItsSlotsTranslated)
{
    const auto outcome = import();
    ASSERT_TRUE(outcome.result.ok());
    const TeamImportMade& made = outcome.made;
    // Asserted, because the lambda below indexes this list as far as 60.
    ASSERT_EQ(made.lineupIDs.size(), 63u);
    // Rising IDs mean that ordering by LineupID gives the source's order, which the next
    // comparison and the lookups by index depend on.
    EXPECT_TRUE(std::is_sorted(made.lineupIDs.begin(), made.lineupIDs.end()));
    EXPECT_EQ(targetColumn("SELECT COUNT(*) FROM Lineups WHERE teamID = 'STL'"), QStringList{"63"});
    // Types, depth types and names as in the source, in the source's order.
    const QString shape
        = "SELECT LineupType || DepthType || LineupName FROM Lineups WHERE teamID = ? ORDER BY LineupID";
    EXPECT_EQ(targetColumn(shape, {"STL"}), column(shape, {"SLN"}));

    // Opens the copy of the source lineup at the same index; the copy has an ID of its own, so the
    // source's ID would not find it.
    auto lineup = [&](int index) {
        return target->openRecordset("SELECT * FROM Lineups WHERE LineupID = ?", {made.lineupIDs[std::size_t(index)]});
    };
    auto first = lineup(0);
    for (int slot = 1; slot <= 8; ++slot) {
        // Type B sends slots 1 to 8 through the batter map: slot 3, for example, must hold the new
        // ID of batters[2].
        EXPECT_EQ(first[QStringLiteral("playerID%1").arg(slot)].toLong(),
            newID(made.BatterIDMap, batters[std::size_t(slot - 1)]));
        EXPECT_EQ(first[QStringLiteral("Position%1").arg(slot)].toText(), QStringLiteral("P%1").arg(slot));
    }
    // Type P sends the ninth slot through the pitcher map instead.
    EXPECT_EQ(first["playerID9"].toLong(), newID(made.PitcherIDMap, pitchers[0]));
    EXPECT_EQ(first["playerIDP"].toLong(), newID(made.PitcherIDMap, pitchers[0]));
    EXPECT_EQ(first["LineupName"].toText(), "vs Lefties");
    EXPECT_EQ(first["BattingvsL"].toLong(), -1);
    // The source lineup was assigned to game 17; that link is dropped while the BattingvsL flag is
    // kept.
    EXPECT_EQ(first["GameID"].toLong(), 0);

    // Untranslatable slots get 0 and keep their type and position.
    auto second = lineup(1);
    // Slot 1 is a Mets batter and so not in the map. Slot 2 is on the team, but its lower-case b
    // does not count as B. Slot 3 is a batter looked up as a pitcher. Slot 4 has no type, which
    // reads back as empty text.
    const struct {
        int slot;
        const char* type;
    } untranslated[] = {{1, "B"}, {2, "b"}, {3, "P"}, {4, ""}};
    for (const auto& row : untranslated) {
        EXPECT_EQ(second[QStringLiteral("playerID%1").arg(row.slot)].toLong(), 0) << row.slot;
        EXPECT_EQ(second[QStringLiteral("PlayerType%1").arg(row.slot)].toText(), row.type) << row.slot;
    }
    EXPECT_EQ(second["Position1"].toText(), "SS");
    // Pitcher 999999 is in no map, so the field gets 0 and the lineup is still copied.
    EXPECT_EQ(second["playerIDP"].toLong(), 0);
    EXPECT_EQ(lineup(2)["playerIDP"].toLong(), 0); // a Null stays at the default

    auto catchers = lineup(50);
    EXPECT_EQ(catchers["DepthType"].toText(), "C");
    EXPECT_EQ(catchers["playerID1"].toLong(), newID(made.BatterIDMap, batters[5]));
    auto starters = lineup(60);
    EXPECT_EQ(starters["LineupType"].toText(), "S");
    // The fixture put pitchers[4] before pitchers[1], so this also shows that slots are not sorted
    // by player.
    EXPECT_EQ(starters["playerID1"].toLong(), newID(made.PitcherIDMap, pitchers[4]));
    EXPECT_EQ(starters["playerID2"].toLong(), newID(made.PitcherIDMap, pitchers[1]));
}

TEST_F(TeamImportTest, AnImportIsRefusedBeforeAnythingIsWritten)
{
    // The first import takes the ID STL, which the first two cases then collide with; the dump
    // below therefore already contains that team.
    ASSERT_TRUE(import().result.ok());
    const QString before = dumpDatabase(*target);
    // Each case breaks one rule and leaves the other entries filled in, so the message and the
    // focused control belong to that rule. The lower-case "stl" and "nya" show that IDs are
    // compared without regard to case.
    const struct {
        NewTeamEntry entry;
        const char* message;
        const char* focus;
    } cases[] = {
        {{"STL", "Cards", "St. Louis"}, "Team ID already used - please specify another.", "txtTeamID"},
        {{"stl", "Cards", "St. Louis"}, "Team ID already used - please specify another.", "txtTeamID"},
        {{"nya", "Cards", "St. Louis"}, "Team ID already used - please specify another.", "txtTeamID"},
        {{"", "Cards", "St. Louis"}, "Please specify Team ID.", "txtTeamID"},
        {{"999", "Cards", "St. Louis"}, "Invalid Team ID.", "txtTeamID"},
        {{"998", "Cards", "St. Louis"}, "Invalid Team ID.", "txtTeamID"},
        {{"SL2", "", "St. Louis"}, "Please specify Team Short Name.", "txtTeamShortName"},
        {{"SL2", "Cards", ""}, "Please specify Team Full Name.", "txtTeamName"},
    };
    for (const auto& refused : cases) {
        const auto outcome = import(refused.entry);
        EXPECT_EQ(outcome.result.message, refused.message) << refused.entry.teamID.toStdString();
        EXPECT_EQ(outcome.result.title, "Import Team to Season");
        EXPECT_EQ(outcome.result.focus, refused.focus);
    }
    // A source team gone since the list was read.
    EXPECT_EQ(import({"SL2", "Cards", "St. Louis"}, "XXX").result.message, "Team data error - contact Tarquel");
    // One comparison after all the calls is enough: a row written by any of the refused imports
    // would still be there.
    EXPECT_EQ(dumpDatabase(*target), before);

    // Under another ID the same team comes again, as a separate team with rows of its own.
    const auto again = import({"SL2", "Cards", "St. Louis again"});
    ASSERT_TRUE(again.result.ok());
    EXPECT_EQ(targetColumn("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'SL2'"), QStringList{"25"});
    // NYA, BOS, STL and SL2 make four teams, and every team is paired with every team, itself
    // included: 4 x 4 = 16. After the first import it was 3 x 3 = 9.
    EXPECT_EQ(again.made.teamPairs, 16);
}

// A damaged source team is refused with every player and field named, before anything is
// written: a chart with a Null cell would stop a game, a count out of its range or not whole
// would be stored as something else.
TEST_F(TeamImportTest, ADamagedSourceTeamIsRefusedWithThePlayerAndFieldNamed)
{
    // Taken once for all cases, since no case may change the target.
    const QString before = dumpDatabase(*target);
    // The first word of the text is the kind of player and the rest is the name, hence "Batter
    // Batter 3" for batters[2].
    const QString batter = QStringLiteral("Batter Batter 3 (playerID %1)").arg(batters[2]);
    const QString pitcher = QStringLiteral("Pitcher Pitcher 2 (playerID %1)").arg(pitchers[1]);
    // Each case damages the source with one statement and gives a part of the message to look for.
    // Two damaged fields must both be named, one to a line. The limits are tested from outside:
    // 300 for a range ending at 255, 30 letters for a name of at most 25, and -1 for a count.
    const struct {
        QString damage;
        Params params;
        QString says;
    } cases[] = {
        {"UPDATE ZOLTBatters SET vsL15 = NULL WHERE playerID = ?", {batters[2]}, batter + ", vsL15 is empty."},
        {"UPDATE ZOLTPitchers SET pitch20Color = NULL, Bat31 = NULL WHERE playerID = ?", {pitchers[1]},
            pitcher + ", pitch20Color is empty.\n" + pitcher + ", Bat31 is empty."},
        {"UPDATE ZOLTBatters SET runRating = 300 WHERE playerID = ?", {batters[2]},
            batter + ", runRating: \"300\" is outside the range 0 to 255."},
        {"UPDATE ZOLTBatters SET playerName = ? WHERE playerID = ?", {QString(30, u'x'), batters[0]},
            "is longer than 25 characters."},
        {"UPDATE LahmanBatting SET AB = 9223372036854775807, HR = -99999 WHERE stint = ?", {1},
            "Real-life batting line of bat1, stint 1, AB: \"9223372036854775807\" is outside the range 0 to "
            "32767.\nReal-life batting line of bat1, stint 1, HR: \"-99999\" is below 0."},
        {"UPDATE LahmanBatting SET AB = 'abc' WHERE playerID = ? AND stint = 2", {"bat1"},
            "Real-life batting line of bat1, stint 2, AB: \"abc\" is not a whole number."},
        {"UPDATE LahmanPitching SET IPouts = 3.5 WHERE playerID = ?", {"pit1"},
            "Real-life pitching line of pit1, stint 1, IPOuts: \"3.5\" is not a whole number."},
        {"UPDATE LahmanFielding SET E = -1 WHERE POS = ?", {"SS"}, "Real-life fielding line of bat1, stint 1, SS, E: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage.toStdString());
        const QString sourceBefore = dumpDatabase(*source);
        // Begun before the UPDATE so that the damage falls inside it. The import reads through the
        // same connection and therefore sees the uncommitted values.
        Transaction damage(*source); // rolled back after the case
        source->execute(c.damage, c.params);
        const auto outcome = import();
        EXPECT_TRUE(outcome.result.message.startsWith("The team SLN of that season has values the import cannot "
                                                      "copy; correct them in that season and import again:\n"))
            << outcome.result.message.toStdString();
        EXPECT_TRUE(outcome.result.message.contains(c.says)) << outcome.result.message.toStdString();
        EXPECT_EQ(outcome.result.title, "Import Team to Season");
        // The focus goes to the team grid, not to a text box, because nothing typed in the entry
        // was wrong.
        EXPECT_EQ(outcome.result.focus, "grdTeams");
        EXPECT_EQ(dumpDatabase(*target), before);
    }
}

TEST_F(TeamImportTest, AFailureAtAnyWriteLeavesTheSeasonAsItWas)
{
    // Refusing each table in turn makes the copy fail at a different point, with different rows
    // already written by then.
    for (const char* table : {"ZOLTTeams", "ComputerManager", "ZOLTBatters", "ZOLTPitchers", "LahmanBatting",
             "LahmanPitching", "LahmanFielding", "Lineups", "TeamVsTeam"}) {
        SCOPED_TRACE(table);
        // A temporary trigger belongs to its connection and goes when that closes, so a new
        // connection for each table leaves one trigger active at a time.
        auto fresh = Database::open(targetPath);
        // RAISE(ABORT) undoes the failing statement only and leaves the transaction open, so the
        // rows written earlier disappear only if the copy itself rolls back.
        fresh->execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.%1 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                           .arg(QLatin1String(table)));
        const QString before = dumpDatabase(*fresh);
        // A failed write comes out as a DbError, unlike a refusal, which is returned in the
        // result.
        EXPECT_THROW((void)CopyTeamFromSeason(*source, *fresh, "SLN", {"STL", "Cards", "St. Louis"}), DbError);
        // Checked before the dump: with a transaction still open, this connection would be reading
        // its own uncommitted state.
        EXPECT_EQ(fresh->transactionDepth(), 0);
        EXPECT_EQ(dumpDatabase(*fresh), before);
    }
}

TEST_F(TeamImportTest, ATeamWithoutSettingsPlayersOrLineupsGetsOnlyItsRows)
{
    // The lower-case "nyn" is deliberate; the source rows carry NYN.
    const auto outcome = import({"MET", "Mets", "New York Mets"}, "nyn");
    ASSERT_TRUE(outcome.result.ok());
    // The source ID is found without regard to case; the Mets have one batter and no pitchers.
    EXPECT_EQ(outcome.made.BatterIDMap.size(), 1u);
    EXPECT_TRUE(outcome.made.PitcherIDMap.empty());
    EXPECT_EQ(outcome.made.lineupIDs.size(), 63u);
    // This is the mets1 line, whose player has no row among the season's batters.
    EXPECT_EQ(outcome.made.actualRows.fielding, 1);
    // The fixture writes no ComputerManager row for the Mets, yet the copy has one, with 2 in both
    // fields read here.
    EXPECT_EQ(
        targetColumn("SELECT Bunting || DefensiveSubs FROM ComputerManager WHERE teamID = 'MET'"), QStringList{"22"});

    // Deleted in the source, so the next import finds a team without lineups. It needs a new ID
    // because MET is taken by now.
    source->execute("DELETE FROM Lineups WHERE teamID = 'NYN'");
    const auto bare = import({"ME2", "Mets", "New York Mets"}, "NYN");
    ASSERT_TRUE(bare.result.ok());
    EXPECT_TRUE(bare.made.lineupIDs.empty());
    EXPECT_EQ(targetColumn("SELECT COUNT(*) FROM Lineups WHERE teamID = 'ME2'"), QStringList{"0"});
}

} // namespace
} // namespace team_import_tests
