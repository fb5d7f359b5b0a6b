// The season's team list and the look-up of a team by its index or its code.
#pragma once

#include "state/roster/TeamListEntry.h"

#include <QString>

#include <initializer_list>
#include <vector>

class Database;
struct RosterState;

// Every team of ZOLTTeams in ascending TeamIdx. In tournament mode (-1) a team with a
// TourneyTeams row takes its code, wins and losses from there and is marked InTourney.
std::vector<TeamListEntry> readAllTeams(Database& db, qint16 tourneyMode);
// Reads again the wins and losses of the listed teams of these indexes, the only fields of the
// list a posting changes. Not for tournament mode, whose records are TourneyTeams'.
void rereadTeamRecords(Database& db, std::vector<TeamListEntry>& teams, std::initializer_list<qint32> teamIdx);

// The entry of that index or code (the code compared with its letter case), or nullptr.
const TeamListEntry* findTeamByIndex(const std::vector<TeamListEntry>& teams, qint32 teamIdx);
const TeamListEntry* findTeamByID(const std::vector<TeamListEntry>& teams, const QString& teamId);

// Finds the team of that index in TeamList: sets CurrentTeamIdx to it and SelTeamName,
// SelTeamID, SelTeamW, SelTeamL, SelTeamShortName and SelTeamLgIdx to the team's values.
// Returns false when no team has the index (0 names none); the Sel values are then emptied.
bool SelectTeamByIndex(RosterState& roster, qint32 teamIdx);
// The same by the team's code: sets CurrentTeamID to it and CurrentTeamIdx to the team's index
// (0 when no team has the code).
bool SelectTeamByID(RosterState& roster, const QString& teamId);
