// The start-up step that builds the season of a new data folder, with its caption on the splash.
#pragma once

#include "transfer/lahman/road/FirstStartSeason.h"

#include <functional>

// What builds the season; tests replace it.
using FirstStartBuilder = std::function<FirstStartSeasonOutcome(Program&, const SeasonRoadProgress&)>;

// The program's builder: the data shipped in programFolder(), the program's generators.
FirstStartBuilder standardFirstStartBuilder();

class frmSplash;

// Builds the season while the splash (shown by the start-up, which keeps it up after the build)
// says so, when the common database lists no season; the splash's line is cleared after. A
// failure (the builder has removed what it built) is written to the error log and told once, the
// splash out of the way meanwhile; the start goes on without a season. Never raises.
void buildSeasonOnFirstStart(Program& program, const FirstStartBuilder& builder, frmSplash& splash);
