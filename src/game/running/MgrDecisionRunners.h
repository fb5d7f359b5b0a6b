// The runners' moves of a settled manager-decision throw.
#pragma once

#include "state/game/Side.h"

#include <QString>

class GameEngine;

// The batting side's part of the manager-decision throw, for play.MgrDecisionOutcome: an out on
// the bases is credited to the fielding side's pitcher (and he answers for one runner less), with
// an assist to the fielder who handled the ball and a putout at the runner's target base; an error
// is charged to the fielder ErrorFielderPos names. Then the runners and the batter move as the
// play (ResultCode, an "ED" error, RunnerChoice) and the outcome say. A lead runner who scores or
// reaches third with a runner left on first gives that runner his own decision, unless the home
// team has just won the game: that play is left for its closing to end the game.
void MoveMgrDecisionRunners(GameEngine& engine, Side side);

// The moves of one play and outcome, in the notation of MgrDecisionRunners.cpp; empty when nobody
// moves. `play` is "(1+)", "(1)", "ED", "(2)", "(SF)" or "(F)".
QString mgrDecisionMoves(const QString& play, const QString& runnerChoice, const QString& outcome);
