// Batter or pitcher: the two tables a player's row can be in.
#pragma once

// A batter's and a pitcher's playerID are counters of two tables: a number names a player only
// together with his kind.
enum class PlayerKind { Batter, Pitcher };
