// The game's sounds as the engine plays them: through its sound sink, chosen by its presentation
// stream, paused by its pacer, and only where the settings and the way the game is shown ask for
// them.
#pragma once

#include "game/sounds/GameSoundPlayer.h"

class GameEngine;
struct GameSettings;
struct GameState;

// A file of the data folder's "Sound Files": the name kept to its last part, so that it stays in
// that folder, and matched without regard to case when the file is there. Empty for no name.
QString soundFilePath(const QString& dataPath, const QString& name);

// The built-in sounds or the user's files are on.
bool gameSoundsOn(const GameSettings& settings);
// The play made an out.
bool OutRecorded(const GameState& game);

class EngineSoundPlayer : public GameSoundPlayer {
public:
    explicit EngineSoundPlayer(GameEngine& engine)
        : engine_(engine)
    {
    }
    // Keeps the throw as the last one made for a sound.
    int roll50() override;
    void playFile(const QString& name) override;
    void playPath(const QString& path, int seconds) override;
    void wait(double seconds) override;

private:
    GameEngine& engine_;
};

// The dice heard at a throw this machine makes, and the pause they take; nothing in quick play
// or with the dice sounds off.
void PlayDiceSound(GameEngine& engine);
// The sounds of the settled result when the field animation is off and the chart is shown, with
// the game's sounds on; marks the result's sound as played. Nothing in quick play.
void PlayResultSound(GameEngine& engine);
// The crowd's reaction to runs scored by the side at bat (nothing in quick play); `crowdCheered`
// when the crowd has cheered this play already.
void PlayCrowdSound(GameEngine& engine, bool crowdCheered);
// The music at the end of a half-inning, while HalfInning still names the side that batted:
// with the between-innings sounds on, not in quick play nor in spectator mode.
void PlayBetweenInningsSound(GameEngine& engine);
