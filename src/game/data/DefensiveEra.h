// Loading the defensive era of a game from DefensiveEras.
#pragma once

#include "game/data/FieldReading.h"
#include "state/gamedata/DefensiveEraData.h"

#include <cstdint>
#include <optional>

class Database;

inline const GameDataMessage DefensiveEraNotFound{
    QStringLiteral("Error reading Defensive Era data - contact Tarquel"), QStringLiteral("ZOLT Defensive Eras")};

// The era whose EraID is SelectedEraID in the common database: its name and its 18 bands.
// Nothing when there is no such row, or several (the caller clears its era and shows
// DefensiveEraNotFound). Raises DbError when a field is missing or Null.
std::optional<DefensiveEraData> LoadDefensiveEra(Database& common, std::int16_t SelectedEraID);
