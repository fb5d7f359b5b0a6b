// tarquel-season-import: a playable season from a Lahman database and a Retrosheet game log, built
// from the command line by the same road as the first start's 1985 season.
//
// Usage: tarquel-season-import --data-folder DIR --lahman SOURCE --year YYYY --season NAME
//                              [--game-log FILE] [--seed S] [--instructions]
// SOURCE is a Lahman CSV folder (or its Teams.csv), a SQLite or an Access file. A data folder that
// does not exist is created as the program's first start creates it, and taken away again when the
// run builds nothing. --instructions also counts the build's instructions with valgrind's
// callgrind, building the same season again in a copy of the data folder as it was before.
#include "CallgrindCount.h"

#include "app/DataFolderSetup.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/UnlistedSeasons.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/FailureText.h"
#include "platform/sys/FileSizeLimitSignal.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstanceLock.h"
#include "platform/sys/StandardOutput.h"
#include "platform/sys/StandardStreams.h"
#include "platform/ui/MessageBoxes.h"
#include "program/HeadlessServices.h"
#include "program/Program.h"
#include "transfer/lahman/import/SeasonBuild.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"
#include "vocabulary/SeededDice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

void print(const QString& text)
{
    printLine(text);
}

void fail(const QString& text)
{
    std::fprintf(stderr, "tarquel-season-import: %s\n", qPrintable(text));
}

// What the generators would show in a message box is printed.
class ConsoleMessages : public MessageBoxes {
public:
    MsgAnswer present(const MessageBoxRequest& request) override
    {
        fail(request.text);
        switch (request.buttons) {
        case MsgButtons::OKOnly:
        case MsgButtons::OKCancel:
            return MsgAnswer::OK;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::No;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
        }
        return MsgAnswer::Cancel;
    }
};

Services consoleServices(std::optional<std::uint64_t> seed)
{
    return headlessServices(std::make_unique<ConsoleMessages>(), seed ? std::make_unique<SeededDice>(*seed) : nullptr);
}

// "caption: 1.23 s", the caption padded to `width` so that the times line up.
QString timedLine(const QString& caption, int width, qint64 milliseconds)
{
    return caption.leftJustified(width) + QStringLiteral(": ") + QString::number(double(milliseconds) / 1000, 'f', 2)
        + QStringLiteral(" s");
}

// The file the import's file choice would take: a folder stands for its Teams.csv.
QString lahmanFile(const QString& source)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return source;
    if (const auto teams = findFileIgnoringCase(info.absoluteFilePath(), QStringLiteral("Teams.csv")))
        return *teams;
    return QDir(source).filePath(QStringLiteral("Teams.csv"));
}

// The outermost folder on the way to `path` that is not there yet (`path` itself when only it is
// missing); empty when `path` is there.
QString outermostMissingFolder(const QString& path)
{
    QString missing;
    for (QFileInfo folder(path); !folder.exists() && !folder.isRoot(); folder = QFileInfo(folder.absolutePath()))
        missing = folder.absoluteFilePath();
    return missing;
}

// The folders on the way to `dataFolder`, up to `outermost`, innermost first, each only while it
// is empty: another run, or the person, may have put something in one since this run made it.
void removeFoldersMadeOnTheWay(const QString& dataFolder, const QString& outermost)
{
    if (outermost == dataFolder)
        return;
    for (QString folder = QFileInfo(dataFolder).absolutePath(); QDir().rmdir(folder) && folder != outermost;)
        folder = QFileInfo(folder).absolutePath();
}

const QStringList CountedSteps = {QStringLiteral("buildSeasonFromLahman"), QStringLiteral("readRetroGames"),
    QStringLiteral("importLahmanSeason"), QStringLiteral("finishLahmanSeason")};
// The calibration's replays play on threads of their own, outside the steps' counts.
const QString ReplayCopies = QStringLiteral("(anonymous namespace)::playCopy");

// The same build again under callgrind, in `copy` (the data folder as it was before), and its
// instructions printed.
bool printInstructions(const QCommandLineParser& options, const QString& copy)
{
    QStringList arguments{QStringLiteral("--data-folder"), copy};
    for (const char* name : {"lahman", "year", "season", "game-log", "seed"})
        if (options.isSet(QLatin1String(name)))
            arguments << QStringLiteral("--") + QLatin1String(name) << options.value(QLatin1String(name));
    QString error;
    const auto counts = countInstructions(
        QCoreApplication::applicationFilePath(), arguments, CountedSteps + QStringList{ReplayCopies}, error);
    if (!counts) {
        fail(QStringLiteral("the instructions were not counted: %1").arg(error));
        return false;
    }
    QStringList parts;
    for (const QString& step : CountedSteps)
        parts << step + QLatin1Char(' ') + instructionText(double(counts->functions.at(step)));
    parts << QStringLiteral("the calibration's replays ") + instructionText(double(counts->functions.at(ReplayCopies)));
    parts << QStringLiteral("all threads ") + instructionText(double(counts->total));
    print(QStringLiteral("Instructions (callgrind): ") + parts.join(QStringLiteral(", ")));
    return true;
}

