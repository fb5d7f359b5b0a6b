// Single-shot timers on the monotonic clock: the deadlines and pauses of sending and the
// turns of inbound delivery. Tests replace them with a manual clock.
#pragma once

#include <QObject>

class QTimer;

#include <functional>
#include <map>

class Timers {
public:
    using Id = quint64;
    virtual ~Timers() = default;
    // Calls `callback` once, `seconds` from now (0: on the next turn of the event loop).
    virtual Id start(double seconds, std::function<void()> callback) = 0;
    // A timer not run yet is dropped; an unknown id is ignored.
    virtual void cancel(Id id) = 0;
};

// Qt's precise timers.
class QtTimers : public Timers {
public:
    QtTimers();
    ~QtTimers() override;
    Id start(double seconds, std::function<void()> callback) override;
    void cancel(Id id) override;

private:
    QObject owner_;
    std::map<Id, QTimer*> running_;
    Id next_ = 1;
};
