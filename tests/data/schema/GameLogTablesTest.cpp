// The game logs and the fielding table of a new season, and the lookup indexes a posting relies on.
#include "data/OlderLayouts.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct GameLogTables : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Logs", false));

    QStringList indexes()
    {
        QStringList names;
        Recordset rs = db->openRecordset("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                         "ORDER BY name");
        for (int r = 0; r < rs.recordCount(); ++r) {
            rs.moveTo(r);
            names << rs.field(0).toText();
        }
        return names;
    }
};

} // namespace

// The readers tell the current layouts by their counts; the upgrade appends the last fields.
TEST_F(GameLogTables, ANewSeasonHasTheLogsInTheirCurrentLayouts)
{
    const struct {
        const char* table;
        int fields;
        const char* last;
    } tables[] = {{"ZOLTBatterResultsLog", 60, "TourneyGame"}, {"ZOLTPitcherResultsLog", 59, "TourneyGame"},
        {"FieldingStats", 15, "GreatDefensivePlays"}};
    for (const auto& t : tables) {
        const TableDef def = db->tableDef(t.table);
        EXPECT_EQ(def.fieldCount(), t.fields) << t.table;
        EXPECT_EQ(def.fields.back().name, t.last) << t.table;
    }
    EXPECT_EQ(db->tableDef("ZOLTPitcherResultsLog").field("PitcherRestDays")->type, FieldType::Byte);
    EXPECT_EQ(db->tableDef("ZOLTBatterResultsLog").field("GameDate")->size, 10);
}

TEST_F(GameLogTables, TheUpgradeGivesAnOlderSeasonTheLookupIndexes)
{
    const QStringList created = indexes();
    EXPECT_EQ(created,
        QStringList({"FieldingStatsTeam", "LineupsTeam", "ScheduleHome", "ScheduleVisitor", "TeamVsTeamPair",
            "ZOLTBattersTeam", "ZOLTPitchersTeam"}));
    for (const QString& index : created)
        db->execute(QStringLiteral("DROP INDEX %1").arg(index));
    // A fielding table of another layout lacks the field its index is over: it is passed over.
    createTableWithFields(*db, "FieldingStats", 14);
    UpgradeSeasonDatabase(*db);
    QStringList expected = created;
    expected.removeOne("FieldingStatsTeam");
    EXPECT_EQ(indexes(), expected);
}