int run(const QCommandLineParser& options)
{
    // A folder named with a slash at its end, as the shell completes it, would be made inside itself.
    const QString dataFolder
        = QDir::cleanPath(QFileInfo(options.value(QStringLiteral("data-folder"))).absoluteFilePath());
    bool yearRead = false;
    const int year = options.value(QStringLiteral("year")).toInt(&yearRead);
    if (!yearRead || year < 1901) {
        fail(QStringLiteral("--year must be a year from 1901 on"));
        return 2;
    }
    std::optional<std::uint64_t> seed;
    if (options.isSet(QStringLiteral("seed"))) {
        bool seedRead = false;
        seed = options.value(QStringLiteral("seed")).toULongLong(&seedRead);
        if (!seedRead) {
            fail(QStringLiteral("--seed must be a whole number"));
            return 2;
        }
    }
    // What this run makes of the data folder and the folders on its way, taken away again when it
    // builds nothing: a mistyped path keeps no data folder.
    const QString missingFolder = outermostMissingFolder(dataFolder);
    const bool emptyFolderBefore = missingFolder.isEmpty() && QFileInfo(dataFolder).isDir()
        && QDir(dataFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The program and the other tools hold this lock while they use the folder: a season built
    // beside them could be overwritten or compacted away.
    SingleInstanceLock lock(dataFolder);
    if (!lock.tryLock()) {
        if (lock.heldByAnotherCopy())
            fail(QStringLiteral("%1 is in use by Tarquel PC Baseball or one of its tools; close it first")
                     .arg(dataFolder));
        else
            fail(QStringLiteral("the lock of %1 cannot be taken: the folder that holds it cannot be written")
                     .arg(dataFolder));
        return 1;
    }
    QTemporaryDir countedCopy;
    const QString countedFolder = countedCopy.filePath(QStringLiteral("data"));
    if (options.isSet(QStringLiteral("instructions"))) {
        if (!countedCopy.isValid()) {
            fail(QStringLiteral("no temporary folder for the copy counted under callgrind"));
            return 1;
        }
        if (QFileInfo(dataFolder).isDir())
            if (const SeasonResult copied = copyFolderTree(dataFolder, countedFolder); !copied.ok()) {
                fail(copied.error);
                return 1;
            }
    }
    const DataFolderSetupResult setup = createDataFolderIfMissing(dataFolder, programFolder());
    if (!setup.error.isEmpty()) {
        fail(setup.error);
        return 1;
    }
    auto madeFolderTakenAway = qScopeGuard([&] {
        if (!missingFolder.isEmpty()) {
            QDir(dataFolder).removeRecursively();
            // The lock's file is beside the data folder, in a folder this run may have made too.
            lock.unlock();
            removeFoldersMadeOnTheWay(dataFolder, missingFolder);
        } else if (emptyFolderBefore) {
            QDir(dataFolder).removeRecursively();
            QDir().mkdir(dataFolder);
        }
    });
    if (setup.created) {
        // The folder gets the season asked for, not the program's first season.
        clearFirstSeasonPending(dataFolder);
        print(QStringLiteral("Created the data folder %1").arg(dataFolder));
    } else {
        madeFolderTakenAway.dismiss();
    }

    // What an import that was killed left behind; no other copy can be importing now.
    removeAbandonedSeasonBuilds(dataFolder);

    Program program(consoleServices(seed));
    program.app.DataPath = dataFolder;
    program.CommonDb
        = Database::open(joinPath(dataFolder, QStringLiteral("\\DATA08\\")) + QLatin1String(CommonDbFileName));
    removeUnlistedSeasons(dataFolder, *program.CommonDb);
    removeAbandonedYearEffects(dataFolder, *program.CommonDb);
    const QString seasonName = options.value(QStringLiteral("season"));

    SeasonRoadRequest request;
    request.lahmanFile = lahmanFile(options.value(QStringLiteral("lahman")));
    request.year = year;
    request.seasonName = seasonName;
    if (options.isSet(QStringLiteral("game-log")))
        request.gameLog = QFileInfo(options.value(QStringLiteral("game-log"))).absoluteFilePath();
    request.refitKeptErrors = options.isSet(QStringLiteral("refit-kept-errors"));
    request.converterProgram
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarquel-baseball"));

    QElapsedTimer total;
    total.start();
    // The finish's own steps are timed too: each caption it shows ends the one before.
    QString currentStep;
    QString finishCaption;
    QElapsedTimer finishTimer;
    const auto endFinishCaption = [&] {
        if (!finishCaption.isEmpty())
            print(QStringLiteral("    ") + timedLine(finishCaption, 50, finishTimer.elapsed()));
        finishCaption.clear();
    };
    SeasonRoadProgress progress;
    progress.stepStarted = [&](const QString& caption) {
        endFinishCaption();
        currentStep = caption;
        print(caption + QStringLiteral(" ..."));
    };
    progress.lahman.show = [&](const ImportProgress& shown) {
        if (currentStep != QLatin1String(RoadStepFinish) || shown.maximum != 0 || shown.caption == finishCaption)
            return;
        endFinishCaption();
        finishCaption = shown.caption;
        finishTimer.start();
    };
    const auto generators = standardSeasonGenerators();
    const SeasonRoadOutcome outcome = buildSeasonFromLahman(program, request, *generators, progress);
    endFinishCaption();
    for (const SeasonRoadStep& step : outcome.steps)
        print(QStringLiteral("  ") + timedLine(step.caption, 40, step.milliseconds));
    print(QStringLiteral("  ") + timedLine(QStringLiteral("Total"), 40, total.elapsed()));
    if (!outcome.yearEffectsAdded.isEmpty())
        print(QStringLiteral("Year effects added: ") + outcome.yearEffectsAdded.join(QStringLiteral(", ")));
    for (const QString& line : outcome.calibrationPasses)
        print(QStringLiteral("Calibration: ") + line);
    for (const QString& line : outcome.yearEffectCells)
        print(QStringLiteral("Year-effect cells of ") + line);
    if (!outcome.problems.isEmpty()) {
        print(QStringLiteral("What could not be done as the data has it (%1 lines):").arg(outcome.problems.size()));
        for (const QString& line : outcome.problems)
            print(QStringLiteral("  ") + line);
    }
    if (outcome.built)
        madeFolderTakenAway.dismiss();
    if (!outcome.built) {
        fail(outcome.error);
        fail(QStringLiteral("nothing was built: no season is listed and the data folder is as it was"));
        return 1;
    }
    const qint64 teams = program.season.SeasonDb->scalar(QStringLiteral("SELECT count(*) FROM ZOLTTeams")).toInt64();
    // The name is the user's: it is put in once, not run through a second substitution.
    print(QStringLiteral("Season \"%1\" is active: %2 teams, %3 scheduled games.")
              .arg(outcome.seasonName, QString::number(teams), QString::number(outcome.scheduledGames)));
    if (options.isSet(QStringLiteral("instructions")) && !printInstructions(options, countedFolder))
        return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    QCoreApplication application(argc, argv);
    failWritesPastFileSizeLimit();
    QCoreApplication::setApplicationName(QStringLiteral("tarquel-season-import"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Builds a playable season from a Lahman database."));
    options.addHelpOption();
    options.addOptions({
        {QStringLiteral("data-folder"), QStringLiteral("The program's data folder."), QStringLiteral("DIR")},
        {QStringLiteral("lahman"), QStringLiteral("A Lahman CSV folder, SQLite or Access file."),
            QStringLiteral("SOURCE")},
        {QStringLiteral("year"), QStringLiteral("The season's year (1901 on)."), QStringLiteral("YYYY")},
        {QStringLiteral("season"), QStringLiteral("The new season's name."), QStringLiteral("NAME")},
        {QStringLiteral("game-log"), QStringLiteral("A Retrosheet game log for the schedule."), QStringLiteral("FILE")},
        {QStringLiteral("seed"), QStringLiteral("Seeds the dice, so that a run repeats."), QStringLiteral("S")},
        {QStringLiteral("instructions"), QStringLiteral("Also count the build's instructions with callgrind.")},
        {QStringLiteral("refit-kept-errors"),
            QStringLiteral("Fit by replay only the errors' scales of the year effects whose cells are kept.")},
    });
    // Qt ends a run it cannot parse with 1; every fault of the command line is 2 here.
    if (!options.parse(QCoreApplication::arguments())) {
        fail(options.errorText());
        return 2;
    }
    options.process(application);
    // A word of a value typed without its quotes ("--season 1998 Season") would be dropped, and the
    // season built under the rest of its name.
    if (!options.positionalArguments().isEmpty()) {
        fail(QStringLiteral("unexpected argument \"%1\": a value with spaces is given in quotes")
                 .arg(options.positionalArguments().first()));
        return 2;
    }
    for (const char* required : {"data-folder", "lahman", "year", "season"})
        if (!options.isSet(QLatin1String(required))) {
            fail(QStringLiteral("--%1 is required (see --help)").arg(QLatin1String(required)));
            return 2;
        }
    int result = 1;
    try {
        result = run(options);
    } catch (const std::exception& error) {
        fail(failureText(error));
    }
    // Its own code: 1 promises that nothing was built, and a script must not take a report it never
    // got for a whole run.
    if (const QString refused = standardOutputFailure(); !refused.isEmpty()) {
        fail(QStringLiteral("the report could not be written to the standard output (%1)").arg(refused));
        if (result == 0) {
            fail(QStringLiteral("the season \"%1\" was built and is active")
                     .arg(options.value(QStringLiteral("season"))));
            return 3;
        }
    }
    return result;
}
