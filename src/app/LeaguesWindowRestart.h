// The leagues window's Restart League and Restart Tourney, once the statistics are reset.
#pragma once

struct Program;

// The schedule's results and saved games reset (ResetScheduleResultsAndSavedGames); over a post
// season its players then start again as the season left them, as the tournament window's Restart
// starts them. False when something could not be done, after the person is told.
bool ResetLeaguesWindowSchedule(Program& program);
