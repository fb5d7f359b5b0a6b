// The real-life lines the computer manager's loader reads, as the game and the roster views keep
// them.
#pragma once

#include "state/game/ActualUsage.h"

struct ActualPitchingRecord;
struct ActualStatsRecord;

ActualBattingUsage actualBattingUsage(const ActualStatsRecord& line);
ActualPitchingUsage actualPitchingUsage(const ActualPitchingRecord& line);
