// The animation of the play in progress, as the engine hands it to its view: what the animation
// reads of the game, and the hooks through which it sounds, narrates and marks the play.
#pragma once

#include "game/anim/AnimationHooks.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/EngineSounds.h"

class GameEngine;

// The play as the animation of game.play.AnimationName reads it.
AnimationPlay animationPlayOf(GameEngine& engine);

class EngineAnimationHooks : public AnimationHooks {
public:
    explicit EngineAnimationHooks(GameEngine& engine)
        : engine_(engine)
        , sounds_(engine)
    {
    }
    int roll50() override { return sounds_.roll50(); }
    void playFile(const QString& name) override { sounds_.playFile(name); }
    void playPath(const QString& path, int seconds) override { sounds_.playPath(path, seconds); }
    void wait(double seconds) override { sounds_.wait(seconds); }
    void crowdSound(bool crowdCheered) override;
    void narrateHomeRunSecondLine() override;
    void infieldHitHandedBack() override;
    bool resultSoundPlayed() const override;
    void setResultSoundPlayed() override;

private:
    GameEngine& engine_;
    EngineSoundPlayer sounds_;
};
