// The rows a player's move and the team import write: each list names fields of its table in the
// order the move writes them; the moved rows copy the stored row with the move's values in place of
// some; a move's rows are one transaction that a failure leaves undone; the import copies another
// season's rows as stored.
#include "league/moves/PlayerRowWriter.h"

#include "data/roster/Lineups.h"
#include "data/roster/PlayerPictureFolder.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each test gets its own season database in a test folder, with one picture file beside it. Tests
// put a player into that database, run the row writers on it, and read the new rows back to
// compare them with what was stored.
class PlayerRowWriterTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not in the order of this list: folder, db,
    // season, then pictures. The season builder needs the open database, and the body below can
    // use pictures because its own initialiser has already run.
    PlayerRowWriterTest()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        // Opening a file for writing does not create its folder, so the path is made first.
        // Smith.jpg is the one picture written here: the batter's picture can be found, while the
        // pitcher's Tudor.jpg cannot.
        QDir().mkpath(pictures.path());
        QFile picture(pictures.path() + "/Smith.jpg");
        picture.open(QIODevice::WriteOnly);
        picture.write("jpeg");
    }

    // Stores a batter whose ratings, chart cells, statistics and injury all hold telling values,
    // so that a test can see from a new row whether a field was copied or left at its default.
    // Returns his playerID.
    qint32 addStoredBatter()
    {
        // BBRating is stored as 0 on purpose, to show that a zero is copied like other values.
        // ImageFile holds a full Windows path, so a moved row must cut it down to the bare file
        // name.
        Fields fields{{"LahmanPlayerID", "smithoz01"}, {"lgIdx", 2}, {"bats", 65535}, {"CombinedPlayerID", 0},
            {"BBRating", 0}, {"SORating", 33}, {"runRating", 4}, {"BuntRating", "A"}, {"CatcherIRating", -1},
            {"Pos1", "SS"}, {"Pos1Rating", 3}, {"Pos1ErrorRating", "A"}, {"Pos2", "2B"}, {"vsL10", "1B"},
            {"vsL10Color", 255}, {"vsR39", "HR"}, {"vsR39Color", 65535}, {"vsLSOChance", 0.25}, {"AB", 500}, {"H", 140},
            {"Doubles", 20}, {"Avg", 0.28}, {"vsLeftAB", 150}, {"vsRightRC", 40.5}, {"DefText", "SS+3"},
            {"InjuredDays", 5}, {"InjuryDate", "06/01/1985"}, {"SBRating", 12},
            {"ImageFile", "C:\\Pictures\\Smith.jpg"}, {"Inactive", -1}};
        return season.addBatter("SLN", "Ozzie Smith", fields);
    }

    // The pitcher's counterpart of the stored batter. SOChance 0.2 and BatSOChance 0.4 differ, so
    // a mix-up of the two similar names would show, and the rest fields are set because a move has
    // to carry them along.
    qint32 addStoredPitcher()
    {
        Fields fields{{"LahmanPlayerID", "tudorjo01"}, {"lgIdx", 2}, {"Throws", 255}, {"pitcherType", "S"},
            {"pitch10", "tbd"}, {"pitch20", "K"}, {"pitch20Color", 65280}, {"Bat12", "1"}, {"GreenKChance", 0.1},
            {"SOChance", 0.2}, {"BatSOChance", 0.4}, {"tiredRating", 6}, {"secondWindRating", 2}, {"Pos1", "P"},
            {"Pos1Rating", 1}, {"W", 21}, {"ERA", 1.93}, {"Games", 36}, {"IPOuts", 825}, {"AB", 80}, {"H", 12},
            {"PitcherRestDays", 3}, {"PitchedOnDay", 140}, {"IPOutsToday", 27}, {"InjuredDays", 4}, {"PowerRating", 5},
            {"PitchLessRest", -1}, {"ImageFile", "Tudor.jpg"}};
        return season.addPitcher("SLN", "John Tudor", fields);
    }

    // Reads one player by ID from the table of his kind. SQL cannot bind a table name as a
    // parameter, so it is put into the text, while the ID is bound.
    Recordset row(PlayerKind kind, qint32 playerID)
    {
        return db->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(playerTable(kind)), {playerID});
    }

    // A release as a move runs it: the team row marked, the two new rows, the lineups cleaned.
    void release(const PlayerRef& player, const QString& teamID)
    {
        // Opened before the first write, so that an exception from a later step leaves the
        // function without reaching the commit and the earlier writes are undone.
        Transaction transaction(*db);
        auto stored = storedPlayerRow(*db, player, teamID);
        // A failed ASSERT returns from this helper alone, before the commit; the calling test
        // still goes on.
        ASSERT_TRUE(stored);
        // The mark goes on the team's own row, which stays in the table. The same recordset then
        // serves as the source of both new rows, so it must still stand on this player after the
        // update.
        stored->edit();
        stored->setField("NoLongerWithTeam", true);
        stored->update();
        RemovePlayerFromLineups(*db, teamID, player.playerID, playerTypeCode(player.kind));
        const MoveTarget target = freeAgentTarget();
        // The combined row has to be written first, because its new ID is stored as
        // CombinedPlayerID in the moved row.
        const qint32 combined = addCombinedStatsRow(*db, player.kind, *stored, target);
        addMovedPlayerRow(*db, player.kind, *stored, target, combined, movedPictureName(*stored, pictures));
        transaction.commit();
    }

    // The order of these members matters. db and pictures are built from folder, and season from
    // db; on destruction the order is reversed, so the database goes before its folder.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    PlayerPictureFolder pictures{folder.path()};
};

