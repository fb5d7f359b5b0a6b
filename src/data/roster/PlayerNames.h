// A player's name by his playerID.
#pragma once

#include <QString>

#include <cstdint>

class Database;

// The name of the batter (ZOLTBatters) or pitcher (ZOLTPitchers) with that playerID, without
// trailing blanks; "Unknown" when there is none.
QString GetBatterName(Database& db, qint32 playerId);
QString GetPitcherName(Database& db, qint32 playerId);
