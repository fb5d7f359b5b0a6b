// The tournament tables of a season: created where a season lacks them, and brought to the
// layouts the tournament's set-up and schedule list write.
#pragma once

class Database;

// Creates each tournament table that the season lacks at its current layout, in one transaction;
// tables the season has keep their layout and rows. Raises DbError with nothing created.
void createMissingTourneyTables(Database& db);

// The widenings that the set-up and the schedule list make: a TourneyTeams of 73 fields gains
// the eight losers'-bracket round fields, a TourneySchedule of 104 gains AdvanceToSeriesNbrL and
// LosersBracket. Other layouts are left alone. Raises DbError (a missing table included).
void appendMissingTourneyFields(Database& db);
