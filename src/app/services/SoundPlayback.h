// Playing the program's sounds: one sound at a time, started and left to play.
#pragma once

#include <QString>

struct Program;

// Starts the sound file playing and returns at once; seconds 0 plays the whole file. A missing
// or unplayable file plays nothing and is no error.
void PlaySoundFile(Program& program, const QString& soundFile, double soundSeconds);
void StopSoundFile(Program& program);
