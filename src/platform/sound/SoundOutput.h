// Sound output: the multimedia device for WAV and MIDI files and the MP3 player beside it; a seam
// that tests replace with a recorder.
#pragma once

#include <QString>

// The player a sound file goes to.
enum class SoundPlayer {
    WaveAudio, // the device, playing a WAV file
    Sequencer, // the device, playing a MIDI file
    Mp3, // the MP3 player: every other file
};

// The player of a file, by the last three characters of its name in any case: "WAV" and "MID"
// go to the device, everything else (".mp3", ".midi") to the MP3 player.
SoundPlayer soundPlayerFor(const QString& path);

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Closes what the device had open, opens the file on it (WaveAudio or Sequencer) and starts
    // it; limitMs above 0 stops it after that time. A file that is missing or cannot be decoded,
    // or a missing sound device, plays nothing and is no error.
    virtual void playOnDevice(const QString& path, SoundPlayer device, int limitMs) = 0;
    // Stops and closes whatever the device has open.
    virtual void closeDevice() = 0;

    // Stops what the MP3 player plays and starts the file from its beginning; limitMs above 0
    // stops it after that time unless cancelMp3Limit comes first. The device plays on.
    virtual void playMp3(const QString& path, int limitMs) = 0;
    // Takes the time limit off the MP3 sound that plays: it plays on to its end.
    virtual void cancelMp3Limit() = 0;
    virtual void stopMp3() = 0;
};

// Plays nothing.
class SilentSoundOutput : public SoundOutput {
public:
    void playOnDevice(const QString&, SoundPlayer, int) override { }
    void closeDevice() override { }
    void playMp3(const QString&, int) override { }
    void cancelMp3Limit() override { }
    void stopMp3() override { }
};
