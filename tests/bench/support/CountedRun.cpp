// --instructions for a benchmark: the same run again under callgrind.
#include "CountedRun.h"

#include "league/seasons/SeasonFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

// Runs a benchmark a second time under callgrind and prints the instructions its figures ask for.
// The constructor takes the option out of the arguments, keepFolders has to copy the folders
// before the timed run changes them, and report puts the copies in their place in the arguments.
// Without the option both do nothing.
CountedRun::CountedRun(int argc, char** argv)
    : program_(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath())
{
    QStringList given;
    for (int arg = 1; arg < argc; ++arg)
        given << QString::fromLocal8Bit(argv[arg]);
    arguments_ = argumentsWithout(given, QStringLiteral("--instructions"), wanted_);
}

void CountedRun::keepFolders(const QStringList& folders)
{
    if (!wanted_)
        return;
    if (!copies_.isValid())
        throw std::runtime_error("no temporary folder for the copies counted under callgrind");
    for (const QString& folder : folders) {
        const QString copy = copies_.filePath(QString::number(copied_.size()));
        if (QFileInfo(folder).isDir()) {
            if (const SeasonResult done = copyFolderTree(folder, copy); !done.ok())
                throw std::runtime_error(done.error.toStdString());
        } else if (QFileInfo::exists(folder) && !QFile::copy(folder, copy)) {
            throw std::runtime_error("cannot copy " + folder.toStdString());
        }
        // A path that does not exist is recorded too, with no copy made, so the counted run gets a
        // path that is equally absent. The two lists grow together: one index serves a folder and
        // its copy.
        folders_ << folder;
        copied_ << copy;
    }
}

void CountedRun::report(const std::vector<Figure>& figures, int expectedExit) const
{
    if (!wanted_)
        return;
    QStringList arguments = arguments_;
    for (QString& argument : arguments) {
        // Whole arguments are compared, so a folder must be kept under the same text as on the
        // command line.
        const qsizetype at = folders_.indexOf(argument);
        if (at >= 0)
            argument = copied_[at];
    }
    QStringList functions;
    for (const Figure& figure : figures)
        functions << figure.functions;
    functions.removeDuplicates();
    QString error;
    const QString log
        = QDir::temp().filePath(QStringLiteral("callgrind-run-%1.log").arg(QCoreApplication::applicationPid()));
    const auto counts = countInstructions(program_, arguments, functions, error, expectedExit, log);
    if (!counts)
        throw std::runtime_error("the instructions were not counted: " + error.toStdString());
    // Reached after a successful count; a failed one throws above and leaves the log in place.
    QFile::remove(log);
    QStringList parts;
    for (const Figure& figure : figures) {
        double sum = 0;
        for (const QString& function : figure.functions)
            sum += double(counts->functions.at(function));
        parts << figure.caption + QLatin1Char(' ') + instructionText(sum / figure.per);
    }
    std::printf("instructions (callgrind): %s\n", qPrintable(parts.join(QStringLiteral(", "))));
}
