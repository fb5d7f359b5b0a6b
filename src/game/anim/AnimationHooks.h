// What an animation reaches outside the field it moves: sounds and the presentation's throws,
// the crowd's reaction to runs, the home run's second narrative line, the flags the play keeps;
// and the step sink that shows (or records) the field at every step.
#pragma once

#include "game/sounds/GameSoundPlayer.h"

struct FieldMarkers;

class AnimationHooks : public GameSoundPlayer {
public:
    // The crowd's reaction to the first run the animation shows scoring; `crowdCheered` when the
    // crowd has cheered this animation already.
    virtual void crowdSound(bool crowdCheered) = 0;
    // The home run's second line, written as the ball leaves the park.
    virtual void narrateHomeRunSecondLine() = 0;
    // The hit animation handed an infield single to the ground-ball animation.
    virtual void infieldHitHandedBack() = 0;
    // The play's result sound has been played (the home run's crowd plays it).
    virtual bool resultSoundPlayed() const = 0;
    virtual void setResultSoundPlayed() = 0;
};

// Receives the field as each step of an animation leaves it.
class StepSink {
public:
    virtual ~StepSink() = default;
    // One step's pause of `seconds`, with the field as it now stands.
    virtual void wait(const FieldMarkers& field, double seconds) = 0;
    // The field as the play leaves it, before every label is put back on its spot.
    virtual void ended(const FieldMarkers& /*field*/) { }
};
