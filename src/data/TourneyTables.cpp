// Creating and widening the tournament tables.
#include "data/TourneyTables.h"

#include "data/UpgradeStep.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"

namespace {

// These two field counts identify the older layouts, so each must stay the count before the
// widening and not follow the current schema.
constexpr int TourneyTeamsBeforeLosersRounds = 73;
constexpr int TourneyScheduleBeforeLosersBracket = 104;

// The last `count` fields of a list, as an upgrade appends them: without their defaults.
std::vector<FieldDef> lastFields(const std::vector<FieldDef>& fields, size_t count)
{
    // `count` must not exceed the size of the list, as the unsigned start index would wrap around.
    std::vector<FieldDef> appended;
    for (size_t i = fields.size() - count; i < fields.size(); ++i)
        appended.push_back(appendedField(fields[i].name, fields[i].type, fields[i].size));
    return appended;
}

} // namespace

void createMissingTourneyTables(Database& db)
{
    std::vector<TableSchema> missing;
    for (auto& table : tourneyTables())
        if (!db.tableExists(table.def.name))
            missing.push_back(std::move(table));
    // With nothing missing, the database is not written to.
    if (!missing.empty())
        createTables(db, missing);
}

void appendMissingTourneyFields(Database& db)
{
    const QString schedule = QStringLiteral("TourneySchedule");
    // Repeated calls are harmless: 104 fields become 106, which no longer equals the tested count,
    // so the step does not run again.
    runUpgradeStep(db, schedule, db.fieldCount(schedule),
        {CountTest::equalTo(TourneyScheduleBeforeLosersBracket), lastFields(tourneyScheduleAppendedFields(), 2)});
    const QString teams = QStringLiteral("TourneyTeams");
    // In the same way 73 fields become 81 and the test stops matching.
    runUpgradeStep(db, teams, db.fieldCount(teams),
        {CountTest::equalTo(TourneyTeamsBeforeLosersRounds), lastFields(tourneyTeamsAppendedFields(), 8)});
}
