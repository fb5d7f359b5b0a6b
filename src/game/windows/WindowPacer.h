// The pauses of a game shown on the game screen: waits on a monotonic clock during which the
// windows go on repainting (and timers run) but no click or key is handled; those wait until the
// pause is over.
#pragma once

#include "game/seams/Clock.h"
#include "game/seams/Pacer.h"

class WindowPacer : public Pacer {
public:
    // Measures with its own steady clock.
    WindowPacer();
    // Measures with `clock` (tests give a manual one), which must outlive the pacer.
    explicit WindowPacer(Clock& clock);
    void pause(double seconds, PauseKind kind) override;

private:
    SteadyClock ownClock_;
    Clock& clock_;
};
