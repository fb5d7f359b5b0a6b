// Waits measured with QElapsedTimer, which does not jump at midnight or with the clock.
#include "platform/forms/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

void ClockWaits::wait(double seconds, bool yieldToEvents)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = qint64(seconds * 1000.0);
    while (timer.elapsed() < limit) {
        if (yieldToEvents)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        else
            QThread::msleep(std::min<qint64>(10, limit - timer.elapsed()));
    }
}
