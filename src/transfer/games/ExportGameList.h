// The played games of the active season that have not been exported yet, as the export window
// lists them.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class Database;

struct ExportGameEntry {
    std::int32_t GameID = 0;
    // "04/08/1985 Boston Red Sox 5, California Angels 3", with " (11 inn)" after a game of more
    // than nine innings; a team index the season lacks gives an empty name.
    QString text;
};

// The games of Schedule (TourneySchedule in tournament mode) that are played and not exported,
// in the order of their dates, then of their numbers. Raises DbError.
std::vector<ExportGameEntry> BuildExportGameList(Database& db, bool tourneyMode);
