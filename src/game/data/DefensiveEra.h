// Loading the defensive era of a game from DefensiveEras.
#pragma once

#include <cstdint>

struct Program;

// Clears the loaded era, then reads the era whose EraID is SelectedEraID: its name and its 18
// bands. No row, or several: shows "Error reading Defensive Era data - contact Tarquel" and
// returns false, the era left cleared. Raises DbError when a field is missing or Null.
bool LoadDefensiveEra(Program& program, std::int16_t SelectedEraID);
