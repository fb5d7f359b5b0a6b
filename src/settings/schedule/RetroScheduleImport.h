// Replacing the season's schedule with the games of a Retrosheet schedule file or game log.
#pragma once

#include "data/roster/TeamListEntry.h"
#include "settings/schedule/RetroGames.h"
#include "settings/schedule/ScheduleRows.h"

#include <QString>

#include <vector>

class Database;

struct ScheduleImportResult {
    bool succeeded = false;
    QString message; // why the import was aborted; empty on success
    int games = 0; // the games the schedule holds now, on success
};

// The new schedule of the records, each team found by its teamID (letter case included), or the
// abort message of the first record that fails: its visitor, its home team or its date, in that
// order, and last a record cut short by the end of the file. Messages name the record's line.
struct RetroScheduleCheck {
    std::vector<NewGame> games;
    QString message; // empty when every record passed
};
RetroScheduleCheck checkRetroGames(const RetroGames& read, const std::vector<TeamListEntry>& teams);

// Reads the file (UTF-8, else Windows-1252), checks every record and only then replaces every
// row of Schedule with the file's games in one transaction: an aborted import, or a DbError,
// leaves the old schedule as it was. An empty file gives an empty schedule.
ScheduleImportResult importRetroFile(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, RetroFileKind kind);
// The schedule file (12 items a game) and the game log (161 items a game).
ScheduleImportResult ImportRetroSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path);
ScheduleImportResult ImportRetroGameLogSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path);
