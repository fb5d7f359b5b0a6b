// The signals that ask the program to end: SIGTERM (a desktop logging out, a system shutting
// down), SIGHUP (the terminal that started it closed) and SIGINT (Ctrl+C in that terminal).
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class EndSignals : public QObject {
public:
    // While the object lives, each of those signals calls `asked` with its number on the thread
    // that made the object, between events, so that the program can end in order. The same one
    // again before the process has ended, or a thread that has not come back to its events within
    // `graceSeconds` of the first, ends the process at once, as the signal does by default; another
    // of them then is already answered. The
    // handlers are the process's: one object at a time. A signal ignored when the object is made
    // (nohup, a script's background job) stays ignored.
    EndSignals(std::function<void(int signal)> asked, unsigned graceSeconds, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void readSignals();

    std::function<void(int)> asked_;
    QSocketNotifier* notifier_ = nullptr;
};

// Ends the process at once as `signal` does by default: its parent sees it ended by that signal.
// The data folder locks it holds are given back first.
[[noreturn]] void endAsSignalled(int signal);
