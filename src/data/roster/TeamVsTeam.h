// The head-to-head rows of the season's teams.
#pragma once

class Database;

// Brings TeamVsTeam to exactly one row for each ordered pair of the teams in ZOLTTeams (a team
// paired with itself included): missing pairs are added with no wins, the counts of existing
// pairs are kept, and rows of teams no longer in the season and second rows of a pair are
// removed. One transaction; on a failure the table is left as it was.
void RebuildTeamVsTeam(Database& db);