// Guards the field lists that the writers work from: a misspelt name, a name listed twice, or a
// field added or dropped by accident fails here with the list's name in the message.
TEST_F(PlayerRowWriterTest, EachListNamesFieldsOfItsTableAsManyAsItsPartWrites)
{
    // Each entry pairs a list with the schema of the table it is written to and its expected
    // length. A deliberate change to a list needs its count changed here too. The sums are plain
    // totals, for example 7 + 42 = 49 fields for actual batting.
    const struct {
        const char* name;
        const FieldList& fields;
        TableSchema table;
        size_t count;
    } lists[] = {
        {"batter combined", batterCombinedRowFields(), zoltBattersTable(), 62},
        {"batter moved", batterMovedRowFields(), zoltBattersTable(), 169},
        {"pitcher combined", pitcherCombinedRowFields(), zoltPitchersTable(), 54},
        {"pitcher moved", pitcherMovedRowFields(), zoltPitchersTable(), 163},
        {"batter import", batterImportRowFields(), zoltBattersTable(), 174},
        {"pitcher import", pitcherImportRowFields(), zoltPitchersTable(), 171},
        {"actual batting", actualBattingCopyFields(), lahmanBattingTable(), 7 + 42},
        {"actual pitching", actualPitchingCopyFields(), lahmanPitchingTable(), 6 + 23},
        {"actual fielding", actualFieldingCopyFields(), lahmanFieldingTable(), 6 + 6},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(list.fields.size(), list.count) << list.name;
        // Names are compared in lower case because SQL column names ignore case: AB and ab would
        // be the same column written twice.
        QSet<QString> seen;
        for (const auto& field : list.fields) {
            EXPECT_TRUE(list.table.def.hasField(field)) << list.name << ": " << field.toStdString();
            EXPECT_FALSE(seen.contains(field.toLower())) << list.name << " twice: " << field.toStdString();
            seen.insert(field.toLower());
        }
    }
}

