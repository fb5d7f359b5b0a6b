// The steal play on the bases: the runners, the runs and the errors of a settled steal cell.
#pragma once

class GameEngine;

// Moves the batting side's runners for play.ResultCode of the stolen-base chart's throw and
// play.StealTarget: a runner caught or picked off is out, a stolen base or a balk moves him (and
// on an error by the catcher the others with him), an error on the throw becomes "CSE" with the
// fielder charged. Records the runner who tried (StealRunnerFrom1B ...) for the box score; after
// a balk nobody tried. Clears HumanChoice.
void ResolveSteal(GameEngine& engine, bool errorOnThrow);
