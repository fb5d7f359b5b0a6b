// The pitcher each base names as answering for its runner, kept in line with the pitchers' counts.
#pragma once

#include "state/game/BoxScoreLines.h"
#include "state/game/LineupDetails.h"

#include <vector>

// A runner put out by the defence alone has left the bases (caught stealing, picked off), with
// `runnersAhead` runners ahead of where he stood: the pitcher who answered for him answers for one
// runner fewer. He is the one pitcher who answers for more runners than the bases name him for;
// when a base names no pitcher, or the counts leave it open, the runners are taken as answered for
// in the order they stand (RunnerPutOutBehind).
void CaughtRunnerPutOut(std::vector<UsedPitcherSlot>& pitchers, const LineupDetails& batting, int runnersAhead);

// After a play has moved the counts, each pitcher is named on as many bases as he answers for
// runners. A pitcher named on more keeps his lead runners: the trailing ones (a batter who took
// the place of an earlier pitcher's runner put out on his play, a runner of his behind another's
// who scored first) and the runners no pitcher is named for go, lead runner first, to the pitchers
// who answer for more runners than they are named for, the earliest first.
void MatchRunnerPitchers(LineupDetails& batting, const std::vector<UsedPitcherSlot>& pitchers);
