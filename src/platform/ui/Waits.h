// Waits on a monotonic clock, with or without window events; a seam that tests replace.
#pragma once

class Waits {
public:
    virtual ~Waits() = default;
    // Returns after the given seconds of elapsed time; with yieldToEvents the window events go on
    // being handled meanwhile.
    virtual void wait(double seconds, bool yieldToEvents) = 0;
};

class ClockWaits : public Waits {
public:
    void wait(double seconds, bool yieldToEvents) override;
};
