// Replacing the season's schedule with the games of a Retrosheet schedule file or game log.
#pragma once

#include "settings/schedule/RetroGames.h"
#include "settings/schedule/ScheduleRows.h"
#include "state/roster/TeamListEntry.h"

#include <QString>

#include <vector>

class Database;

struct [[nodiscard]] ScheduleImportResult {
    bool succeeded = false;
    QString message; // why the import was aborted; empty on success
    int games = 0; // the games the schedule holds now, on success
};

// The new schedule of the records, each team found by its teamID (letter case included), or the
// abort message of the first record that fails, in this order: its visitor, its home team, one
// club on both sides, its date, a date outside the season's year (`year`; 0: the first game's,
// since a schedule or game log holds one season, which may run on into the next year up to a
// year from its first game), a game already read (same date, game number
// and clubs; a schedule this program exported leaves the number empty, and its doubleheaders
// are two games). Then a line with the wrong number of items (the last one cut short: the file
// ends in the middle of a game), a Ctrl-Z that more text follows, and a file without games.
// Messages name the line.
struct [[nodiscard]] RetroScheduleCheck {
    std::vector<NewGame> games;
    QString message; // empty when every record passed
};
RetroScheduleCheck checkRetroGames(
    const RetroGames& read, const std::vector<TeamListEntry>& teams, RetroFileKind kind, int year = 0);

// Reads and checks a file (UTF-8, else Windows-1252) without touching any schedule.
RetroScheduleCheck checkRetroFile(
    const QString& path, const std::vector<TeamListEntry>& teams, RetroFileKind kind, int year = 0);

// Reads the file, checks every record and only then replaces every row of Schedule with the
// file's games in one transaction: an aborted import, or a DbError, leaves the old schedule as
// it was.
ScheduleImportResult importRetroFile(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, RetroFileKind kind, int year = 0);
// The schedule file (12 items a game) and the game log (161 items a game).
ScheduleImportResult ImportRetroSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, int year = 0);
ScheduleImportResult ImportRetroGameLogSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, int year = 0);

// The year every team of the season carries (ZOLTTeams.yearID), as a Lahman import leaves it; 0
// when the season has no teams, a team has no year, or its teams are of two years (one imported
// from another season). Raises DbError.
int seasonYearOfTeams(Database& season);
