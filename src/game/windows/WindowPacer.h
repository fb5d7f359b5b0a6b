// The pauses of a game shown on the game screen: waits on a monotonic clock during which the
// windows go on repainting (and timers run) but no click or key is handled; those wait until the
// pause is over, and the game screen drops those that reach commands it held for the play.
#pragma once

#include "game/seams/Clock.h"
#include "game/seams/Pacer.h"

#include <functional>

class WindowPacer : public Pacer {
public:
    // Measures with its own steady clock.
    WindowPacer();
    // Measures with `clock` (tests give a manual one), which must outlive the pacer.
    explicit WindowPacer(Clock& clock);
    void pause(double seconds, PauseKind kind) override;
    // Told as each pause begins: a play is being shown (the game screen holds its commands).
    void whenPausing(std::function<void()> told) { pausing_ = std::move(told); }

private:
    SteadyClock ownClock_;
    Clock& clock_;
    std::function<void()> pausing_;
};
