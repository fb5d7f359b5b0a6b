// Time for the game: monotonic seconds for playing time and waits (nothing happens at midnight),
// and today's date for captions.
#pragma once

#include <QDate>
#include <QElapsedTimer>

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
    virtual QDate today() = 0;
};

class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    double seconds() override { return double(timer_.nsecsElapsed()) / 1e9; }
    QDate today() override { return QDate::currentDate(); }

private:
    QElapsedTimer timer_;
};
