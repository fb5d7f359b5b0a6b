// Loading the roster a computer manager is generated from.
#include "charts/manager/ComputerManagerTeam.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"

ComputerManagerTeam loadComputerManagerTeam(Database& season, const QString& teamId, const RosterLoadRules& rules)
{
    ComputerManagerTeam team;
    team.teamID = teamId;
    // The defence texts, which the real-life positions feed, play no part in the generation.
    team.TeamBatters = readTeamBatters(season, teamId, rules, {});
    team.TeamPitchers = readTeamPitchers(season, teamId, rules);
    team.TeamLineups = readTeamLineups(season, teamId);
    return team;
}
