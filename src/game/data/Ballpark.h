// Loading the ballpark of a game from ZOLTBallparks.
#pragma once

#include <cstdint>

struct Program;

// Clears the park variables, then reads the park whose parkID is GameParkID and the five
// baseline averages of its year (the year effect " <year> Combined"; 0 when there is none, or
// for an average park). No row, or several: shows "Error reading Ballpark data - contact
// Tarquel" and returns false, leaving the park cleared so that no game goes on with another
// park's values. Raises DbError when a field without a default is Null or the database fails.
bool LoadBallpark(Program& program, std::int16_t GameParkID);
