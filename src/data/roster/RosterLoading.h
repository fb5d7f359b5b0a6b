// Loading the active season's roster into program.roster: the team list, leagues and
// divisions, and the current team's batters, pitchers and saved lineups.
#pragma once

#include "data/roster/RosterLoadRules.h"

class Database;
struct Program;

// The loader rules of the active season (league rules, BBRefTablesExist, the data folder) with
// the windows' ShowPostSeasonStats and SinglePlayerMode (ReturnFlags).
RosterLoadRules rosterLoadRules(const Program& program);

// Rebuilds TeamList and TeamCount; in tournament mode the tournament teams carry their record.
void LoadAllTeams(Program& program);

// Rebuilds LeagueList, LeagueCount, DivisionList and DivisionCount.
void LoadLeaguesAndDivisions(Program& program);

// Load CurrentTeamID's batters into TeamBatters, its pitchers into TeamPitchers and its saved
// lineups (created for a team that has none) into TeamLineups, with their counts. A team with
// none leaves an empty list. On a failure the list is emptied and the DbError passes on.
void LoadTeamBatters(Program& program);
void LoadTeamPitchers(Program& program);
void LoadTeamLineups(Program& program);
