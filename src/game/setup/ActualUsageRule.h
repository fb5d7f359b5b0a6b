// Whether the computer managers follow the clubs' real-life usage in this game: the league's
// "Computer Mgr Factors Actual Usage" rule is on and the game's real-life totals are there.
#pragma once

struct GameSide;
struct GameState;
struct LeagueRules;

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules);

// The side's ActualStealAttempts and ActualTimesOnFirst from its real-life lines and its roster:
// each line of a batter on the roster counts by his run rating (above 5 as 5); 0 without lines.
void CountStealUsage(GameSide& side);
