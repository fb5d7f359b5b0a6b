// Saving the league organiser: league and division names and every listed team's division and
// league, in one transaction.
#pragma once

#include "league/organiser/Alignment.h"

#include <QString>

#include <cstdint>

class Database;

struct [[nodiscard]] AlignmentSaveResult {
    // False when a listed team has no ZOLTTeams row (deleted meanwhile): nothing was written.
    bool saved = false;
    qint32 missingTeamIdx = 0; // the listed team without a row
    int LeagueRowCount = 0; // the Leagues rows stored after the save
    QString lastTeamID; // the code of the last team written, empty when none was
    // A list that holds a team while its division's or its league's name is empty.
    bool unnamedTeams = false;
};

// Writes the names, then (with writeAlignment) the alignment, all or nothing:
// - leagues 1 to 3 and divisions 1 to 12, each by the rows of its number: one row takes the
//   name box's text (the league also its ID) or is deleted when the name is empty; no row gains
//   one when the name is not empty (a division with the league of its number); two or more
//   rows are left as they are;
// - every listed team's ZOLTTeams row takes the division of its list and that division's
//   league, and every ZOLTBatters and ZOLTPitchers row of its code takes the league. A team
//   listed twice ends with the later list's division.
// A database error rolls everything back and passes on.
AlignmentSaveResult SaveLeagueChanges(
    Database& db, const LeagueNames& names, const DivisionLists& lists, bool writeAlignment);

// Whether a list holds a team while the name of its division or of its league is empty.
bool teamsInUnnamedDivisionOrLeague(const LeagueNames& names, const DivisionLists& lists);
