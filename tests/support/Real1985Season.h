// The real 1985 season for the tests that play or read it, built as the first start builds it.
#pragma once

#include "transfer/lahman/road/SeasonRoad.h"

#include <QString>

struct Program;

// Builds "1985 Season" into the program's data folder with the season road: the Lahman clubs of
// `testData`/lahman-1985 (tests/data) and its Retrosheet game log as the schedule.
SeasonRoadOutcome buildReal1985Season(Program& program, const QString& testData);
