// The game's sounds; playing never waits for the sound to end.
#pragma once

#include <QString>

class SoundOutput;

class SoundSink {
public:
    virtual ~SoundSink() = default;
    // Plays a sound file for at most `seconds` (0: to its end); an empty name plays nothing.
    virtual void play(const QString& file, int seconds) = 0;
    virtual void stop() = 0;
};

// WAV and MIDI files on the sound device, every other file on the MP3 player.
class SoundOutputSink : public SoundSink {
public:
    explicit SoundOutputSink(SoundOutput& output)
        : output_(output)
    {
    }
    void play(const QString& file, int seconds) override;
    void stop() override;

private:
    SoundOutput& output_;
};

class NullSound : public SoundSink {
public:
    void play(const QString&, int) override { }
    void stop() override { }
};
