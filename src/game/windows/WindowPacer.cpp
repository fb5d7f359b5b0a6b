// Pauses that repaint without taking user input.
#include "game/windows/WindowPacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

void WindowPacer::pause(double seconds, PauseKind)
{
    if (seconds <= 0)
        return;
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = qint64(seconds * 1000.0);
    // A timer set to the end of the pause wakes the wait when no other event comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = limit; left > 0; left = limit - timer.elapsed()) {
        wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}
