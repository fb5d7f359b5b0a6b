// Waits measured with QElapsedTimer, which does not jump at midnight or with the clock.
#include "platform/ui/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

void ClockWaits::wait(double seconds, bool yieldToEvents)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = qint64(seconds * 1000.0);
    // While events are handled, the thread sleeps until the next event or until a timer set
    // to the end of the wait wakes it, instead of polling for events the whole time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = limit; left > 0; left = limit - timer.elapsed()) {
        if (yieldToEvents) {
            wake.start(int(left));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        } else {
            QThread::msleep(std::min<qint64>(10, left));
        }
    }
}
