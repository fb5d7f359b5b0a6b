// What the Lahman import and its finish tell a window while they run.
#pragma once

#include <QString>

#include <functional>

struct ImportProgress {
    QString caption;
    qint64 value = 0; // the bar's value; a maximum of 0 means a caption without a bar
    qint64 maximum = 0;
};

struct LahmanProgress {
    // Called for every new caption or bar value; the window repaints at once.
    std::function<void(const ImportProgress&)> show;
    // Called where pending window events may run: every 25th player, after each piece of the finish.
    std::function<void()> yieldToEvents;

    void report(const ImportProgress& progress) const
    {
        if (show)
            show(progress);
    }
    void yield() const
    {
        if (yieldToEvents)
            yieldToEvents();
    }
};
