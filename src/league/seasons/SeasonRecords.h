// Rows of SeasonsDB: adding a season's row, reusing one, reading a season's flags.
#pragma once

#include <QString>

class Database;

// The four flags of a SeasonsDB row that a copy takes from its source.
struct SeasonFlags {
    bool TourneyMode = false;
    bool LRSplitsGenerated = false;
    bool PlayerRatingsGenerated = false;
    bool ManagersGenerated = false;
};

// The flags of the season of that name when exactly one row holds it; all false otherwise.
SeasonFlags seasonFlagsOf(Database& common, const QString& name);

// Adds a new inactive row for the season with the flags and returns its LeagueID. Raises
// DbError on failure.
qint32 AddSeasonRecord(Database& common, const QString& name, const SeasonFlags& flags = {});

// The row of that name, reused when there is one (its flags and Active cleared, its LeagueID
// kept), else a new row; returns its LeagueID. Raises DbError on failure.
qint32 AddOrReuseSeasonRecord(Database& common, const QString& name);
