// Choosing the player of a sound file.
#include "platform/sound/SoundOutput.h"

SoundPlayer soundPlayerFor(const QString& path)
{
    const QString extension = path.right(3).toUpper();
    if (extension == QLatin1String("WAV"))
        return SoundPlayer::WaveAudio;
    if (extension == QLatin1String("MID"))
        return SoundPlayer::Sequencer;
    return SoundPlayer::Mp3;
}
