// Saving the lineup editor's records of a team.
#include "league/team/SaveTeamLineups.h"

#include "data/roster/LineupRows.h"

QString savedLineupDataError()
{
    return QStringLiteral("Saved Lineup data error - contact Tarquel");
}

bool SaveTeamLineups(Database& db, const QString& teamId, std::vector<LineupRecord>& lineups)
{
    return !saveLineupRows(db, teamId, lineups, 0, LineupRowWrite::Edited);
}
