// The season database upgrade, on tables built in their older layouts.
#include "data/SeasonDatabaseUpgrade.h"
#include "OlderLayouts.h"
#include "data/UpgradeStep.h"
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds season tables with a chosen number of fields, runs UpgradeSeasonDatabase on them and
// checks which fields were appended. The number of fields is what tells an older layout from a
// current one, so the tests give exact counts and look at the names from that position on. The
// tournament tables are upgraded or created only when LeagueRules has TourneyMode on, and the
// function's result follows that mode: -1 when on, 0 when off. CountTest, the comparison of a
// field count with one or more numbers, is tried by itself first.
struct SeasonUpgradeTest : ::testing::Test {
    TestDataFolder folder;
    // Must stay below folder: members are initialised in order of declaration and the path comes
    // from folder. On destruction the order is reversed, so the database goes before the folder
    // that holds it.
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Upgrade", false));

    // The upgrade is handed nothing but the database, so a test has to choose the mode in the
    // stored rules before it calls UpgradeSeasonDatabase.
    void setTourneyMode(bool on) { db->execute("UPDATE LeagueRules SET TourneyMode = ?", {on}); }
};

} // namespace

// The limits are tried on both sides: lessThan(84) takes 83 and refuses 84, while atMost(51) still
// takes 51 and refuses 52.
TEST(CountTest, EachKindOfTest)
{
    EXPECT_TRUE(CountTest::equalTo(14).passes(14));
    EXPECT_FALSE(CountTest::equalTo(14).passes(15));
    EXPECT_TRUE(CountTest::oneOf({28, 30}).passes(30));
    EXPECT_FALSE(CountTest::oneOf({28, 30}).passes(29));
    EXPECT_TRUE(CountTest::lessThan(84).passes(83));
    EXPECT_FALSE(CountTest::lessThan(84).passes(84));
    EXPECT_TRUE(CountTest::atMost(51).passes(51));
    EXPECT_FALSE(CountTest::atMost(51).passes(52));
    EXPECT_TRUE(CountTest::notEqualTo(99).passes(101));
    EXPECT_FALSE(CountTest::notEqualTo(99).passes(99));
}

TEST_F(SeasonUpgradeTest, EachSeasonTableGainsItsFieldsFromItsOlderLayout)
{
    const struct {
        const char* table;
        int count;
        QStringList appended;
    } cases[] = {
        {"FieldingStats", 14, {"GreatDefensivePlays"}},
        {"ZOLTTeams", 96, {"GreatDefensivePlays", "PitcherAutoOuts"}},
        {"Schedule", 95,
            {"VisitorGreatDefensivePlays", "HomeGreatDefensivePlays", "VisitorPitcherAutoOuts", "HomePitcherAutoOuts"}},
        {"ZOLTBatters", 235, {"vsLPowerRating", "vsRPowerRating", "SBRating"}},
        {"ZOLTPitchers", 222, {"PitcherAutoOuts", "PowerRating", "SBRating"}},
        {"ZOLTPitcherResultsLog", 56, {"GreatDefensivePlays", "PitcherAutoOuts", "TourneyGame"}},
        {"ZOLTBatterResultsLog", 58, {"GreatDefensivePlays", "TourneyGame"}},
        {"LahmanBatting", 49, {"GSvsL", "GSvsR", "DHvsL", "DHvsR"}},
        {"LahmanFielding", 13, {"GSvsL", "GSvsR"}},
    };
    for (const auto& c : cases)
        createTableWithFields(*db, c.table, c.count);

    // TourneyMode is off in the fixture's season, hence 0.
    EXPECT_EQ(UpgradeSeasonDatabase(*db), 0);
    for (const auto& c : cases) {
        // Positions count from 0, so the first appended field of a table that had 14 fields is at
        // position 14. Comparing whole lists checks the order of the new fields as well as their
        // names.
        EXPECT_EQ(fieldNamesFrom(*db, c.table, c.count), c.appended) << c.table;
        // Rows stored before hold no number and false in a Yes/No field.
        auto row = db->openRecordset(QStringLiteral("SELECT * FROM %1").arg(c.table));
        EXPECT_TRUE(row[c.appended.first()].isNull()) << c.table;
        // TourneyGame is the last field in the lists of the two results logs, so this picks out
        // just those tables. It is the Yes/No field, which reads 0 where the number fields read
        // null.
        if (c.appended.last() == "TourneyGame")
            EXPECT_EQ(row["TourneyGame"].toFlag(), 0) << c.table;
    }
    const TableDef teams = db->tableDef("ZOLTTeams");
    // The same field name has a different type by table: PitcherAutoOuts is Long for teams and
    // Integer for pitchers.
    EXPECT_EQ(teams.field("PitcherAutoOuts")->type, FieldType::Long);
    EXPECT_EQ(db->tableDef("ZOLTPitchers").field("PitcherAutoOuts")->type, FieldType::Integer);
    EXPECT_EQ(db->tableDef("ZOLTBatters").field("SBRating")->type, FieldType::Byte);

    // A second run changes nothing.
    UpgradeSeasonDatabase(*db);
    // After the first run the counts no longer match an older layout: FieldingStats went from 14
    // to 15 and ZOLTPitchers from 222 to 225, and both must stay there.
    for (const auto& c : cases)
        EXPECT_EQ(db->fieldCount(c.table), c.count + c.appended.size()) << c.table;
}

