// Whether a game's batting line is a given man's, where two men of one name may play for a club.
#pragma once

#include "state/game/BoxScoreLines.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/OnePlayer.h"
#include "state/roster/PitcherRecord.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

// The Lahman ID of the club's record of that number and kind ("P" a pitcher's, else a batter's);
// empty when the club holds no such record or it has none.
QString LahmanIDOfRecord(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    std::int32_t playerID, QStringView playerType);
// The same, seen in the club's record (null when it holds none), for the look that keeps no copy.
QStringView LahmanIDViewOfRecord(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    std::int32_t playerID, QStringView playerType);

// Whether the line is the man named `name` with `lahmanID`: of his name and, unless the game tells
// men by name, of a record whose Lahman ID does not tell him apart (OnePlayer).
bool LineIsPlayers(const GameBatterEntry& line, std::span<const BatterRecord> batters,
    std::span<const PitcherRecord> pitchers, QStringView lahmanID, QStringView name, RecordsTold told);
