// The tables of a season database, as the template "ZOLT Base.mdb" holds them.
#pragma once

#include "data/schema/TableSchema.h"

#include <vector>

// Every table a new season database is created with, with its rows.
std::vector<TableSchema> seasonTables();

TableSchema leagueRulesTable();
// The fields that upgrades appended to LeagueRules; the current layout ends with them.
std::vector<FieldDef> leagueRulesAppendedFields();

TableSchema pitcherRestSettingsTable();

// The roster tables. ZOLTTeams, ZOLTBatters and ZOLTPitchers end with the fields that upgrades
// appended, in the order they were appended.
TableSchema zoltTeamsTable();
std::vector<FieldDef> zoltTeamsAppendedFields();
TableSchema zoltBattersTable();
std::vector<FieldDef> zoltBattersAppendedFields();
TableSchema zoltPitchersTable();
std::vector<FieldDef> zoltPitchersAppendedFields();
TableSchema lineupsTable();
TableSchema teamVsTeamTable();
TableSchema leaguesTable();
TableSchema divisionsTable();
// The real-life statistics of the season's players, written by the Lahman import.
TableSchema lahmanBattingTable();
TableSchema lahmanPitchingTable();
TableSchema lahmanFieldingTable();
TableSchema computerManagerTable();
// The regular season's games; it ends with the fields that an upgrade appended.
TableSchema scheduleTable();
std::vector<FieldDef> scheduleAppendedFields();
// The game logs of the posted games' player lines (60 and 59 fields), and the players' fielding
// by team, position and player type (15 fields).
TableSchema batterResultsLogTable();
TableSchema pitcherResultsLogTable();
TableSchema fieldingStatsTable();
// Visitor and Home followed by each of a game's 33 batting and pitching totals, then by each of its
// 7 fielding totals: the result fields of Schedule and TourneySchedule.
void appendGameTotalsFields(std::vector<FieldDef>& fields);

// The tournament's tables, which a season has from its start; an older season gains the missing
// ones at these layouts. TourneyTeams and TourneySchedule end with the fields that their
// widenings appended, in the order they were appended.
std::vector<TableSchema> tourneyTables();
TableSchema tourneyTeamsTable();
std::vector<FieldDef> tourneyTeamsAppendedFields();
TableSchema tourneyBattersTable();
TableSchema tourneyPitchersTable();
TableSchema tourneyFieldingStatsTable();
TableSchema tourneyScheduleTable();
std::vector<FieldDef> tourneyScheduleAppendedFields();
// The cells prefix10 .. prefix39 (a blank by default) and their colours prefix10Color ..
// prefix39Color, appended to a player table's fields.
void appendChartCellFields(std::vector<FieldDef>& fields, const QString& prefix, qint64 colour);
