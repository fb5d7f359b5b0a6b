// The export records of one played game, read from the active season's schedule and game logs.
#pragma once

#include "transfer/games/GameExportRecords.h"

#include <cstdint>
#include <vector>

class Database;

// The game's row of Schedule, or of TourneySchedule in tournament mode. A Null (or a column the
// table lacks) gives 0 or an empty text; DivGame is read outside tournament mode only, the six
// bracket fields in tournament mode only; the result files keep their bare names. Raises
// DbError when the row is missing or a value does not fit its item.
ScheduleExportRecord readScheduleExportRecord(Database& db, bool tourneyMode, std::int32_t gameId);

// The game's rows of ZOLTBatterResultsLog and ZOLTPitcherResultsLog in the order they were
// stored, Nulls as above. Raises DbError when a value does not fit its item.
std::vector<BatterExportRecord> readBatterExportRecords(Database& db, std::int32_t gameId);
std::vector<PitcherExportRecord> readPitcherExportRecords(Database& db, std::int32_t gameId);
