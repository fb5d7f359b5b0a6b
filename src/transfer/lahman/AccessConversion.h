// Access files are converted in a child process: the program re-run with a convert argument
// reads the file through libmdb and writes the Lahman tables into a new SQLite file, which the
// program then reads as a SQLite Lahman database. A damaged file that makes libmdb fail or
// crash ends the child only; the program reports that the file cannot be read.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class LahmanCatalogue;
class QTemporaryDir;

// "tarquel-baseball --convert-access <Access file> <new SQLite file>"
inline constexpr char accessConversionArgument[] = "--convert-access";

// The child's work: converts the Access file; returns the process's exit code, 0 when the
// SQLite file was written whole. A failure writes its reason to standard error and leaves no
// output file.
int runAccessConversion(const QString& accessFile, const QString& outputFile);

// Writes the tables of the source that staging reads, each under its own name with the columns
// staging reads (names as in the source, values as the source gives them), into a new SQLite
// file. Raises LahmanReadError or DbError on failure.
void dumpLahmanTables(LahmanCatalogue& source, const QString& outputFile);

struct AccessConversionRun {
    QString program; // the executable that understands accessConversionArgument
    std::function<void()> whileWaiting; // called about every 50 ms while the child runs
    int timeoutMs = 10 * 60 * 1000;
};

// A new work folder for a conversion in the system's temporary folder, named after this process
// ("tarquel-lahman-<process id>-XXXXXX"), removed with what it holds when the object goes.
std::unique_ptr<QTemporaryDir> newConversionFolder();
// Removes the work folders of that name whose process is no longer running: a run that was
// killed leaves its folder. Those of a running process, this one's or another copy's, and those
// of another user stay.
void removeAbandonedConversionFolders();

// Runs the conversion in a child process and waits for it; raises LahmanReadError when the
// child fails, crashes or runs out of time (it is then ended), or leaves no output.
void convertAccessFile(const AccessConversionRun& run, const QString& accessFile, const QString& outputFile);
