// Sound playback through the program's sound output.
#include "app/services/SoundPlayback.h"

#include "program/Program.h"

void PlaySoundFile(Program& program, const QString& soundFile, double soundSeconds)
{
    program.sound().play(soundFile, soundSeconds);
}

void StopSoundFile(Program& program)
{
    program.sound().stop();
}
