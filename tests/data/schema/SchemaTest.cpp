// The tables of new common and season databases.
#include "data/schema/CommonSchema.h"
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

// Pins the table layouts by field count and by field name at fixed positions, and checks what a
// new database reads back. Some tests open a database made by TestDataFolder and query it; the
// others inspect a TableDef alone and need no database. Each test builds its own folder or
// definition, so no state passes between them.
TEST(Schema, SettingsTablesHaveTheCurrentLayoutAndOneRow)
{
    TestDataFolder folder;
    auto db = Database::open(folder.commonDbPath());
    const struct {
        const char* table;
        int fields;
    } cases[] = {{"GameSettings", 100}, {"ScreenSettings", 52}, {"SeasonsDB", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(db->fieldCount(c.table), c.fields) << c.table;
        // SeasonsDB starts empty, so it is skipped here and its count is checked as 0 after the
        // loop.
        if (QString(c.table) != "SeasonsDB")
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(c.table)).toInt64(), 1) << c.table;
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
    EXPECT_FALSE(db->tableExists("DefensiveEras"));
}

TEST(Schema, GameSettingsEndsWithTheUpgradeGroupsInOrder)
{
    // An older layout is the current one cut after 80, 84, 91, 95, 97 or 99 fields.
    const TableDef def = gameSettingsTable().def;
    // A zero-based index that runs on across the groups: group 1 must begin at index 80, and all
    // groups together must add exactly 20 fields to reach 100.
    int position = 80;
    for (int group = 1; group <= kGameSettingsUpgradeGroups; ++group)
        for (const auto& field : gameSettingsUpgradeGroup(group))
            EXPECT_EQ(def.fields[size_t(position++)].name, field.name) << "group " << group;
    EXPECT_EQ(position, 100);
}

TEST(Schema, NewSettingsRowLoadsTheGatedFields)
{
    TestDataFolder folder;
    auto db = Database::open(folder.commonDbPath());
    auto rs = db->openRecordset("SELECT * FROM GameSettings");
    EXPECT_GT(rs["DBVersion"].toInteger(), 1);
    EXPECT_EQ(rs["InternetPauseTime"].toByte(), 5);
    EXPECT_EQ(rs["ReportsFontSize"].toInteger(), 8);
    EXPECT_EQ(rs["ResultsFormat"].toText(), "H");
}

TEST(Schema, LeagueRulesEndWithTheAppendedFields)
{
    const TableDef def = leagueRulesTable().def;
    // Asserted first because the loop indexes the definition directly: 28 older fields and nine
    // appended ones, at 28 to 36, make 37.
    ASSERT_EQ(def.fieldCount(), 37);
    const auto appended = leagueRulesAppendedFields();
    for (size_t i = 0; i < appended.size(); ++i)
        EXPECT_EQ(def.fields[28 + i].name, appended[i].name);
}

TEST(Schema, ANewSeasonHasItsRulesAndTenRestRows)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Test 1985", true));
    EXPECT_EQ(db->fieldCount("LeagueRules"), 37);
    EXPECT_EQ(db->scalar("SELECT DefChartEraID FROM LeagueRules").toLong(), -1);
    // The sort puts the "R" rows before the "S" rows, so the first and last rows show one of each
    // type.
    auto rest = db->openRecordset("SELECT * FROM PitcherRestSettings ORDER BY pitcherType, RestID");
    ASSERT_EQ(rest.recordCount(), 10);
    EXPECT_EQ(rest["pitcherType"].toText(), "R");
    rest.moveLast();
    EXPECT_EQ(rest["pitcherType"].toText(), "S");
    EXPECT_EQ(rest["RestDays"].toInteger(), -1);
}

TEST(Schema, DefensiveErasHas254FieldsInBandOrder)
{
    const TableDef def = defensiveErasTable();
    ASSERT_EQ(def.fieldCount(), 254);
    // A band takes 14 fields after the first two, so band 18 starts at 2 + 17 * 14 = 240 and ends
    // at 253.
    EXPECT_EQ(def.fields[2].name, "StartRange1");
    EXPECT_EQ(def.fields[15].name, "FifteenValue1");
    EXPECT_EQ(def.fields[240].name, "StartRange18");
    EXPECT_EQ(def.fields[253].name, "FifteenValue18");
    EXPECT_EQ(def.fields[253].size, 4);
    EXPECT_EQ(def.fields[252].type, FieldType::Long);
}
