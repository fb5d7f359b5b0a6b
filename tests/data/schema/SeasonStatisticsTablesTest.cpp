// The statistics, computer-manager and schedule tables of a new season: their layouts, and the
// values the Lahman import and the schedule store in them.
#include "data/OlderLayouts.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the season's tables at two levels: the declared types and sizes, and the values that come
// back after rows are written through a recordset or by SQL. The fixture makes a new season for
// each test, so rows added by one are not seen by another, and the queries can read a table
// without a WHERE clause.
struct SeasonTables : ::testing::Test {
    TestDataFolder folder;
    // Declared after folder because its initializer uses it. Members are destroyed in reverse
    // order, so the database closes before the folder object goes.
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Tables", false));
};

} // namespace

TEST_F(SeasonTables, ANewSeasonHasTheTablesWithTheirTypes)
{
    const struct {
        const char* table;
        int fields;
    } counts[] = {{"LahmanBatting", 53}, {"LahmanPitching", 29}, {"LahmanFielding", 15}, {"ComputerManager", 8},
        {"Schedule", 99}};
    for (const auto& c : counts)
        EXPECT_EQ(db->fieldCount(c.table), c.fields) << c.table;
    const struct {
        const char* table;
        const char* field;
        FieldType type;
        int size;
    } types[] = {
        {"LahmanBatting", "vsLeftGIDP", FieldType::Integer, 0},
        {"LahmanBatting", "HitRunRating", FieldType::Text, 6},
        {"LahmanPitching", "BFP", FieldType::Double, 0},
        {"LahmanPitching", "OppAB", FieldType::Double, 0},
        {"LahmanPitching", "EPC", FieldType::Text, 6},
        {"LahmanFielding", "A", FieldType::Double, 0},
        {"ComputerManager", "DefensiveSubs", FieldType::Byte, 0},
        {"Schedule", "GameID", FieldType::Counter, 0},
        {"Schedule", "GameDate", FieldType::Text, 10},
        {"Schedule", "HomeOppAB", FieldType::Integer, 0},
    };
    for (const auto& t : types) {
        const TableDef def = db->tableDef(t.table);
        const FieldDef* field = def.field(t.field);
        // Asserted, not expected, because the next lines dereference the pointer.
        ASSERT_NE(field, nullptr) << t.table << "." << t.field;
        EXPECT_EQ(field->type, t.type) << t.table << "." << t.field;
        // A size of 0 in the list means that the size is not compared; just the three Text rows
        // give a length.
        if (t.size)
            EXPECT_EQ(field->size, t.size) << t.table << "." << t.field;
    }
}

TEST_F(SeasonTables, AnOlderScheduleGainsTheFieldsThatEndTheCurrentOne)
{
    // Cut to 95 fields, the table lacks its last four, at 95 to 98. The upgrade has to append them
    // in the order scheduleAppendedFields() gives, since the two name lists are compared as
    // wholes.
    createOlderLayout(*db, scheduleTable(), 95);
    EXPECT_EQ(UpgradeSeasonDatabase(*db), 0);
    EXPECT_EQ(db->tableDef("Schedule").fieldCount(), 99);
    QStringList appended;
    for (const auto& field : scheduleAppendedFields())
        appended << field.name;
    EXPECT_EQ(fieldNamesFrom(*db, "Schedule", 95), appended);
}

TEST_F(SeasonTables, StoredValuesFollowTheFieldTypes)
{
    auto pitching = db->openTable("LahmanPitching");
    pitching.addNew();
    pitching.setField("playerID", "aasedo01");
    // 1.06 * 230 is 243.8, a fraction that a Double field keeps and an integer field would round
    // away.
    pitching.setField("BFP", 1.06 * (200 + 30));
    pitching.setField("R", Value());
    pitching.setField("OppAB", 0.96 * (150 + 40));
    pitching.update();
    // Compared with a tolerance because 243.8 has no exact binary form.
    EXPECT_NEAR(db->scalar("SELECT BFP FROM LahmanPitching").toDouble(), 243.8, 1e-9);
    EXPECT_NEAR(db->scalar("SELECT OppAB FROM LahmanPitching").toDouble(), 182.4, 1e-9);
    EXPECT_TRUE(db->scalar("SELECT R FROM LahmanPitching").isNull()) << "an empty R stays empty";

    auto batting = db->openTable("LahmanBatting");
    batting.addNew();
    batting.setField("CS", 0.4 * 10);
    batting.setField("SO", 0.2 * 402.5);
    batting.setField("G", Value());
    // Seven characters exceed the field's size of 6, and 40000 is above the 32767 a signed 16-bit
    // integer holds. Both are refused at setField(), and the row being added must still be usable,
    // as update() saves it afterwards.
    EXPECT_THROW(batting.setField("HitRunRating", "1234567"), DbError);
    EXPECT_THROW(batting.setField("AB", 40000), DbError);
    batting.update();
    auto stored = db->openRecordset("SELECT CS, SO, G, vsLeftAB, HitRunRating FROM LahmanBatting");
    EXPECT_EQ(stored["CS"].toInt64(), 4);
    EXPECT_EQ(stored["SO"].toInt64(), 80) << "80.5 rounds to the even 80";
    EXPECT_TRUE(stored["G"].isNull());
    // vsLeftAB was not set and shows its default of 0, while the null set in G is kept. The
    // refused HitRunRating left nothing behind.
    EXPECT_EQ(stored["vsLeftAB"].toInt64(), 0);
    EXPECT_TRUE(stored["HitRunRating"].isNull());

    db->execute("INSERT INTO LahmanFielding (playerID, POS, G, A, DP) VALUES (?, ?, ?, ?, ?)",
        {"younro01", "CF", 25, 2.5, 0.5});
    // 2.5 and 0.5 are exact in binary, so this sum can be compared without a tolerance.
    EXPECT_EQ(db->scalar("SELECT A + DP FROM LahmanFielding").toDouble(), 3.0);
}

TEST_F(SeasonTables, NewRowsReadAsTheirDefaults)
{
    db->execute("INSERT INTO ComputerManager (teamID) VALUES (?)", {"BAL"});
    auto manager = db->openRecordset("SELECT * FROM ComputerManager");
    // Starts at 1 because the first field is the team's text ID, not a setting.
    for (int i = 1; i < manager.fieldCount(); ++i)
        EXPECT_EQ(manager.field(i).toInt64(), 2) << manager.fieldName(i).toStdString() << " is Average";

    db->execute(
        "INSERT INTO Schedule (GameDate, VisitorTeamIndex, HomeTeamIndex) VALUES (?, ?, ?)", {"04/08/1985", 3, 7});
    auto game = db->openRecordset("SELECT * FROM Schedule");
    // The insert names no GameID; the Counter field supplies 1 for the first row.
    EXPECT_EQ(game["GameID"].toInt64(), 1);
    EXPECT_EQ(game["Played"].toFlag(), 0);
    EXPECT_EQ(game["VisitorScore"].toInt64() + game["HomeScore"].toInt64(), 0);
    EXPECT_EQ(game["HomeLineupNbr"].toInt64(), 0);
    EXPECT_EQ(game["ResultsFile1"].toText(), "");
    EXPECT_EQ(game["HomePitcherAutoOuts"].toInt64(), 0);
}
