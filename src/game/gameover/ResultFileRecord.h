// The names of a posted game's result files in its schedule row, once the files are there.
#pragma once

#include "game/posting/SchedulePosting.h"

#include <cstdint>

class Database;

// Writes the names given (an empty one leaves the stored name) into the row of scheduled game
// `gameID` of the mode's schedule (TourneySchedule in tournament mode). Raises DbError.
void RecordResultFileNames(Database& season, bool tourneyMode, std::int32_t gameID, const ResultFileNames& names);
