// Waits measured with QElapsedTimer, which does not jump at midnight or with the clock.
#include "platform/ui/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr qint64 SleepStepMs = 10;

} // namespace

ClockWaits::ClockWaits()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    seconds_ = [timer] { return double(timer->nsecsElapsed()) / 1e9; };
}

ClockWaits::ClockWaits(std::function<double()> seconds)
    : seconds_(std::move(seconds))
{
}

void ClockWaits::wait(double seconds, bool yieldToEvents)
{
    const double end = seconds_() + seconds;
    // While events are handled, the thread sleeps until the next event or until a timer set
    // to the end of the wait wakes it, instead of polling for events the whole time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (double left = seconds; left > 0; left = end - seconds_()) {
        const qint64 leftMs = std::max<qint64>(1, qint64(std::ceil(left * 1000.0)));
        if (yieldToEvents) {
            wake.start(int(leftMs));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        } else {
            QThread::msleep(std::min(SleepStepMs, leftMs));
        }
    }
}
