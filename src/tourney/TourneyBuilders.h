// The tournament's team, batter, pitcher and fielding tables, filled from the season's rows of
// the teams placed in the bracket.
#pragma once

#include "tourney/Pairings.h"

class Database;

// Each builder creates its table when the season lacks it (and widens a TourneyTeams of the
// layout before the losers' rounds), runs in one transaction (nested in the caller's, if any) and
// raises DbError with the table as it was: for a TeamIdx that no ZOLTTeams row holds, or one that
// stands in two slots, among others. The rows of a table built before are replaced.

// One TourneyTeams row per slot, in slot order: the team's teamID, TeamIdx, lgIdx, fullName and
// shortName, its record, round results and totals at 0, the fields nothing maintains empty.
void CreateTourneyTeams(Database& db, const Pairings& pairings);

// One TourneyBatters row per ZOLTBatters row of each slot's team (slot by slot, each team's by
// ascending playerID; players who left the team too): identity and injury copied (an empty
// InjuryDate as " "), NoLongerWithTeam false, every statistic 0, SBPct empty.
void CreateTourneyBatters(Database& db, const Pairings& pairings);

// The same for TourneyPitchers from ZOLTPitchers, with the rest (PitcherRestDays, PitchedOnDay)
// copied as well and IPOutsToday 0; BS, SvPct, BK and SBPct empty.
void CreateTourneyPitchers(Database& db, const Pairings& pairings);

// TourneyFieldingStats, which the posting fills: created when missing, otherwise left as it is.
void CreateTourneyFieldingStats(Database& db);
