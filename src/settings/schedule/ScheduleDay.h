// The schedule editor's day grid: the games of one date, and the teams it lists.
#pragma once

#include "settings/schedule/ScheduleRows.h"
#include "state/roster/TeamListEntry.h"

#include <QDate>

#include <vector>

class Database;
class GridModel;

// Columns of the day grid; those of width 0 or 1 carry the values the editor reads back.
enum SchedColumn {
    SchedVisitorIdxCol = 0,
    SchedVisitorLineupCol = 1,
    SchedVisitorNameCol = 2,
    SchedHomeIdxCol = 3,
    SchedHomeLineupCol = 4,
    SchedHomeNameCol = 5,
    SchedDateCol = 6,
    SchedGameIdCol = 7,
    SchedStatusCol = 8,
};

// The grid's design size (a heading and eleven game rows) and the games it shows without growing.
inline constexpr int SchedGridDesignRows = 12;
inline constexpr int SchedGamesWithoutScrolling = 10;

// Clears the grid and lists the games of the day from the schedule (in date order), team names
// from the team list: one row each from row 1, "Played" or "Un-played". Twelve rows for ten games
// or fewer, else a row more than the games and the heading. With no game, "None scheduled" under
// Visitors and Home. Returns the number of games listed.
int ListGamesForDate(
    GridModel& grid, const std::vector<ScheduledGame>& schedule, const std::vector<TeamListEntry>& teams, QDate day);

// The date the calendar shows after the schedule was read: today for an empty schedule, else the
// remembered date when there is one, else the date of the first game.
QDate scheduleCalendarDate(const std::vector<ScheduledGame>& schedule, QDate remembered, QDate today);

// The teams of the team list in the order ZOLTTeams stores them, each with its TeamList entry.
std::vector<TeamListEntry> teamsInStoredOrder(Database& season, const std::vector<TeamListEntry>& teamList);
// The team list's text of a team: "fullName (teamID)".
QString teamListText(const TeamListEntry& team);
