// Writing the season's schedule as a file in the layout of a Retrosheet schedule.
#pragma once

#include "state/roster/TeamListEntry.h"

#include <QString>

#include <vector>

class Database;

// The default file name of a season's export.
QString scheduleExportFileName(const QString& seasonName);

struct [[nodiscard]] ScheduleExportResult {
    bool written = false;
    int SchedGameCount = 0; // the games read from Schedule
};

// Writes one line a game, in the order of the games' dates, then GameID: twelve items, each in
// double quotes, separated by commas; item 1 the date as yyyymmdd, items 4 and 7 the visiting and
// the home team's teamID as stored (empty for an index that names no team), the others empty;
// CR LF after each line. The file is written whole or not at all (an existing one is replaced);
// written is false when it could not be written. Raises DbError when Schedule cannot be read.
ScheduleExportResult ExportSchedule(Database& season, const std::vector<TeamListEntry>& teams, const QString& path);
