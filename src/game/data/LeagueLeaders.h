// The league leaders for the computer manager's decisions.
#pragma once

struct Program;

// Lists the leading batters of the whole season (the tournament tables when a report was opened
// from the tournament screen, or from the game in tournament mode) by batting average, slugging
// and home runs: at most a tenth of the batter rows plus one each, the first two lists only among
// batters with enough plate appearances for the games played. While the teams' wins and losses
// add up to fewer than 10 nothing changes. Raises DbError when no season is open or its database fails.
void LoadLeagueLeaders(Program& program);
