// Instruction counts of a run from valgrind's callgrind, for the tools and benchmarks that print
// figures: unlike times, they come out the same on any machine, whatever else it is running.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

struct CallgrindCounts {
    std::uint64_t total = 0; // every instruction of the run
    // Each function asked for (by its qualified name, "SeasonRunner::playGame"), with everything
    // it called; 0 for one that never ran.
    std::map<QString, std::uint64_t> functions;
};

// The counts of a callgrind output file (one part, positions by line or instruction). Nothing,
// and `error` set, when the file cannot be read or is not callgrind's.
std::optional<CallgrindCounts> readCallgrindFile(const QString& path, const QStringList& functions, QString& error);

// Runs `program` with `arguments` under callgrind and answers the counts. Its output goes to the
// file `logPath` (when given) and is otherwise dropped. Nothing, and `error` set, when valgrind
// is not installed, or the run fails or exits with a status other than `expectedExit`.
std::optional<CallgrindCounts> countInstructions(const QString& program, const QStringList& arguments,
    const QStringList& functions, QString& error, int expectedExit = 0, const QString& logPath = {});

// "12.34 M": instructions in millions, or "1.23 G" in thousands of millions from a thousand million on.
QString instructionText(double instructions);

// The arguments without `flag` (and true in `found` when it was there): a benchmark given
// --instructions runs again under callgrind with the others.
QStringList argumentsWithout(const QStringList& arguments, const QString& flag, bool& found);
