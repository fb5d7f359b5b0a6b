// Waits on a monotonic clock, with or without window events; a seam that tests replace.
#pragma once

#include <functional>

class Waits {
public:
    virtual ~Waits() = default;
    // Returns after the given seconds of elapsed time; with yieldToEvents the window events go on
    // being handled meanwhile.
    virtual void wait(double seconds, bool yieldToEvents) = 0;
};

class ClockWaits : public Waits {
public:
    // Measures with a monotonic timer.
    ClockWaits();
    // Measures with `seconds`, a clock that only goes forward (tests give a manual one).
    explicit ClockWaits(std::function<double()> seconds);
    void wait(double seconds, bool yieldToEvents) override;

private:
    std::function<double()> seconds_;
};
