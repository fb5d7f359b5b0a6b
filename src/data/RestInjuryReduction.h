// Letting a day pass without a game: pitchers' rest and players' injuries go down by one day.
#pragma once

#include <functional>

class Database;
struct Program;
struct BatterPostingFields;
struct PitcherPostingFields;

enum class RestReduction { Reduced, NoBatters, NoPitchers };
enum class ReducedTable { Batters, Pitchers };

// In the mode's batter table every InjuredDaysRemaining above 0 goes down by one; then in its
// pitcher table every PitcherRestDays and every InjuredDaysRemaining above 0. A value of 0, below
// 0 or Null stays. An empty batter table changes nothing (NoBatters); an empty pitcher table
// leaves the batters counted down (NoPitchers). `reduced` is told of each table once it is
// counted down, so that rows held in memory follow exactly what the season holds even when the
// second table fails. Raises DbError.
RestReduction reduceRestAndInjuryDays(
    Database& season, bool tourneyMode, const std::function<void(ReducedTable)>& reduced = {});

// The same on a row held in memory: a batter's InjuredDaysRemaining; a pitcher's PitcherRestDays
// (when `rest`: it is the season's rest as the row holds it) and InjuredDaysRemaining.
void reduceRowDays(BatterPostingFields& batter);
void reduceRowDays(PitcherPostingFields& pitcher, bool rest);

// The same on the active season and its mode in one transaction (a database failure counts no
// table down), telling the user: the warning of an empty table or of a database failure always,
// the confirmation only outside a play-to run.
void ReduceRestAndInjuries(Program& program);
