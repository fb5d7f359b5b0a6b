// Which of the league organiser's buttons the season's counts and mode allow.
#pragma once

#include <cstdint>

// The buttons whose state follows the season; the others are always enabled.
struct OrganiserButtonStates {
    bool chkEra = true;
    bool chkSched = true;
    bool chkRestart = true;
    bool chkFreeAgents = true;
    bool chkReduce = true;
    bool chkImport = true;
    bool chkExport = true;
    bool chkImportTeam = true;
    bool chkCreateTeam = true;
    bool chkDeleteTeam = true;
    bool operator==(const OrganiserButtonStates&) const = default;
};

struct OrganiserCounts {
    int LeagueRowCount = 0;
    int TeamRowCount = 0;
    qint32 DefChartEraID = -1; // 1: defensive-era charts
    qint16 UseYearEffects = 0;
};

// The refresh's rules: year effects and the schedule need a league (year effects also
// defensive-era charts or year effects in use); free agents, the reduction and the game import
// need a team.
void applyRefreshRules(OrganiserButtonStates& states, const OrganiserCounts& counts);

// The played-games rules: a played game enables the export and the restart and disables the
// team import, the deletion and the free-agent move (no played game: the reverse); tournament
// mode disables the free-agent move, the team import, the deletion and the team creation.
void applyPlayedGameRules(OrganiserButtonStates& states, int PlayedGameCount, qint16 TourneyMode);
