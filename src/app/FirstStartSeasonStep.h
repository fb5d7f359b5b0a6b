// The start-up step that builds the season of a new data folder, with its caption on the splash.
#pragma once

#include "transfer/lahman/road/FirstStartSeason.h"

#include <functional>

// What builds the season; tests replace it.
using FirstStartBuilder = std::function<FirstStartSeasonOutcome(Program&, const SeasonRoadProgress&)>;

// The program's builder: the data shipped in programFolder(), the program's generators.
FirstStartBuilder standardFirstStartBuilder();

// Builds the season while the splash says so, when the common database lists no season. A
// failure (the builder has removed what it built) is written to the error log and told once;
// the start goes on without a season. Never raises.
void buildSeasonOnFirstStart(Program& program, const FirstStartBuilder& builder);
