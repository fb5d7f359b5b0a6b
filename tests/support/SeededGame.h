// Readying the next seeded game of a whole-game test fixture.
#pragma once

#include <cstdint>

struct Program;

enum class RunnerChoices { Plain, Given };

// Clears what the fixture's last game left (the game rosters, the bases, the half-inning's error
// and the unbatted ninth), makes both computer lineups from `seed` (with daring runners and
// choice cells when asked) and builds the score sheet. False when the lineups could not be made.
bool readySeededGame(Program& program, std::uint64_t seed, RunnerChoices choices = RunnerChoices::Plain);