TEST_F(PlayerRowWriterTest, AReleasedBattersRowsCopyHisStoredRow)
{
    const qint32 id = addStoredBatter();
    release({PlayerKind::Batter, id}, "SLN");

    // The team's row keeps its statistics and gains the mark, stored as -1 for true.
    auto team = row(PlayerKind::Batter, id);
    EXPECT_EQ(team["NoLongerWithTeam"].toFlag(), -1);
    EXPECT_EQ(team["AB"].toInteger(), 500);
    // A release leaves two new rows, found by their team codes: 998 for the combined statistics
    // and 999 for the free agent himself. The league on both is 1 although the stored row has 2,
    // so it comes from the free-agent target.
    auto combined = db->openRecordset("SELECT * FROM ZOLTBatters WHERE teamID = '998'");
    ASSERT_EQ(combined.recordCount(), 1);
    EXPECT_EQ(combined["ActualTeamID"].toText(), "f/a");
    EXPECT_EQ(combined["lgIdx"].toByte(), 1);
    EXPECT_EQ(combined["playerName"].toText(), "Ozzie Smith");
    EXPECT_EQ(combined["LahmanPlayerID"].toText(), "smithoz01");
    EXPECT_EQ(combined["bats"].toLong(), 65535);
    EXPECT_EQ(combined["AB"].toInteger(), 500);
    EXPECT_EQ(combined["Doubles"].toInteger(), 20);
    EXPECT_EQ(combined["vsLeftAB"].toInteger(), 150);
    EXPECT_DOUBLE_EQ(combined["vsRightRC"].toDouble(), 40.5);
    // The stored cell is 1B and the stored Pos1 is SS, so the blanks here show that charts and
    // positions were not carried over.
    EXPECT_EQ(combined["vsL10"].toText(), " ") << "no chart on the combined row";
    EXPECT_EQ(combined["Pos1"].toText(), "");
    EXPECT_EQ(combined["CombinedPlayerID"].toLong(), 0);

    auto pool = db->openRecordset("SELECT * FROM ZOLTBatters WHERE teamID = '999'");
    ASSERT_EQ(pool.recordCount(), 1);
    // This link joins the two new rows. The combined row has 0 in the same field, as it refers to
    // no other row.
    EXPECT_EQ(pool["CombinedPlayerID"].toLong(), combined["playerID"].toLong());
    EXPECT_EQ(pool["lgIdx"].toByte(), 1);
    EXPECT_EQ(pool["ActualTeamID"].toText(), "");
    EXPECT_EQ(pool["ImageFile"].toText(), "Smith.jpg");
    // Every listed field but the move's own comes from the stored row as stored (a stored
    // walk rating of 0 stays 0); no statistics, injury, defence text or status come along.
    const QSet<QString> moveValues{"teamid", "combinedplayerid", "lgidx", "imagefile"};
    // The team row is read after the release, yet it still serves as the original, since the
    // release changed just its NoLongerWithTeam mark. That field is not in the list: it is -1 on
    // the team row and 0 on the new one.
    for (const auto& field : batterMovedRowFields())
        if (!moveValues.contains(field.toLower()))
            EXPECT_EQ(pool[field], team[field]) << field.toStdString();
    EXPECT_EQ(pool["BBRating"].toByte(), 0);
    // Reading the cells as doubles lets one loop check integers, fractions and flags alike. Each
    // of these but NoLongerWithTeam was stored with a value other than 0, so a 0 means the field
    // was left out.
    for (const char* left : {"AB", "H", "Avg", "vsLeftAB", "InjuredDays", "SBRating", "Inactive", "NoLongerWithTeam"})
        EXPECT_EQ(pool[left].toDouble(), 0) << left;
    EXPECT_EQ(pool["DefText"].toText(), "");
    EXPECT_EQ(pool["InjuryDate"].toText(), "");
}

