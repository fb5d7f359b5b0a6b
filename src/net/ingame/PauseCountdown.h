// The pause before the copy that receives control at a new plate appearance may play: the wait
// text counts down to 0 on a 100 ms timer, then the control decision goes on.
#pragma once

#include "net/session/Timers.h"

#include <QString>

#include <functional>

// "Opponent wait 0:" and the seconds left, rounded (a half to the even number), two digits.
QString countdownCaption(double pauseSeconds, double elapsedSeconds);

class PauseCountdown {
public:
    static constexpr double kTickSeconds = 0.1;

    explicit PauseCountdown(Timers& timers);
    ~PauseCountdown();
    PauseCountdown(const PauseCountdown&) = delete;
    PauseCountdown& operator=(const PauseCountdown&) = delete;

    // Starts the countdown (a running one is stopped first): `tick` gets each caption, `done` runs
    // once the time is up. No pause calls `done` at once.
    void start(double pauseSeconds, std::function<void(const QString&)> tick, std::function<void()> done);
    void stop();
    bool running() const { return timer_ != 0; }

private:
    void step();

    Timers& timers_;
    Timers::Id timer_ = 0;
    double pause_ = 0;
    double elapsed_ = 0;
    std::function<void(const QString&)> tick_;
    std::function<void()> done_;
};
