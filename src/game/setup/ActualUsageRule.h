// Whether the computer managers follow the clubs' real-life usage in this game: the league's
// "Computer Mgr Factors Actual Usage" rule is on and the game's real-life totals are there.
#pragma once

struct GameState;
struct LeagueRules;

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules);
