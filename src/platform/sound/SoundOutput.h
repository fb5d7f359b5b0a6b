// Sound output; a seam that tests replace with a recorder.
#pragma once

#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file playing and returns at once; seconds 0 plays the whole file. A file that
    // is missing or cannot be decoded plays nothing and is no error.
    virtual void play(const QString& path, double seconds) = 0;
    virtual void stop() = 0;
};

// Plays nothing; stands in until a sound device is opened.
class SilentSoundOutput : public SoundOutput {
public:
    void play(const QString&, double) override {}
    void stop() override {}
};