TEST_F(SeasonUpgradeTest, AlternativeLayoutsReachTheSameFieldsAndOtherCountsAreLeftAlone)
{
    // The 223 fields include PitcherAutoOuts, so two more are due. The table ends at 225 fields,
    // the same as one that starts from 222 and gains three.
    createTableWithFields(*db, "ZOLTPitchers", 223, {"PitcherAutoOuts"});
    createTableWithFields(*db, "ZOLTPitcherResultsLog", 57, {"TourneyGame"});
    createTableWithFields(*db, "ZOLTBatterResultsLog", 59, {"TourneyGame"});
    // One field more than the 96 that the upgrade knows for this table. An unknown count is left
    // as it is, even though the fields looked for elsewhere are absent.
    createTableWithFields(*db, "ZOLTTeams", 97);
    createTableWithFields(*db, "ZOLTBatters", 224);
    UpgradeSeasonDatabase(*db);
    EXPECT_EQ(fieldNamesFrom(*db, "ZOLTPitchers", 223), QStringList({"PowerRating", "SBRating"}));
    EXPECT_EQ(
        fieldNamesFrom(*db, "ZOLTPitcherResultsLog", 57), QStringList({"GreatDefensivePlays", "PitcherAutoOuts"}));
    EXPECT_EQ(fieldNamesFrom(*db, "ZOLTBatterResultsLog", 59), QStringList({"GreatDefensivePlays"}));
    EXPECT_EQ(db->fieldCount("ZOLTTeams"), 97);
    EXPECT_EQ(db->fieldCount("ZOLTBatters"), 224);
}

TEST_F(SeasonUpgradeTest, AFieldTheTableHasAlreadyIsPassedOver)
{
    // SBRating is one of the 235 fields, so the step for that count still runs but appends two
    // fields instead of three, ending at 237.
    createTableWithFields(*db, "ZOLTBatters", 235, {"SBRating"});
    UpgradeSeasonDatabase(*db);
    EXPECT_EQ(fieldNamesFrom(*db, "ZOLTBatters", 235), QStringList({"vsLPowerRating", "vsRPowerRating"}));
}

TEST_F(SeasonUpgradeTest, TournamentTablesAreUpgradedOnlyInTournamentMode)
{
    const struct {
        const char* table;
        int count;
        int after;
    } cases[] = {{"TourneyFieldingStats", 14, 15}, {"TourneyTeams", 71, 73}, {"TourneySchedule", 100, 104},
        {"TourneyPitchers", 60, 61}};
    for (const auto& c : cases)
        createTableWithFields(*db, c.table, c.count);
    // The four tables above keep their older counts through this call; the first check after the
    // upgrade relies on that.
    createCurrentSeasonTables(*db);

    EXPECT_EQ(UpgradeSeasonDatabase(*db), 0);
    for (const auto& c : cases)
        EXPECT_EQ(db->fieldCount(c.table), c.count) << c.table;

    // Same database, same tables: the stored mode alone makes the difference between the two runs.
    // TourneySchedule now goes from 100 to 104, the visitor and home pairs.
    setTourneyMode(true);
    EXPECT_EQ(UpgradeSeasonDatabase(*db), -1);
    for (const auto& c : cases)
        EXPECT_EQ(db->fieldCount(c.table), c.after) << c.table;
    // ASSERT ends the test if the field is absent, because the next line dereferences what field()
    // returns.
    ASSERT_TRUE(db->tableDef("TourneyTeams").hasField("GreatDefensivePlays"));
    EXPECT_EQ(db->tableDef("TourneyTeams").field("GreatDefensivePlays")->type, FieldType::Long);
}

