// The tournament's tables of a new season: their layouts, whose first fields are the older layouts
// that the upgrade steps count, and the fields that start without a value.
#include "data/OlderLayouts.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Fixes the field order of the tournament tables by comparing slices of names, then cuts the
// tables short and runs the season upgrade on them. The order counts because an older layout is a
// leading part of the current one: a field put in the middle would shift those after it. Each test
// opens its own new season.
struct TourneyTables : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Tables", false));
};

// Lists the names from index from up to, but not including, to: names(teams, 73, 81) gives eight.
// The index is not checked here, so callers assert the field count first.
QStringList names(const TableDef& def, int from, int to)
{
    QStringList list;
    for (int i = from; i < to; ++i)
        list << def.fields[size_t(i)].name;
    return list;
}

} // namespace

TEST_F(TourneyTables, ANewSeasonHasThemAtTheirCurrentLayouts)
{
    const TableDef teams = db->tableDef("TourneyTeams");
    ASSERT_EQ(teams.fieldCount(), 81);
    EXPECT_EQ(names(teams, 0, 5), QStringList({"teamID", "TeamIdx", "lgIdx", "fullName", "shortName"}));
    EXPECT_EQ(names(teams, 70, 73), QStringList({"FieldingPct", "GreatDefensivePlays", "PitcherAutoOuts"}));
    // These eight fields come last, at 73 to 80. The upgrade test below stops at 73 fields, just
    // before them.
    EXPECT_EQ(names(teams, 73, 81),
        QStringList({"LRound1W", "LRound1L", "LRound2W", "LRound2L", "LRound3W", "LRound3L", "LRound4W", "LRound4L"}));
    EXPECT_EQ(teams.field("PitcherAutoOuts")->type, FieldType::Long);
    EXPECT_EQ(teams.field("LRound4L")->type, FieldType::Byte);

    const TableDef schedule = db->tableDef("TourneySchedule");
    ASSERT_EQ(schedule.fieldCount(), 106);
    EXPECT_EQ(names(schedule, 0, 6),
        QStringList({"GameID", "GameDate", "VisitorTeamIndex", "VisitorLineupNbr", "HomeTeamIndex", "HomeLineupNbr"}));
    EXPECT_EQ(names(schedule, 94, 100),
        QStringList(
            {"SeriesNbr", "AdvanceToSeriesNbr", "TourneyRound", "NbrOfRounds", "GamesNeededToWin", "GameNotNeeded"}));
    // The upgrade test reaches the first four of these, at 100 to 103; the last two lie beyond the
    // 104 fields it expects.
    EXPECT_EQ(names(schedule, 100, 106),
        QStringList({"VisitorGreatDefensivePlays", "HomeGreatDefensivePlays", "VisitorPitcherAutoOuts",
            "HomePitcherAutoOuts", "AdvanceToSeriesNbrL", "LosersBracket"}));
    EXPECT_EQ(schedule.field("GameID")->type, FieldType::Long);
    EXPECT_EQ(schedule.field("LosersBracket")->type, FieldType::Boolean);

    const TableDef pitchers = db->tableDef("TourneyPitchers");
    ASSERT_EQ(pitchers.fieldCount(), 61);
    // Index 60 is the last of 61, the one field that an older layout of 60 lacks.
    EXPECT_EQ(pitchers.fields[60].name, "PitcherAutoOuts");
    EXPECT_EQ(pitchers.field("PitcherRestDays")->type, FieldType::Byte);
    const TableDef batters = db->tableDef("TourneyBatters");
    ASSERT_EQ(batters.fieldCount(), 67);
    EXPECT_EQ(names(batters, 62, 67),
        QStringList({"NoLongerWithTeam", "InjuryDate", "InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining"}));
    const TableDef fielding = db->tableDef("TourneyFieldingStats");
    ASSERT_EQ(fielding.fieldCount(), 15);
    EXPECT_EQ(fielding.fields[14].name, "GreatDefensivePlays");

    // A row added with nothing named: 0 and false where the game counts, no value in what nothing
    // maintains and in the result files.
    db->execute("INSERT INTO TourneyTeams (teamID) VALUES ('ACE')");
    auto row = db->openRecordset("SELECT * FROM TourneyTeams");
    EXPECT_EQ(row["Round3L"].toInt64(), 0);
    EXPECT_TRUE(row["BAOpp"].isNull());
    // GameID is given because it is a plain Long here, not a Counter as in the Schedule table.
    db->execute("INSERT INTO TourneySchedule (GameID) VALUES (1)");
    row = db->openRecordset("SELECT * FROM TourneySchedule");
    EXPECT_EQ(row["Played"].toFlag(), 0);
    EXPECT_EQ(row["GameNotNeeded"].toFlag(), 0);
    EXPECT_TRUE(row["ResultsFile1"].isNull());
}

TEST_F(TourneyTables, TheOlderLayoutsAreTheCurrentOnesCutShort)
{
    // Set before the upgrade runs, so that it works on a season in tournament mode.
    db->execute("UPDATE LeagueRules SET TourneyMode = 1");
    const struct {
        TableSchema table;
        int older;
    } cases[] = {{tourneyTeamsTable(), 71}, {tourneyScheduleTable(), 100}, {tourneyPitchersTable(), 60},
        {tourneyFieldingStatsTable(), 14}};
    // All four tables are cut before the one upgrade call, which therefore has to bring them all
    // forward in a single run.
    for (const auto& c : cases)
        createOlderLayout(*db, c.table, c.older);
    EXPECT_EQ(UpgradeSeasonDatabase(*db), -1);
    for (const auto& c : cases) {
        const TableDef upgraded = db->tableDef(c.table.def.name);
        // The teams table goes from 71 to 73 of its 81 fields and the schedule from 100 to 104 of
        // its 106. The other two gain one field each, which takes them to their current 61 and 15.
        const int reached = c.table.def.name == "TourneyTeams" ? 73
            : c.table.def.name == "TourneySchedule"            ? 104
                                                               : c.older + 1;
        // Stops the test on a wrong count, because the loop indexes the upgraded fields up to
        // reached.
        ASSERT_EQ(upgraded.fieldCount(), reached) << c.table.def.name.toStdString();
        // Names are compared in lower case, so a difference in letter case alone between an
        // upgraded table and a new one passes.
        for (int i = 0; i < reached; ++i)
            EXPECT_EQ(upgraded.fields[size_t(i)].name.toLower(), c.table.def.fields[size_t(i)].name.toLower())
                << c.table.def.name.toStdString() << " field " << i + 1;
    }
}
