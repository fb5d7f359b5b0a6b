// Letting a day pass without a game: pitchers' rest and players' injuries go down by one day.
#pragma once

class Database;
struct Program;

enum class RestReduction { Reduced, NoBatters, NoPitchers };

// In the mode's batter table every InjuredDaysRemaining above 0 goes down by one; then in its
// pitcher table every PitcherRestDays and every InjuredDaysRemaining above 0. A value of 0, below
// 0 or Null stays. An empty batter table changes nothing (NoBatters); an empty pitcher table
// leaves the batters counted down (NoPitchers). Raises DbError.
RestReduction reduceRestAndInjuryDays(Database& season, bool tourneyMode);

// The same on the active season and its mode, telling the user: the warning of an empty table or
// of a database failure always, the confirmation only outside a play-to run.
void ReduceRestAndInjuries(Program& program);
