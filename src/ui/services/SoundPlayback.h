// Playing the program's sounds: started and left to play.
#pragma once

#include <QString>

struct Program;

// Sets program.app.SoundFile and SoundSeconds and starts the sound, returning at once; seconds 0
// plays the whole file. A WAV or MIDI file goes to the sound device, cutting off the WAV or MIDI
// sound before it; any other file (MP3) to the MP3 player, which plays beside the device. A WAV
// sound starts after a pause of 0.1 seconds. Every call takes the time limit off an MP3 sound
// that plays, which then plays to its end. An empty file name does nothing; a missing or
// unplayable file plays nothing and is no error.
void PlaySoundFile(Program& program, const QString& soundFile, int soundSeconds);

// Stops the device and the MP3 player; does nothing when program.app.SoundFile is empty.
void StopSoundFile(Program& program);
