// Moving the batting side's runners and batter on a settled result, and scoring a run.
#pragma once

#include "state/game/Side.h"

class GameEngine;

// How a run counts for the play: whether it may be earned (it is unless the runner reached on an
// error, or two are out after an error in the half-inning) and whether it is batted in.
struct RunCredit {
    bool mayBeEarned = true;
    bool battedIn = true;
};
inline constexpr RunCredit BattedIn{true, true};
inline constexpr RunCredit NotBattedIn{true, false};
inline constexpr RunCredit Unearned{false, false};

// The batter, who stands on no base yet, as the base a run scores from.
inline constexpr int BatterBox = 0;

// Moves the runners of `side` (the side at bat) and its batter for game.play.ResultCode, scores
// the runs that come home, and hands the choices the play leaves open to the batting side's
// extra-base decision or the fielding side's defensive decision. First the line score: a hit
// counts for the side, an "E" against the other side and sets ErrorInHalfInning. Every runner
// carries his reached-on-error mark; a batter put on base on an error is marked. The play's run
// counters start at zero here. On the home side a hit other than a home run, or an "E+", "E++" or
// "ED" error, stops at the run that puts the home team ahead in the 9th inning or later: the
// caller's closing of the play ends the game. Outs are the batter's already; a double play adds
// the runner's.
void AdvanceRunners(GameEngine& engine, Side side);

// Scores the runner on `base` (1..3; BatterBox for the batter up) of `side` and empties his base:
// the side's runs, the half-inning's runs, the play's runs with his slot in ScoredOnPlay, an
// earned run when `credit` allows one and he did not reach on an error and it is not a two-out
// run after an error in the half-inning (Outs counts the outs made on the play so far), and a run
// batted in when `credit` says so. Returns true when the run puts the home team ahead in the 9th
// inning or later.
bool ScoreRunner(GameEngine& engine, Side side, int base, RunCredit credit);