TEST_F(PlayerRowWriterTest, ATradedPitchersRowsCarryHisRestAndTheDestinationsLeague)
{
    const qint32 id = addStoredPitcher();
    auto stored = storedPlayerRow(*db, {PlayerKind::Pitcher, id}, "SLN");
    ASSERT_TRUE(stored);
    // The destination's league is 3 and the stored one is 2, so a 3 in the new rows can only have
    // come from the target. The rows are written directly here, without the team-row mark or the
    // lineup clean-up of a release.
    const MoveTarget target = tradeTarget("BOS", 3);
    const qint32 combinedId = addCombinedStatsRow(*db, PlayerKind::Pitcher, *stored, target);
    const qint32 movedId
        = addMovedPlayerRow(*db, PlayerKind::Pitcher, *stored, target, combinedId, movedPictureName(*stored, pictures));

    auto combined = row(PlayerKind::Pitcher, combinedId);
    // The combined row goes under 998 for a trade as well; the destination is kept in
    // ActualTeamID. On the moved row it is the reverse: teamID names the destination and
    // ActualTeamID stays empty.
    EXPECT_EQ(combined["teamID"].toText(), "998");
    EXPECT_EQ(combined["ActualTeamID"].toText(), "BOS");
    EXPECT_EQ(combined["lgIdx"].toByte(), 3);
    EXPECT_EQ(combined["W"].toInteger(), 21);
    EXPECT_DOUBLE_EQ(combined["ERA"].toDouble(), 1.93);
    EXPECT_EQ(combined["AB"].toInteger(), 80);
    EXPECT_EQ(combined["Throws"].toLong(), 255);
    EXPECT_EQ(combined["PitchedOnDay"].toInteger(), 140);
    EXPECT_EQ(combined["pitch20"].toText(), " ");

    auto moved = row(PlayerKind::Pitcher, movedId);
    EXPECT_EQ(moved["teamID"].toText(), "BOS");
    EXPECT_EQ(moved["CombinedPlayerID"].toLong(), combinedId);
    EXPECT_EQ(moved["lgIdx"].toByte(), 3);
    EXPECT_EQ(moved["pitch10"].toText(), "tbd") << "the stored cell, whatever the loader shows";
    EXPECT_EQ(moved["pitch20"].toText(), "K");
    EXPECT_EQ(moved["pitch20Color"].toLong(), 65280);
    EXPECT_EQ(moved["Bat12"].toText(), "1");
    EXPECT_DOUBLE_EQ(moved["SOChance"].toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(moved["BatSOChance"].toDouble(), 0.4);
    EXPECT_EQ(moved["tiredRating"].toByte(), 6);
    EXPECT_EQ(moved["PitcherRestDays"].toByte(), 3);
    EXPECT_EQ(moved["IPOutsToday"].toByte(), 27);
    // GreenKChance is stored as 0.1 but is not among the fields a move copies, whereas the team
    // import does copy it.
    for (const char* left : {"GreenKChance", "W", "ERA", "Games", "AB", "InjuredDays", "PowerRating", "PitchLessRest"})
        EXPECT_EQ(moved[left].toDouble(), 0) << left;
    EXPECT_EQ(moved["ImageFile"].toText(), "") << "his picture file is not in the folder";
    EXPECT_EQ(moved["ActualTeamID"].toText(), "");
}

TEST_F(PlayerRowWriterTest, AMoveIsOneTransactionThatAFailureLeavesUndone)
{
    const qint32 id = addStoredPitcher();
    // The result is dropped: the call is made for its effect, ahead of the two queries that pick
    // stored lineup rows of this team.
    readTeamLineups(*db, "SLN");
    const Value rotation = db->scalar("SELECT LineupID FROM Lineups WHERE teamID = 'SLN' AND LineupType = 'S'");
    const Value lineup = db->scalar("SELECT min(LineupID) FROM Lineups WHERE teamID = 'SLN'");
    // The pitcher is put in the first place of the rotation and, below, in the ninth place and the
    // pitcher's field of the first lineup, so the clean-up has three separate places to empty.
    season.update("Lineups", "LineupID", rotation, {{"playerID1", id}, {"PlayerType1", "P"}});
    season.update("Lineups", "LineupID", lineup,
        {{"playerID9", id}, {"PlayerType9", "P"}, {"Position9", "P"}, {"playerIDP", id}});
    // The trigger refuses just the insert for team 999. The combined row for 998 is written before
    // it, so the failure comes when there is already work to undo.
    db->execute("CREATE TRIGGER refuse BEFORE INSERT ON ZOLTPitchers WHEN new.teamID = '999' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Taken after the set-up and the trigger, so that the comparison below covers nothing but what
    // the failed release did.
    const QString before = dumpDatabase(*db);

    // The free-agent row is refused after the team row, the lineups and the combined row.
    EXPECT_THROW(release({PlayerKind::Pitcher, id}, "SLN"), DbError);
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(dumpDatabase(*db), before);

    // With the trigger gone the same release goes through, which shows that the failure left the
    // connection and the player usable. Exactly two rows then exist, so no combined row remains
    // from the first try.
    db->execute("DROP TRIGGER refuse");
    release({PlayerKind::Pitcher, id}, "SLN");
    EXPECT_EQ(row(PlayerKind::Pitcher, id)["NoLongerWithTeam"].toFlag(), -1);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM ZOLTPitchers WHERE teamID IN ('998', '999')").toInt64(), 2);
    const auto lineups = readTeamLineups(*db, "SLN");
    // The arrays count from 0: playerID9 is read back as playerID[8], and playerID1 of the
    // rotation as lineups[60].playerID[0].
    EXPECT_EQ(lineups[0].playerID[8], 0);
    EXPECT_EQ(lineups[0].playerIDP, 0);
    EXPECT_EQ(lineups[60].playerID[0], 0);
}

// A player is found by kind, ID and team together. With the wrong team or the wrong table the
// result is empty, and a move must check for that before it uses the row.
TEST_F(PlayerRowWriterTest, ThePlayerMustHaveExactlyOneRowOnTheTeam)
{
    const qint32 id = addStoredBatter();
    EXPECT_TRUE(storedPlayerRow(*db, {PlayerKind::Batter, id}, "SLN"));
    EXPECT_FALSE(storedPlayerRow(*db, {PlayerKind::Batter, id}, "BOS"));
    EXPECT_FALSE(storedPlayerRow(*db, {PlayerKind::Pitcher, id}, "SLN")) << "the pitchers' counter is another";
}

TEST_F(PlayerRowWriterTest, TheTeamImportCopiesAnotherSeasonsRowsAsStored)
{
    // A second database beside the fixture's own. The import reads from this one and writes to the
    // other, so both stay open throughout.
    auto source = Database::open(folder.addSeason("1998 Season", false));
    SeasonBuilder other(*source);
    // Nulls and flags are set to show that they are copied as they are. InjuredDays 9, AB 627 and
    // CombinedPlayerID 12 are there to show the opposite: they must come out as 0.
    const qint32 batterId = other.addBatter("NYA", "Derek Jeter",
        {{"LahmanPlayerID", Value()}, {"lgIdx", 2}, {"vsL10", "1B"}, {"vsR20Color", 255}, {"Pos1", "SS"},
            {"Inactive", -1}, {"NoLongerWithTeam", -1}, {"InjuredDays", 9}, {"InjuryDate", "05/02/1998"}, {"AB", 627},
            {"vsLPowerRating", 7}, {"ImageFile", Value()}, {"CombinedPlayerID", 12}});
    const qint32 pitcherId = other.addPitcher("NYA", "David Cone",
        {{"GreenKChance", 0.3}, {"PitcherRestDays", 2}, {"IPOutsToday", 18}, {"InjuredDaysRemaining", 3},
            {"PowerRating", 4}, {"W", 20}, {"NoLongerWithTeam", -1}, {"PitchLessRest2", -1}});
    source->execute("INSERT INTO LahmanBatting (playerID, yearID, stint, teamID, lgID, ZOLTTeamID, G, AB, "
                    "HitRunRating, vsRightGIDP, lgIdx) VALUES ('jeterde01', 1998, 1, 'NYA', 'AL', 'NYA', 149, 626, "
                    "NULL, 9, 1)");
    other.addFielding("jeterde01", "NYA", "SS", 148);
    // PB is set so that a Null in the copy proves the field is not taken over, and DP is given a
    // fraction so that rounding to a whole number would show.
    source->execute("UPDATE LahmanFielding SET PB = 3, DP = 82.5");

    // Covers the destination alone; the source season is just read during the import.
    Transaction transaction(*db);
    auto batters = source->openRecordset("SELECT * FROM ZOLTBatters WHERE playerID = ?", {batterId});
    const qint32 newBatter = addImportedPlayerRow(*db, PlayerKind::Batter, batters, "NY2");
    auto pitchers = source->openRecordset("SELECT * FROM ZOLTPitchers WHERE playerID = ?", {pitcherId});
    const qint32 newPitcher = addImportedPlayerRow(*db, PlayerKind::Pitcher, pitchers, "NY2");
    auto batting = source->openRecordset("SELECT * FROM LahmanBatting");
    addImportedActualRow(*db, ActualStatsTable::Batting, batting, "NY2");
    auto fielding = source->openRecordset("SELECT * FROM LahmanFielding");
    addImportedActualRow(*db, ActualStatsTable::Fielding, fielding, "NY2");
    transaction.commit();

    auto batter = row(PlayerKind::Batter, newBatter);
    EXPECT_EQ(batter["teamID"].toText(), "NY2");
    EXPECT_TRUE(batter["LahmanPlayerID"].isNull()) << "a Null is copied as a Null";
    EXPECT_TRUE(batter["ImageFile"].isNull());
    EXPECT_EQ(batter["lgIdx"].toByte(), 2);
    EXPECT_EQ(batter["vsL10"].toText(), "1B");
    EXPECT_EQ(batter["vsR20Color"].toLong(), 255);
    EXPECT_EQ(batter["Inactive"].toFlag(), -1);
    // Unlike a move, the import keeps the status flags Inactive and NoLongerWithTeam.
    EXPECT_EQ(batter["NoLongerWithTeam"].toFlag(), -1);
    EXPECT_EQ(batter["InjuredDays"].toInteger(), 0);
    // The import writes the text 0 as the injury date, where a moved row has an empty text.
    EXPECT_EQ(batter["InjuryDate"].toText(), "0");
    EXPECT_EQ(batter["AB"].toInteger(), 0);
    EXPECT_EQ(batter["vsLPowerRating"].toByte(), 0);
    // The stored 12 is the ID of a row in the other season and would point at an unrelated player
    // here, so the link is cleared.
    EXPECT_EQ(batter["CombinedPlayerID"].toLong(), 0);

    auto pitcher = row(PlayerKind::Pitcher, newPitcher);
    EXPECT_DOUBLE_EQ(pitcher["GreenKChance"].toDouble(), 0.3);
    EXPECT_EQ(pitcher["pitch10"].toText(), "D");
    EXPECT_EQ(pitcher["NoLongerWithTeam"].toFlag(), -1);
    EXPECT_EQ(pitcher["PitchLessRest2"].toFlag(), -1);
    for (const char* zero : {"PitcherRestDays", "IPOutsToday", "InjuredDaysRemaining", "PowerRating", "W"})
        EXPECT_EQ(pitcher[zero].toDouble(), 0) << zero;

    // Only ZOLTTeamID takes the new team code. teamID still says NYA, as in the source row.
    auto line = db->openRecordset("SELECT * FROM LahmanBatting WHERE ZOLTTeamID = 'NY2'");
    ASSERT_EQ(line.recordCount(), 1);
    EXPECT_EQ(line["playerID"].toText(), "jeterde01");
    EXPECT_EQ(line["teamID"].toText(), "NYA");
    EXPECT_EQ(line["AB"].toInteger(), 626);
    EXPECT_EQ(line["vsRightGIDP"].toInteger(), 9);
    EXPECT_TRUE(line["HitRunRating"].isNull());
    auto field = db->openRecordset("SELECT * FROM LahmanFielding WHERE ZOLTTeamID = 'NY2'");
    ASSERT_EQ(field.recordCount(), 1);
    EXPECT_EQ(field["POS"].toText(), "SS");
    EXPECT_DOUBLE_EQ(field["DP"].toDouble(), 82.5);
    EXPECT_TRUE(field["PB"].isNull()) << "not a field the import copies";
    EXPECT_EQ(db->scalar("SELECT count(*) FROM ZOLTBatters WHERE teamID = 'NYA'").toInt64(), 0);
}

} // namespace
