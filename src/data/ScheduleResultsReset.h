// Setting every game of the schedule back to unplayed, keeping the schedule itself.
#pragma once

class Database;
struct Program;

// Every row of Schedule (TourneySchedule in tournament mode): Played, Imported and Exported
// false, scores and innings 0, the result file names " ", both sides' 35 statistics of a posted
// game 0, and DivGame false (season) or GameNotNeeded false (tournament), where a tournament's
// games beyond the first round and of the losers' bracket also lose their teams. The imported
// statistics (IBB, BS, OppIBB, WP, BK, GF, OppAB) stay. One statement: all rows or none. Returns
// false for an empty schedule, which is left alone. Raises DbError.
[[nodiscard]] bool resetScheduleResults(Database& season, bool tourneyMode);

// The same on the active season in its mode; an empty schedule (a schedule data error) or a
// database failure is reported to the user, and answers false.
[[nodiscard]] bool ResetScheduleResults(Program& program);
