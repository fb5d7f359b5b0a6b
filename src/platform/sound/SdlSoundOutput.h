// Sound output on SDL2_mixer: the device plays WAV files on a mixer channel of its own and MIDI
// files as the mixer's music through a General MIDI soundfont; the MP3 player plays MP3 files (and
// any other format the mixer decodes) on a second channel, beside the device.
#pragma once

#include "platform/sound/SoundOutput.h"

#include <functional>
#include <memory>

// Opening and closing the sound device and its mixer: SDL's by default, others in tests.
struct SoundDeviceCalls {
    std::function<bool()> open; // false when there is no device to open
    std::function<void()> close;
};

// SDL's audio subsystem and its mixer.
SoundDeviceCalls sdlDeviceCalls();

class SdlSoundOutput : public SoundOutput {
public:
    // The sound device is opened at the first sound, not here, and closed again once nothing
    // has played for releaseAfterMs (the next sound opens it again). One per process: the
    // mixer's channels and music are the process's. A sound server that does not answer (one
    // that is stopped or hangs) holds opening and closing, so each is given at most waitMs; a
    // device that does not open or close in that time is taken as none, and the program plays
    // on silently.
    SdlSoundOutput();
    SdlSoundOutput(SoundDeviceCalls calls, int waitMs, int releaseAfterMs);
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void playOnDevice(const QString& path, SoundPlayer device, int limitMs) override;
    void closeDevice() override;
    void playMp3(const QString& path, int limitMs) override;
    void cancelMp3Limit() override;
    void stopMp3() override;

    // Whether a sound plays on the device, or on the MP3 player, now.
    bool devicePlaying() const;
    bool mp3Playing() const;
    // Whether the sound device is open; false before the first sound, once it has been let go
    // after a silence, and when it could not be opened.
    bool deviceOpen() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};
