// The list of the season database's tables.
#include "data/schema/SeasonSchema.h"

std::vector<TableSchema> tourneyTables()
{
    return {tourneyTeamsTable(), tourneyBattersTable(), tourneyPitchersTable(), tourneyFieldingStatsTable(),
        tourneyScheduleTable()};
}

std::vector<TableSchema> seasonTables()
{
    std::vector<TableSchema> tables = {
        leagueRulesTable(),
        pitcherRestSettingsTable(),
        zoltTeamsTable(),
        zoltBattersTable(),
        zoltPitchersTable(),
        lineupsTable(),
        teamVsTeamTable(),
        leaguesTable(),
        divisionsTable(),
        lahmanBattingTable(),
        lahmanPitchingTable(),
        lahmanFieldingTable(),
        computerManagerTable(),
        scheduleTable(),
        batterResultsLogTable(),
        pitcherResultsLogTable(),
        fieldingStatsTable(),
    };
    // The list tourneyTables() returns is a temporary that the loop keeps alive to its end, so
    // each schema can be moved out of it instead of copied. The result holds 17 + 5 = 22 schemas,
    // the tournament's last; a table in neither list is not in it.
    for (auto& table : tourneyTables())
        tables.push_back(std::move(table));
    return tables;
}
