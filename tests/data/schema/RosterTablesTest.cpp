// The roster tables of a new season: their layouts, and counts that no upgrade step takes for
// an older layout.
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

TEST(RosterTables, ANewSeasonHasTheCurrentLayouts)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Test 1985", true));
    // The upgrade appends fields to ZOLTTeams of 96, ZOLTBatters of 235 and ZOLTPitchers of 222
    // or 223 fields: a new season must match none of them.
    const struct {
        const char* table;
        int fields;
        std::vector<int> olderCounts;
    } cases[] = {
        {"ZOLTTeams", 85, {96}},
        {"ZOLTBatters", 238, {235}},
        {"ZOLTPitchers", 225, {222, 223}},
        {"Lineups", 36, {35}},
        {"TeamVsTeam", 3, {}},
        {"Leagues", 4, {}},
        {"Divisions", 3, {}},
        {"LahmanFielding", 15, {13}},
    };
    for (const auto& c : cases) {
        const int count = db->fieldCount(c.table);
        EXPECT_EQ(count, c.fields) << c.table;
        for (int older : c.olderCounts)
            EXPECT_NE(count, older) << c.table;
    }
    EXPECT_EQ(db->tableDef("Lineups").fields.back().name, "GameID");
}

TEST(RosterTables, AppendedFieldsEndTheirTables)
{
    const struct {
        TableDef def;
        std::vector<FieldDef> appended;
    } cases[] = {
        {zoltTeamsTable().def, zoltTeamsAppendedFields()},
        {zoltBattersTable().def, zoltBattersAppendedFields()},
        {zoltPitchersTable().def, zoltPitchersAppendedFields()},
    };
    for (const auto& c : cases) {
        const size_t first = c.def.fields.size() - c.appended.size();
        for (size_t i = 0; i < c.appended.size(); ++i) {
            EXPECT_EQ(c.def.fields[first + i].name, c.appended[i].name) << c.def.name.toStdString();
            EXPECT_EQ(c.def.fields[first + i].type, c.appended[i].type) << c.def.name.toStdString();
        }
    }
    // Cut short, the player tables have the counts of their older layouts.
    EXPECT_EQ(zoltBattersTable().def.fieldCount() - 3, 235);
    EXPECT_EQ(zoltPitchersTable().def.fieldCount() - 3, 222);
}
