// The leagues window's Restart League and Restart Tourney.
#pragma once

struct Program;

// The active season's statistics reset (resetLeagueStatistics), its schedule's results set back
// to unplayed and, over a post season, its players copied again from the season as the tournament
// window's Restart copies them: all in one transaction, so that a failure, or the program killed
// at any instant, leaves the season wholly as it was or wholly restarted. Then the mode's result
// files and the saved games of the reset games go, and the person is told. False when the reset
// did not happen (nothing changed) or the schedule is empty (the statistics are reset).
[[nodiscard]] bool RestartLeague(Program& program);
