// The crowd's reaction to runs scored, and the music between half-innings.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <vector>

class GameSoundPlayer;
struct GameSettings;
struct GameSounds;

// The crowd's reaction to a run of the side at bat: the visitors' runs draw boos or a groan (or
// silence), the home team's a cheer unless the crowd has cheered this play already; with the
// user's files on, the batting side's runs-scored file (the throw is made all the same).
void playCrowdReaction(
    Side batting, bool crowdCheered, bool userSounds, const GameSounds& userSoundFiles, GameSoundPlayer& player);

// The music at the end of the half-inning that `batted` has just batted in `inning`: the
// stretch after the visitors' 7th when one is set, else one of the 25 sounds, in inning order
// (after the top of the 13th the 25th, after the bottom the 1st again) or, with the random choice,
// at random without a repeat through the 11th inning. `used` holds a flag per sound (element
// b - 1 for sound b), set when it was chosen at random. A MIDI or WAV file plays whole, any other
// for the settings' sound duration.
void playBetweenInningsMusic(
    Side batted, int inning, const GameSettings& settings, std::vector<bool>& used, GameSoundPlayer& player);
