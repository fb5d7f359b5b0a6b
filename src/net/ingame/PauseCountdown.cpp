// The control pause's countdown.
#include "net/ingame/PauseCountdown.h"

#include "platform/sys/Rounding.h"

// The rounding can reach 0 before the time is up: 5 seconds with 4.6 gone leaves 0.4, shown as
// "0:00". The max keeps an overrun from giving a negative number.
QString countdownCaption(double pauseSeconds, double elapsedSeconds)
{
    const int left = std::max(0, int(roundHalfEven(pauseSeconds - elapsedSeconds)));
    return QStringLiteral("Opponent wait 0:") + QStringLiteral("%1").arg(left, 2, 10, QLatin1Char('0'));
}

PauseCountdown::PauseCountdown(Timers& timers)
    : timers_(timers)
{
}

PauseCountdown::~PauseCountdown()
{
    stop();
}

void PauseCountdown::start(double pauseSeconds, std::function<void(const QString&)> tick, std::function<void()> done)
{
    // The earlier timer is cancelled before its state is overwritten, so it can't step the new
    // countdown.
    stop();
    pause_ = pauseSeconds;
    elapsed_ = 0;
    tick_ = std::move(tick);
    done_ = std::move(done);
    if (pause_ <= 0) {
        if (done_)
            done_();
        return;
    }
    if (tick_)
        tick_(countdownCaption(pause_, elapsed_));
    timer_ = timers_.start(kTickSeconds, [this] { step(); });
}

void PauseCountdown::stop()
{
    if (timer_ != 0)
        timers_.cancel(timer_);
    timer_ = 0;
}

void PauseCountdown::step()
{
    // This timer has fired, so its id is dropped first: running() is already false when done_
    // runs, and a stop() from there cancels nothing.
    timer_ = 0;
    elapsed_ += kTickSeconds;
    // The small tolerance absorbs the error of adding 0.1 again and again: ten additions come to
    // just under 1, and a 1 second pause would otherwise take an eleventh step.
    if (elapsed_ + 1e-9 >= pause_) {
        if (done_)
            done_();
        return;
    }
    if (tick_)
        tick_(countdownCaption(pause_, elapsed_));
    timer_ = timers_.start(kTickSeconds, [this] { step(); });
}
