// Storing the sound preferences: the sound fields of GameSettings, the GamePlaySounds row and the
// settings in memory.
#pragma once

#include "platform/db/DbError.h"
#include "settings/sound/SoundGrids.h"

#include <optional>

struct Program;

// The switches and durations of the sound window.
struct SoundSwitches {
    bool MiscSounds = false;
    bool GameSounds = false;
    bool UserGamePlaySounds = false;
    bool BetweenInningsSounds = false;
    bool BetweeInnRandom = false;
    // Seconds, 0 to 60 (0 plays the whole file); none when a held value is below 0, which the save
    // then keeps.
    std::optional<int> AnthemDuration;
    std::optional<int> SoundDuration;
};

inline constexpr int MaxSoundDuration = 60;

// The switches as the window shows them: of GameSounds and UserGamePlaySounds both on, only the
// user's sounds; a duration above 60 shows as 60, and program.settings holds 60 from then on.
SoundSwitches ShowSoundSwitches(Program& program);

// Writes the switches, the durations and the four grids in one transaction on the common
// database: the sound fields of GameSettings (file names without their folder) and, when the
// table has its row, the 52 shown fields of GamePlaySounds (the bad-play sounds as they are
// held). Once committed, program.settings and program.gameData take the new values (full paths
// for the program sounds and the play list, bare names for the events). Returns the database's
// error when the write fails; nothing has changed then.
[[nodiscard]] std::optional<DbError> SaveSoundSettings(
    Program& program, const SoundSwitches& switches, const SoundGrids& grids);
