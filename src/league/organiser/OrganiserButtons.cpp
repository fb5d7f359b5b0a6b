// The league organiser's button rules.
#include "league/organiser/OrganiserButtons.h"

// Turns the season's counts and tournament mode into button flags; each function writes only the
// flags its rules concern and leaves the others as passed in. Both set chkFreeAgents, so the later
// call decides it.
void applyRefreshRules(OrganiserButtonStates& states, const OrganiserCounts& counts)
{
    const bool leagues = counts.LeagueRowCount != 0;
    const bool teams = counts.TeamRowCount != 0;
    states.chkEra = leagues && (counts.DefChartEraID == 1 || counts.UseYearEffects != 0);
    states.chkSched = leagues;
    states.chkFreeAgents = teams;
    states.chkReduce = teams;
    states.chkImport = teams;
}

void applyPlayedGameRules(OrganiserButtonStates& states, int PlayedGameCount, qint16 TourneyMode)
{
    const bool played = PlayedGameCount > 0;
    states.chkExport = played;
    states.chkRestart = played;
    states.chkImportTeam = !played;
    states.chkDeleteTeam = !played;
    states.chkFreeAgents = !played;
    // Comes last because it overrides the count: without played games chkImportTeam becomes true
    // above and false here.
    if (TourneyMode != 0) {
        states.chkFreeAgents = false;
        states.chkImportTeam = false;
        states.chkDeleteTeam = false;
        states.chkCreateTeam = false;
    }
}
