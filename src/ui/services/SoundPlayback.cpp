// Sound playback through the program's sound output.
#include "ui/services/SoundPlayback.h"

#include "program/Program.h"

#include <QCoreApplication>

namespace {

// Starts a sound on the device or the MP3 player, chosen by soundPlayerFor, and stops both. The
// two functions share program.app.SoundFile: playing records it, and stopping looks at it first.
constexpr double WavePause = 0.1; // seconds before a WAV sound starts

} // namespace

void PlaySoundFile(Program& program, const QString& soundFile, int soundSeconds)
{
    program.app.SoundFile = soundFile;
    program.app.SoundSeconds = soundSeconds;
    if (soundFile.isEmpty())
        return;
    QCoreApplication::processEvents();
    SoundOutput& sound = program.sound();
    sound.cancelMp3Limit();
    // 3 seconds become 3000 ms; zero or a negative number gives 0, no limit.
    const int limitMs = soundSeconds > 0 ? soundSeconds * 1000 : 0;
    const SoundPlayer player = soundPlayerFor(soundFile);
    switch (player) {
    case SoundPlayer::WaveAudio:
        program.waits().wait(WavePause, false);
        // After its pause a WAV sound is played by the same call as a MIDI one.
        [[fallthrough]];
    case SoundPlayer::Sequencer:
        sound.playOnDevice(soundFile, player, limitMs);
        break;
    case SoundPlayer::Mp3:
        sound.playMp3(soundFile, limitMs);
        break;
    }
}

void StopSoundFile(Program& program)
{
    if (program.app.SoundFile.isEmpty())
        return;
    SoundOutput& sound = program.sound();
    sound.cancelMp3Limit();
    sound.closeDevice();
    sound.stopMp3();
}
