/*
 * Runs each callback once from a single-shot QTimer held in a map under its id; the entry leaves
 * the map when the timer fires or is cancelled.
 */
#include "net/session/Timers.h"

#include <QTimer>

#include <cmath>

QtTimers::QtTimers() = default;

QtTimers::~QtTimers()
{
    for (auto& [id, timer] : running_)
        delete timer;
}

Timers::Id QtTimers::start(double seconds, std::function<void()> callback)
{
    const Id id = next_++;
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, callback = std::move(callback)] {
        // The entry goes before the callback runs, so cancelling this id from inside it finds
        // nothing.
        running_.erase(id);
        timer->deleteLater();
        callback();
    });
    running_[id] = timer;
    // 0.05 seconds becomes 50 ms; negative values count as 0.
    timer->start(int(std::lround(std::max(0.0, seconds) * 1000)));
    return id;
}

void QtTimers::cancel(Id id)
{
    auto it = running_.find(id);
    if (it == running_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    running_.erase(it);
}
