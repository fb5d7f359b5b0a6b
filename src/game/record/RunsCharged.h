// Charging a play's runs to the pitchers responsible for the runners who scored.
#pragma once

#include "state/game/BoxScoreLines.h"

#include <cstdint>
#include <vector>

// Charges `runs` runs to a side's pitchers in the order they pitched, the runs taken in the order
// they scored, bit k - 1 of `earnedMask` set when the k-th is earned: each earlier pitcher who
// still has runners on base is charged for them first (the earliest first), and the current
// pitcher (the last line) for the rest; each takes as earned runs the earned ones among his own.
// An earlier pitcher charged only part of the runs has his runners used up, and the half-inning's
// error (errorInHalfInning) is forgotten. Runners on base drop by the runs charged, never below 0.
void ChargeRunsToPitchers(
    std::vector<UsedPitcherSlot>& pitchers, int runs, std::uint8_t earnedMask, bool& errorInHalfInning);

// A runner put out on the bases: the current pitcher answers for one runner fewer, or when he
// answers for none (he came in with the runners on), the latest earlier pitcher who answers for
// one.
void RunnerPutOut(std::vector<UsedPitcherSlot>& pitchers);

// A runner put out by the defence alone (caught stealing, picked off), with `runnersAhead` runners
// ahead of him: the pitcher who answers for him answers for one runner fewer. The runners on base
// are answered for in the order they stand, the lead runners by the earliest pitchers, so a
// reliever's own runner is not taken from him when an inherited runner ahead is caught.
void RunnerPutOutBehind(std::vector<UsedPitcherSlot>& pitchers, int runnersAhead);
