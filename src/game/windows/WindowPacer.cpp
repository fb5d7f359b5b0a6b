// Pauses that repaint without taking user input.
#include "game/windows/WindowPacer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

WindowPacer::WindowPacer()
    : clock_(ownClock_)
{
}

WindowPacer::WindowPacer(Clock& clock)
    : clock_(clock)
{
}

void WindowPacer::pause(double seconds, PauseKind)
{
    if (seconds <= 0)
        return;
    if (pausing_)
        pausing_();
    const double end = clock_.seconds() + seconds;
    // A timer set to the end of the pause wakes the wait when no other event comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (double left = seconds; left > 0; left = end - clock_.seconds()) {
        wake.start(int(std::max(1.0, std::ceil(left * 1000.0))));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}
