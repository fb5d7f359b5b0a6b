// Moving the batting side's runners and batter on a settled result.
#pragma once

#include "game/state/Side.h"

class GameEngine;

// Moves the runners of `side` (the side at bat) and its batter for game.play.ResultCode, and
// scores the runs that come home. First the line score: a hit counts for the side, an error
// against the other side and makes later two-out runs of the half-inning unearned. A stand-in
// until base running is built: forced runners move on a walk or hit batsman; every runner moves
// as many bases as the batter on a hit and one base on an error, a wild pitch, a passed ball or a
// balk; a sacrifice fly scores the runner from third; a double play takes the runner from first,
// and is a plain ground out with first empty; a fielder's choice puts the batter on first in his
// place. Nobody moves after the third out. The go-ahead run of a home walk-off is the last one,
// except on a home run.
void AdvanceRunners(GameEngine& engine, Side side);

// Scores the runner of batting slot `slot` for `side`: the side's runs, the half-inning's runs and
// the play's runs (RunsOnPlay, and the slot in ScoredOnPlay), earned runs and runs batted in.
// Returns true when the run puts the home team ahead in the 9th inning or later, so that nobody
// else moves.
bool ScoreRunner(GameEngine& engine, Side side, int slot);
