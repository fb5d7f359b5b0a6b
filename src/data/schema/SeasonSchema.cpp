// The list of the season database's tables.
#include "data/schema/SeasonSchema.h"

std::vector<TableSchema> seasonTables()
{
    return {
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
}
