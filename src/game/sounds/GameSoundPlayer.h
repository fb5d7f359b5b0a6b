// Where the game's sounds go: files of the sound folder or full paths, the presentation's throws
// that choose among them, and the short waits between the sounds of one result.
#pragma once

#include <QString>

class GameSoundPlayer {
public:
    virtual ~GameSoundPlayer() = default;
    // A throw of 1..50 from the presentation's stream (never the game's).
    virtual int roll50() = 0;
    // Plays a file of the data folder's "Sound Files" to its end; an empty name plays nothing.
    virtual void playFile(const QString& name) = 0;
    // Plays a file by its full path for at most `seconds` (0: to its end).
    virtual void playPath(const QString& path, int seconds) = 0;
    // Waits without taking the user's input.
    virtual void wait(double seconds) = 0;
};
