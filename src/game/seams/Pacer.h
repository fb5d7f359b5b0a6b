// The pauses of play: after the dice, after a shown result, between plays in spectator mode, in
// internet play, while the error label is shown, between the sounds of one result, and at each
// step of the field animation. No window input is handled during a pause.
#pragma once

#include <utility>
#include <vector>

class Waits;

enum class PauseKind { Dice, Result, Spectator, Internet, ErrorLabel, Sound, AnimationStep };

class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void pause(double seconds, PauseKind kind) = 0;
};

// Waits on the monotonic clock without handling window events.
class WaitsPacer : public Pacer {
public:
    explicit WaitsPacer(Waits& waits)
        : waits_(waits)
    {
    }
    void pause(double seconds, PauseKind kind) override;

private:
    Waits& waits_;
};

// No pause at all; remembers what was asked.
class ZeroPacer : public Pacer {
public:
    std::vector<std::pair<double, PauseKind>> asked;
    void pause(double seconds, PauseKind kind) override { asked.emplace_back(seconds, kind); }
};