TEST_F(SeasonUpgradeTest, RulesWithoutTourneyModeStillUpgradeTheSeasonTables)
{
    // Cuts LeagueRules down to its first 28 fields, which end before TourneyMode. The mode then
    // counts as off, and the season tables must still be upgraded: 14 to 15 and 222 to 225.
    createOlderLayout(*db, leagueRulesTable(), 28);
    createTableWithFields(*db, "FieldingStats", 14);
    createTableWithFields(*db, "ZOLTPitchers", 222);
    EXPECT_EQ(UpgradeSeasonDatabase(*db), 0);
    EXPECT_EQ(db->fieldCount("FieldingStats"), 15);
    EXPECT_EQ(db->fieldCount("ZOLTPitchers"), 225);
}

TEST_F(SeasonUpgradeTest, MissingTournamentTablesAreCreatedAndTheOthersKeepTheirLayoutAndRows)
{
    setTourneyMode(true);
    // Two tables are taken away and two put back in older layouts, so a single run has to create
    // tables and append fields side by side.
    db->dropTable("TourneyTeams");
    db->dropTable("TourneyBatters");
    createTableWithFields(*db, "TourneySchedule", 100);
    createTableWithFields(*db, "TourneyPitchers", 60);
    // A row to find again afterwards: had the table been created anew, it would be gone.
    db->execute("INSERT INTO TourneyFieldingStats (playerID, TeamID, Position, GamesAtPos) VALUES (3, 'ACE', 'SS', 4)");

    EXPECT_EQ(UpgradeSeasonDatabase(*db), -1);
    for (const TableSchema& table : {tourneyTeamsTable(), tourneyBattersTable()}) {
        const TableDef created = db->tableDef(table.def.name);
        // Must hold before the loop, which uses the created table's count to index the fields of
        // the schema's definition too.
        ASSERT_EQ(created.fieldCount(), table.def.fieldCount()) << table.def.name.toStdString();
        for (int i = 0; i < created.fieldCount(); ++i) {
            EXPECT_EQ(created.fields[size_t(i)].name, table.def.fields[size_t(i)].name);
            EXPECT_EQ(created.fields[size_t(i)].type, table.def.fields[size_t(i)].type);
        }
    }
    // The loop compares with the schema's own definitions and would follow a change made there;
    // these fixed counts would not.
    EXPECT_EQ(db->fieldCount("TourneyTeams"), 81);
    EXPECT_EQ(db->fieldCount("TourneyBatters"), 67);
    // The tables the season had keep their rows, and the steps of tournament mode ran on them.
    EXPECT_EQ(db->fieldCount("TourneySchedule"), 104);
    // createTableWithFields stores a row with 7 in F1, so finding it shows that the table was
    // extended in place.
    EXPECT_EQ(db->scalar("SELECT F1 FROM TourneySchedule").toInt64(), 7);
    EXPECT_EQ(db->fieldCount("TourneyPitchers"), 61);
    EXPECT_EQ(db->scalar("SELECT GamesAtPos FROM TourneyFieldingStats WHERE playerID = 3").toInt64(), 4);
}

TEST_F(SeasonUpgradeTest, ANewSeasonHasTheCurrentLayoutsAndIsNotChanged)
{
    // Taken before the first run. A current count that matched one of the older layouts would set
    // off a step on a new season and show up here as a higher number.
    std::vector<std::pair<QString, int>> counts;
    for (const auto& table : seasonTables())
        counts.emplace_back(table.def.name, db->fieldCount(table.def.name));
    // Both modes run on the same database, so the season tables and the tournament tables each
    // meet the upgrade in their current layout.
    for (bool tourney : {false, true}) {
        setTourneyMode(tourney);
        UpgradeSeasonDatabase(*db);
        for (const auto& [table, count] : counts)
            EXPECT_EQ(db->fieldCount(table), count) << table.toStdString();
    }
}
