// Timers on a manual clock: nothing runs until the test turns the clock or runs what is due.
#pragma once

#include "net/session/Timers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

class ManualTimers : public Timers {
public:
    double now = 0;

    Id start(double seconds, std::function<void()> callback) override
    {
        const Id id = next_++;
        due_.emplace(std::make_pair(now + std::max(0.0, seconds), id), std::move(callback));
        return id;
    }
    void cancel(Id id) override
    {
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (it->first.second == id) {
                due_.erase(it);
                return;
            }
    }
    // Runs the earliest timer that is due; false when none is.
    bool runOne()
    {
        auto it = due_.begin();
        if (it == due_.end() || it->first.first > now)
            return false;
        auto callback = std::move(it->second);
        due_.erase(it);
        callback();
        return true;
    }
    // Runs every timer due now, those they start included.
    void runDue()
    {
        while (runOne()) { }
    }
    // Moves the clock on, running each timer at its time.
    void advance(double seconds)
    {
        const double end = now + seconds;
        for (;;) {
            auto it = due_.begin();
            if (it == due_.end() || it->first.first > end)
                break;
            now = std::max(now, it->first.first);
            runOne();
        }
        now = end;
    }
    std::size_t pending() const { return due_.size(); }
    // When the next timer is due; none when no timer runs.
    std::optional<double> nextDue() const
    {
        if (due_.empty())
            return std::nullopt;
        return due_.begin()->first.first;
    }

private:
    std::map<std::pair<double, Id>, std::function<void()>> due_;
    Id next_ = 1;
};
