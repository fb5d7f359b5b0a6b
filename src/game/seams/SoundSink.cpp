// Game sounds on the program's sound output.
#include "game/seams/SoundSink.h"

#include "platform/sound/SoundOutput.h"

void SoundOutputSink::play(const QString& file, int seconds)
{
    if (file.isEmpty())
        return;
    // Seconds become milliseconds, so 3 gives 3000; zero or a negative value gives 0, no limit.
    const int limitMs = seconds > 0 ? seconds * 1000 : 0;
    const SoundPlayer player = soundPlayerFor(file);
    if (player == SoundPlayer::Mp3)
        output_.playMp3(file, limitMs);
    else
        output_.playOnDevice(file, player, limitMs);
}

void SoundOutputSink::stop()
{
    // Both outputs are stopped because play() keeps no record of which one it used.
    output_.closeDevice();
    output_.stopMp3();
}
