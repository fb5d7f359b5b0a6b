// How one replay corrects an era of the calibration: its aims and the scales the replays fit.
#pragma once

#include "transfer/lahman/calibration/ReplayCalibration.h"

// The largest scale of a position's error indexes: there nearly every fielder's letter is "Z", on
// which every error stands, and the letters carry no more errors.
inline constexpr double LargestErrorIndexScale = 3;
// The smallest: there nearly every fielder's letter is "A" (an index of 1 or less). The outfield's
// errors come nearly all from the chances of its many fly outs, which the out-error scale raises
// for the catchers' sake; its letters need room below the other scales' smallest to take them back.
inline constexpr double SmallestErrorIndexScale = 0.05;

// Corrects the era by what the replay made of its leagues (`figures`), as calibrateByReplay says,
// and marks in `place` the rows of the season that the corrected scales place again. Each scale
// takes only the part of its correction that the replay's own luck, by the figure's count, does
// not explain (the aims take the square root of theirs).
void correctEra(EraCalibration& era, const EraPass& figures, ChartsToPlace& place);
