// --instructions for a benchmark: after its timed run, the same run again under callgrind, on
// copies of its folders as they were before, so that it can print instructions beside its times.
#pragma once

#include "CallgrindCount.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class CountedRun {
public:
    // Takes --instructions out of the program's arguments.
    CountedRun(int argc, char** argv);

    bool wanted() const { return wanted_; }
    // The arguments from the first on, without --instructions.
    const QStringList& arguments() const { return arguments_; }
    // When wanted, copies the folders the run changes, now, before it changes them: the counted
    // run is given the copies in their place. Raises std::runtime_error when a copy fails.
    void keepFolders(const QStringList& folders);
    // When wanted, runs the program again under callgrind with the same arguments and prints the
    // asked functions' instructions, each divided by its count of games (or 1 for a run), as
    // "instructions a game (callgrind): NAME 1.23 M, ...". Raises std::runtime_error on failure.
    struct Figure {
        QString caption;
        QStringList functions; // summed
        double per = 1;
    };
    void report(const std::vector<Figure>& figures, int expectedExit = 0) const;

private:
    bool wanted_ = false;
    QString program_;
    QStringList arguments_;
    QTemporaryDir copies_;
    QStringList folders_;
    QStringList copied_;
};
