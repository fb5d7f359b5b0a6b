// The export records of one played game, read from the active season's schedule and game logs.
#pragma once

#include "transfer/games/GameExportRecords.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Database;

// The game's row of Schedule, or of TourneySchedule in tournament mode. A Null (or a column the
// table lacks) gives 0 or an empty text; DivGame is read outside tournament mode only, the six
// bracket fields in tournament mode only; the result files keep their bare names. Raises
// DbError when the row is missing or a value does not fit its item.
ScheduleExportRecord readScheduleExportRecord(Database& db, bool tourneyMode, std::int32_t gameId);

// The rows of ZOLTBatterResultsLog and ZOLTPitcherResultsLog of the games given that belong to the
// mode (TourneyGame set in tournament mode, not set outside it), by game, each game's rows in the
// order they were stored; Nulls as above. Each log is read once, since it has no index on GameID.
// Raises DbError when a value does not fit its item.
struct GameLogLines {
    std::unordered_map<std::int32_t, std::vector<BatterExportRecord>> batters;
    std::unordered_map<std::int32_t, std::vector<PitcherExportRecord>> pitchers;
};
GameLogLines readGameLogLines(Database& db, bool tourneyMode, const std::unordered_set<std::int32_t>& gameIds);

// The injury and rest of every batter and pitcher of each team whose last posted game (the game
// of its latest game-log row of the mode) is one of `games`, tagged with that game, in the order
// of the games and then of the players' numbers. A team whose last posted game is not among them
// gives nothing: its rows hold what a later game left. Raises DbError as above.
std::vector<PlayerStateExportRecord> readPlayerStates(
    Database& db, bool tourneyMode, const std::vector<ScheduleExportRecord>& games);
