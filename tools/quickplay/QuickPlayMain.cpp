// tarquel-quickplay: plays and posts the next unplayed games of a season's schedule with nobody
// watching, through the same season runner as play-to, and prints how fast it went and what the
// season's leagues look like afterwards.
#include "CallgrindCount.h"
#include "ConsoleServices.h"
#include "LeagueFigures.h"
#include "UsageTally.h"

#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "data/UnwrittenJournal.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/seams/GameRandom.h"
#include "game/season/SeasonRunner.h"
#include "game/season/StoppedGame.h"
#include "league/seasons/SeasonFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/db/WriteOpenRefusal.h"
#include "platform/sys/FailureText.h"
#include "platform/sys/FileSizeLimitSignal.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/SingleInstanceLock.h"
#include "platform/sys/StandardOutput.h"
#include "platform/sys/StandardStreams.h"
#include "program/Program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Games posted in one transaction: a crash loses at most these (well under a second of play), which
// are played again next time.
constexpr int PostingBatch = 200;

// Sums over the games the runner reports as played. The times are divided by the number of games
// only when printed, and `violations` counts faults, so one game with three faults adds three.
struct Totals {
    int games = 0;
    int posted = 0;
    int violations = 0;
    double setUpMs = 0;
    double playMs = 0;
    double postingMs = 0;
};

// The words for the "run ended" line and the JSON's "end". The switch has no default, so a
// compiler that warns about unhandled enumerators points out a new RunEnd here; until it is added,
// its text is empty.
QString endText(RunEnd end)
{
    switch (end) {
    case RunEnd::Running:
        return QStringLiteral("running");
    case RunEnd::LastGamePlayed:
        return QStringLiteral("the last game asked for was played");
    case RunEnd::StopRequested:
        return QStringLiteral("stopped");
    case RunEnd::GameLimit:
        return QStringLiteral("the number of games asked for was played");
    case RunEnd::EndOfList:
        return QStringLiteral("no unplayed game is left");
    case RunEnd::HumanManagedDay:
        return QStringLiteral("a game of a team a person manages was passed over; its day is done");
    case RunEnd::NoBallpark:
        return QStringLiteral("a home team has no ballpark");
    case RunEnd::NotReady:
        return QStringLiteral("a team is not ready for the computer manager");
    case RunEnd::SetupRefused:
        return QStringLiteral("a game could not be set up");
    case RunEnd::GameStopped:
        return QStringLiteral("a game stopped before its end");
    case RunEnd::NotPosted:
        return QStringLiteral("a game was not posted");
    case RunEnd::JournalNotWritten:
        return QStringLiteral("the season's journal of posted rows could not be written");
    case RunEnd::FilesNotWritten:
        return QStringLiteral("a result file could not be written");
    }
    return {};
}

// The ends that make the exit status 1 even when no game broke a rule. Running out of games,
// reaching the limit, being stopped or passing over a person's game are ordinary ends and leave it
// at 0. A new RunEnd that means failure has to be added here as well as in endText.
bool failed(RunEnd end)
{
    return end == RunEnd::NoBallpark || end == RunEnd::NotReady || end == RunEnd::SetupRefused
        || end == RunEnd::GameStopped || end == RunEnd::NotPosted || end == RunEnd::JournalNotWritten
        || end == RunEnd::FilesNotWritten;
}

// Whether `path` is the file or pipe the standard output goes to (--json /dev/stdout).
bool isStandardOutput(const QString& path)
{
    // Device and inode are compared instead of the names, and stat follows links, so "/dev/stdout"
    // and the real name of a file the output was redirected to both match. A path that does not
    // exist yet makes stat fail and is not the standard output.
    struct stat named { };
    struct stat output { };
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0
        && named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

// Returns the status so that main can say `return fail(...)`. 2 tells a run that was refused or
// broke off from the 1 of a run whose games or figures went wrong.
int fail(const QString& message)
{
    std::fprintf(stderr, "tarquel-quickplay: %s\n", qPrintable(message));
    return 2;
}

// Why the run cannot end after game `gameID`: it is not in the season's schedule, or it has been
// played already (the run would then play every unplayed game); nothing when it can.
std::optional<QString> throughGameProblem(const PreGame& pregame, std::int32_t gameID)
{
    // The schedule must have been read into `pregame` first; with an empty list each GameID is
    // reported as missing.
    const auto& games = pregame.ScheduleList;
    const auto found = std::find_if(
        games.begin(), games.end(), [gameID](const ScheduleListEntry& entry) { return entry.GameID == gameID; });
    if (found == games.end())
        return QStringLiteral("--through %1: the season's schedule has no game with that GameID").arg(gameID);
    if (found->Played)
        return QStringLiteral("--through %1: that game has been played already").arg(gameID);
    return std::nullopt;
}

// The run's instructions a game as callgrind counts them, split as the times are: set-up (from
// the schedule's entry to the first throw), play, posting (with the batches' commits) and the
// rest of the run (the proofs, the list kept).
struct GameInstructions {
    double setUp = 0;
    double play = 0;
    double posting = 0;
    double total = 0;
};

// The names perGame looks up. `at` throws for one that was not asked for, so a name used there
// must also stand here; a function that never ran still has an entry, with 0.
const QStringList CountedFunctions = {QStringLiteral("SeasonRunner::run"), QStringLiteral("SeasonRunner::startGame"),
    QStringLiteral("SeasonRunner::playGame"), QStringLiteral("GameEngine::start"),
    QStringLiteral("SeasonRunner::finishGame"), QStringLiteral("SeasonRunner::commitBatch")};

// Each count includes whatever the function called. The engine's play and the finishing of the
// game are taken to lie within playGame, so both are subtracted to leave the set-up. Over 2 games,
// with startGame 10 M, playGame 100 M, start 70 M, finishGame 20 M and commitBatch 4 M, play is 35
// M, posting 12 M and set-up 55 - 35 - 10 = 10 M.
GameInstructions perGame(const CallgrindCounts& counts, int games)
{
    const auto of = [&](const char* name) { return double(counts.functions.at(QLatin1String(name))); };
    // At least 1, so a run that played no game gives finite figures.
    const double n = std::max(games, 1);
    GameInstructions figures;
    figures.play = of("GameEngine::start") / n;
    figures.posting = (of("SeasonRunner::finishGame") + of("SeasonRunner::commitBatch")) / n;
    // commitBatch is not subtracted here: it counts towards posting but not as a part of playGame.
    figures.setUp = (of("SeasonRunner::startGame") + of("SeasonRunner::playGame")) / n - figures.play
        - of("SeasonRunner::finishGame") / n;
    figures.total = of("SeasonRunner::run") / n;
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before anything that could open a file. A new file gets the lowest free descriptor, so
    // with a standard stream closed it could take that stream's number and receive the printed
    // lines.
    holdClosedStandardStreams();
    // Has to be constructed before the setlocale call below, as its constructor sets the locale
    // and would undo that choice.
    QCoreApplication application(argc, argv);
    // By default a write past the process's file size limit raises SIGXFSZ, which ends the program
    // on the spot instead of letting the write report an error.
    failWritesPastFileSizeLimit();
    // Qt takes the C library's locale from the environment. The printed figures are read by scripts
    // and compared across machines: a decimal point whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays and posts a season's scheduled games unattended."));
    parser.addHelpOption();
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"), QStringLiteral("The data folder."), QStringLiteral("DIR"));
    const QCommandLineOption seasonName(
        QStringLiteral("season"), QStringLiteral("The season to play."), QStringLiteral("NAME"));
    const QCommandLineOption games(
        QStringLiteral("games"), QStringLiteral("Play the next N unplayed games."), QStringLiteral("N"));
    const QCommandLineOption through(QStringLiteral("through"),
        QStringLiteral("Play every unplayed game through this one."), QStringLiteral("GAMEID"));
    // Read only by the check that at most one of the three choices is given. Without --games and
    // --through the run's limits stay at their defaults, with or without this option.
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Play every unplayed game (the default)."));
    const QCommandLineOption seed(QStringLiteral("seed"),
        QStringLiteral("The run's seed; each game's comes from it and its GameID."), QStringLiteral("S"));
    const QCommandLineOption results(QStringLiteral("results"),
        QStringLiteral("Result files: none (the default) or as the game settings say."),
        QStringLiteral("none|settings"), QStringLiteral("none"));
    const QCommandLineOption noPost(QStringLiteral("no-post"), QStringLiteral("Play without posting."));
    const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("Also write the figures as JSON."), QStringLiteral("FILE"));
    const QCommandLineOption instructions(QStringLiteral("instructions"),
        QStringLiteral("Also count the run's instructions a game with valgrind's callgrind, playing the same games "
                       "again on a copy of the data folder as it was before the run."));
    const QCommandLineOption discardJournal(QStringLiteral("discard-damaged-journal"),
        QStringLiteral("Discard the entries of the season's journal of posted rows that cannot be written, losing "
                       "the player rows their clubs' games added since they were last written."));
    parser.addOptions(
        {dataFolder, seasonName, games, through, all, seed, results, noPost, json, instructions, discardJournal});
    // Qt ends a run it cannot parse with 1, which says here that a game broke a rule.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    // Parses the same arguments again, now known to be good, and answers --help by printing the
    // help and ending the program.
    parser.process(application);

    // A word of a value typed without its quotes ("--season 1985 Season") would be dropped.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\": a value with spaces is given in quotes")
                        .arg(parser.positionalArguments().first()));
    // Neither has a default, so a run never plays a season that was not named.
    if (!parser.isSet(dataFolder) || !parser.isSet(seasonName))
        return fail(QStringLiteral("--data-folder and --season are needed"));
    if (int(parser.isSet(games)) + int(parser.isSet(through)) + int(parser.isSet(all)) > 1)
        return fail(QStringLiteral("give one of --games, --through and --all"));
    const QString resultsChoice = parser.value(results);
    if (resultsChoice != QLatin1String("none") && resultsChoice != QLatin1String("settings"))
        return fail(QStringLiteral("--results is none or settings"));
    // Shared by the number checks below. It stays true when no number is given, so the last check
    // passes for a seed taken from the clock.
    bool numberOk = true;
    SeasonRunOptions run;
    if (parser.isSet(games)) {
        run.gameLimit = parser.value(games).toInt(&numberOk);
        if (!numberOk || run.gameLimit < 1)
            return fail(QStringLiteral("--games needs a number of games"));
    }
    if (parser.isSet(through)) {
        // A GameID below 1 is refused because a lastGameID of 0 stands for "no last game" further
        // down.
        run.lastGameID = parser.value(through).toInt(&numberOk);
        if (!numberOk || run.lastGameID < 1)
            return fail(QStringLiteral("--through needs a GameID"));
    }
    // The seed is settled once here: the run, the printed line, the JSON and the counted run under
    // callgrind all use this value.
    run.runSeed = parser.isSet(seed) ? parser.value(seed).toULongLong(&numberOk) : clockSeed();
    if (!numberOk)
        return fail(QStringLiteral("--seed needs a number"));
    // The figures are written once every game is posted: a file that cannot be is told first.
    if (parser.isSet(json)) {
        const QFileInfo target(parser.value(json));
        // The folder is looked at first, so that a missing one is named itself rather than
        // reported as a file that cannot be written.
        if (const QString problem = folderProblem(target.absolutePath()); !problem.isEmpty())
            return fail(QStringLiteral("--json: %1; nothing was played").arg(problem));
        if (target.isDir())
            return fail(
                QStringLiteral("--json: \"%1\" is a folder; nothing was played").arg(target.absoluteFilePath()));
        // An existing file is written over in place; a new one needs its folder to take it.
        const QFileInfo written = target.exists() ? target : QFileInfo(target.absolutePath());
        if (!written.isWritable())
            return fail(
                QStringLiteral("--json: \"%1\" cannot be written; nothing was played").arg(written.absoluteFilePath()));
    }

    // The season must not change under the program or another tool, nor be compacted under this
    // run: the data folder's lock is held to the end.
    const QString dataPath = QFileInfo(parser.value(dataFolder)).absoluteFilePath();
    // Asked before the lock, whose file would be made, with the folders on its way, beside a
    // mistyped path.
    if (const QString problem = folderProblem(dataPath); !problem.isEmpty())
        return fail(problem + QStringLiteral(", so it holds no season to play; nothing was played"));
    // Declared at main's level so that it is held until main returns, through the counting under
    // callgrind and the writing of the figures. The counted run works on another folder and takes
    // that one's lock, so the two do not shut each other out.
    SingleInstanceLock lock(dataPath);
    if (!lock.tryLock()) {
        if (lock.heldByAnotherCopy())
            return fail(QStringLiteral("Tarquel PC Baseball is running on %1; close it first").arg(dataPath));
        return fail(QStringLiteral("the lock beside %1 cannot be written, so the season cannot be kept from "
                                   "another copy of the program; nothing was played")
                        .arg(dataPath));
    }

    // The copy the same games are played again on, under callgrind.
    QTemporaryDir countedCopy;
    // A subfolder of the temporary folder, which is removed with the copy in it when main returns.
    const QString countedFolder = countedCopy.filePath(QStringLiteral("data"));
    if (parser.isSet(instructions)) {
        if (!countedCopy.isValid())
            return fail(QStringLiteral("no temporary folder for the copy counted under callgrind"));
        // Copied after the lock is taken, so no other copy of the program changes the files
        // meanwhile, and before the databases are opened, because the settings update, the
        // journal's rows and the games below all change them. A copy taken later would not have
        // the same games left to play.
        if (const SeasonResult copied = copyFolderTree(dataPath, countedFolder); !copied.ok())
            return fail(copied.error);
    }

    Program program(consoleServices());
    // Set before commonDbPath is asked, which works out the path from `program`.
    program.app.DataPath = dataPath;
    // Everything up to the first game stays in this block, so a database that fails while being
    // prepared ends with its message and status 2 before anything is played.
    try {
        program.CommonDb = Database::open(commonDbPath(program));
        // Told as the program tells it, before the settings are brought up to date in the common database.
        if (const QString unwritable = DataFolderUnwritableText(program); !unwritable.isEmpty())
            return fail(unwritable);
        if (!loadSettings(program))
            return fail(QStringLiteral("the game settings could not be read"));
        // SeasonDb is dereferenced on the next line, so the season must have been opened by then.
        if (!OpenSeasonByName(program, parser.value(seasonName)))
            return fail(QStringLiteral("no season \"%1\" in that data folder").arg(parser.value(seasonName)));
        Database& season = *program.season.SeasonDb;
        // A season whose file or folder cannot be written opens read-only: nothing played could be
        // posted, nor its result files written, so nothing is played.
        if (const std::optional<QString> refused = writeOpenRefusal(season.handle()))
            return fail(QStringLiteral("The database file %1, so it cannot be changed: check the disk, then try again")
                            .arg(writeOpenRefusalText(season.path(), *refused)));
        // Checked before the journal's rows and the switch of journal mode below, which both write
        // to the season.
        if (season.isReadOnly())
            return fail(QStringLiteral("The database file \"%1\" is read-only, so it cannot be changed: make it "
                                       "and its folder writable, then try again")
                            .arg(QDir::toNativeSeparators(season.path())));
        // Rows left from an earlier run are written before any game is played. If some cannot be,
        // the run stops here instead of adding new games on top of them.
        if (const UnwrittenJournal left = WriteLeftJournalRows(season); left.blocksPlay()) {
            // Discarding loses rows for good, so it takes both the option and a journal whose
            // damage can be discarded. Without the option, the message names it and says what it
            // would cost.
            if (!parser.isSet(discardJournal) || !left.discardable())
                return fail(left.text()
                    + (left.discardable()
                            ? QStringLiteral("\nRun again with --discard-damaged-journal to discard them. ")
                                + left.discardCost()
                            : QString()));
            // The result is what is left after discarding, and it is asked again because other
            // entries may still stand in the way.
            const UnwrittenJournal still = DiscardDamagedJournalEntries(season, left);
            std::printf("discarded the damaged journal entries of %s\n", qPrintable(left.damagedClubs().join(", ")));
            if (still.blocksPlay())
                return fail(still.text());
        }
        switchToWriteAheadLog(season);
        season.execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
        const bool tourneyMode = program.rules.TourneyMode != 0;
        program.roster.TeamList = readAllTeams(season, tourneyMode ? -1 : 0);
        DiskGameFiles files;
        // Fills the schedule that the two checks below search, so it has to come before them.
        GetSchedData(program.pregame, season, tourneyMode,
            SeasonFolder{program.app.DataPath, program.season.ActiveSeasonName}, files, QDate::currentDate());
        // 0 means that --through was not given.
        if (run.lastGameID != 0)
            if (const auto problem = throughGameProblem(program.pregame, run.lastGameID))
                return fail(*problem);
        // Gives a null pointer when there is no such game. The run's limits are passed along so
        // that only games this run would reach count; one saved beyond them does not stop it.
        if (const ScheduleListEntry* saved
            = SavedGameInRun(program.pregame.ScheduleList, run.lastGameID, run.gameLimit))
            return fail(QStringLiteral("game %1 of %2 is saved in progress: finish it in the program first")
                            .arg(saved->GameID)
                            .arg(saved->GameDate.toString(QStringLiteral("MM/dd/yyyy"))));
    } catch (const DbError& error) {
        return fail(error.message());
    }

    // Starts from the game settings, which is what "--results settings" means; the lines after it
    // only switch things off.
    run.finish = GameOverDefaults(program);
    if (resultsChoice == QLatin1String("none"))
        run.finish.SaveScoreSheet = run.finish.SaveBoxScore = false;
    // With --no-post the games are played and proved all the same, but the season's rows keep the
    // values they had.
    run.finish.SaveStats = !parser.isSet(noPost);
    run.endWhenNotPosted = false;
    run.rereadLists = false;
    run.postingBatch = PostingBatch;
    // Declared outside the runner's block because both callbacks below hold a reference to it and
    // its tallies are printed after the run.
    UsageTally usage;
    // Builds a fresh set of seams from each game's own seed. The headless generator is moved into
    // the tallying one, which then takes its place, so the throws are counted on their way
    // through.
    run.seams = [&](std::uint64_t gameSeed) {
        GameSeams seams = GameSeams::headless(gameSeed);
        seams.random = std::make_unique<TallyingRandom>(std::move(seams.random), program.game, usage);
        return seams;
    };
    // The game is added to the tallies before it is checked, so one with faults still counts in
    // the usage figures.
    run.proveGame = [&usage](const GameState& game) {
        usage.addGame(game);
        return FinishedGameFaults(game);
    };

    // Printed even when it came from the clock, so that the run can be repeated with --seed.
    std::printf("seed %llu\n", static_cast<unsigned long long>(run.runSeed));
    Totals totals;
    QElapsedTimer wall;
    // Started after the season has been opened and checked, so the wall time covers only the
    // runner.
    wall.start();
    // These three outlive the runner, which exists only within the try block; they are copied from
    // it once the run is over.
    RunEnd end = RunEnd::Running;
    std::optional<Prompt> message;
    std::optional<Side> stoppingSide;
    try {
        SeasonRunner runner(program, run);
        // The callback is handed one game at a time and only adds up and reports; it does not
        // steer the run.
        runner.run([&](const PlayedGame& played) {
            // A game whose set-up was refused, or that stopped part-way, ends the run unplayed.
            if (runner.endReason() == RunEnd::SetupRefused || runner.endReason() == RunEnd::GameStopped)
                return;
            // Counted whether or not the game was posted, so with --no-post `games` rises while
            // `posted` stays behind.
            ++totals.games;
            totals.posted += played.posted ? 1 : 0;
            totals.setUpMs += played.setUpMs;
            totals.playMs += played.playMs;
            totals.postingMs += played.finishMs;
            for (const QString& fault : played.faults) {
                ++totals.violations;
                // Goes to the error stream with the game's own seed, so the figures on the
                // standard output stay readable by a script.
                std::fprintf(stderr, "game %d (seed %llu): %s\n", played.GameID,
                    static_cast<unsigned long long>(played.seed), qPrintable(fault));
            }
        });
        end = runner.endReason();
        message = runner.endMessage();
        stoppingSide = runner.stoppingSide();
    } catch (const std::exception& error) {
        return fail(failureText(error));
    }
    // Taken before the run under callgrind, whose time would otherwise spoil the games per second.
    const double seconds = double(wall.nsecsElapsed()) / 1e9;

    // The divisor of the averages is at least 1, so a run that ended before its first game prints
    // zeros instead of dividing by zero.
    const int n = std::max(totals.games, 1);
    std::printf("games played: %d (posted %d)\n", totals.games, totals.posted);
    std::printf("wall seconds: %.3f\n", seconds);
    std::printf("games/s: %.1f\n", seconds > 0 ? totals.games / seconds : 0.0);
    std::printf("CPU ms per game: set-up %.3f, play %.3f, posting %.3f, total %.3f\n", totals.setUpMs / n,
        totals.playMs / n, totals.postingMs / n, (totals.setUpMs + totals.playMs + totals.postingMs) / n);
    // Stays empty without --instructions, and the JSON then leaves its four fields out.
    std::optional<GameInstructions> counted;
    if (parser.isSet(instructions)) {
        // The counted run gets the copied folder and the seed actually used, even one from the
        // clock, so it plays the same games. --instructions is not passed on, since that run would
        // then start another one under callgrind, and neither is --json, which would write over
        // the same file.
        QStringList arguments{QStringLiteral("--data-folder"), countedFolder, QStringLiteral("--season"),
            parser.value(seasonName), QStringLiteral("--seed"), QString::number(run.runSeed),
            QStringLiteral("--results"), resultsChoice};
        // The values are passed on as they were typed; they were checked above. --all needs no
        // passing on, being the default.
        if (parser.isSet(games))
            arguments << QStringLiteral("--games") << parser.value(games);
        if (parser.isSet(through))
            arguments << QStringLiteral("--through") << parser.value(through);
        if (parser.isSet(noPost))
            arguments << QStringLiteral("--no-post");
        QString error;
        // The counted run plays the same games and so should end as this one did: with 1 when a
        // rule was broken or the run failed, else 0. This must be the same test as the one at
        // main's end. Another status means the runs differed or the second was refused, and its
        // counts are not used.
        const auto counts = countInstructions(QCoreApplication::applicationFilePath(), arguments, CountedFunctions,
            error, totals.violations > 0 || failed(end) ? 1 : 0);
        if (!counts)
            return fail(QStringLiteral("the instructions were not counted: %1").arg(error));
        // The counted run's output is dropped, so its games are taken to be as many as this run's.
        counted = perGame(*counts, totals.games);
        std::printf("instructions per game (callgrind): set-up %s, play %s, posting %s, total %s\n",
            qPrintable(instructionText(counted->setUp)), qPrintable(instructionText(counted->play)),
            qPrintable(instructionText(counted->posting)), qPrintable(instructionText(counted->total)));
    }
    std::printf("invariant violations: %d\n", totals.violations);
    std::printf("run ended: %s\n", qPrintable(endText(end)));
    // For these ends the text also depends on which side held the game up, which is why
    // stoppingSide was kept.
    if (end == RunEnd::NotReady || end == RunEnd::NoBallpark || end == RunEnd::SetupRefused)
        std::printf("  %s\n", qPrintable(stoppedGameText(program, stoppingSide)));
    // Each line of the message indented under the run's end, so that its advice reads as part of it.
    if (message && !message->text.isEmpty())
        for (const QString& line : message->text.split(QLatin1Char('\n')))
            std::printf("  %s\n", qPrintable(line));

    // A quotient that is 0 when there is nothing to divide by, as after a run without any relief
    // outing.
    const auto share = [](long long part, long long whole) { return whole > 0 ? double(part) / whole : 0.0; };
    // The relievers' figures are the differences between all pitchers' and the starters'. With 30
    // tired of 200 throws, 24 of 150 of them by starters, the line shows 0.1500, then 0.1600 for
    // the starters and 6 of 50, or 0.1200, for the relievers.
    std::printf("tired share of pitcher's-chart throws: %.4f (%lld of %lld); starters' %.4f of their %lld, "
                "relievers' %.4f of their %lld\n",
        share(usage.tiredThrows, usage.pitcherThrows), usage.tiredThrows, usage.pitcherThrows,
        share(usage.tiredStarterThrows, usage.starterThrows), usage.starterThrows,
        share(usage.tiredThrows - usage.tiredStarterThrows, usage.pitcherThrows - usage.starterThrows),
        usage.pitcherThrows - usage.starterThrows);
    // Here `share` gives a mean instead of a fraction: 250 batters in 10 starts print as 25.00.
    std::printf("batters faced per start: %.2f; per relief outing: %.2f (%lld starts, %lld relief outings)\n",
        share(usage.starterBatters, usage.starts), share(usage.relieverBatters, usage.reliefOutings), usage.starts,
        usage.reliefOutings);

    std::vector<LeagueFigures> leagues;
    try {
        // Read after the run, so the rows include what it posted. They are the season's totals, so
        // games posted earlier count too, and with --no-post they show the season as it stood.
        leagues = leagueFigures(*program.season.SeasonDb);
    } catch (const DbError& error) {
        return fail(error.message());
    }
    // The widths match those of the rows below and have to be changed together. A league name
    // longer than 8 characters is not cut, but pushes its row to the right.
    std::printf("%-8s %6s %6s %6s %6s %6s %6s %6s\n", "league", "G", "R/G", "AVG", "HR/G", "BB/G", "SO/G", "SB/G");
    for (const LeagueFigures& league : leagues)
        std::printf("%-8s %6d %6.2f %6.3f %6.2f %6.2f %6.2f %6.2f\n", qPrintable(league.league), league.games,
            league.runsPerGame, league.average, league.homeRunsPerGame, league.walksPerGame, league.strikeoutsPerGame,
            league.stealsPerGame);

    if (parser.isSet(json)) {
        QJsonObject out;
        // Written as text because a QJsonValue number read as a double is exact only up to 2^53,
        // while a seed may use all 64 bits.
        out[QStringLiteral("seed")] = QString::number(run.runSeed);
        out[QStringLiteral("games")] = totals.games;
        out[QStringLiteral("posted")] = totals.posted;
        out[QStringLiteral("wallSeconds")] = seconds;
        out[QStringLiteral("gamesPerSecond")] = seconds > 0 ? totals.games / seconds : 0.0;
        out[QStringLiteral("setUpMsPerGame")] = totals.setUpMs / n;
        out[QStringLiteral("playMsPerGame")] = totals.playMs / n;
        out[QStringLiteral("postingMsPerGame")] = totals.postingMs / n;
        out[QStringLiteral("violations")] = totals.violations;
        // A reader has to expect these fields to be missing, which tells "not counted" from a
        // count of 0.
        if (counted) {
            out[QStringLiteral("setUpInstructionsPerGame")] = counted->setUp;
            out[QStringLiteral("playInstructionsPerGame")] = counted->play;
            out[QStringLiteral("postingInstructionsPerGame")] = counted->posting;
            out[QStringLiteral("instructionsPerGame")] = counted->total;
        }
        out[QStringLiteral("end")] = endText(end);
        QJsonArray leagueArray;
        for (const LeagueFigures& league : leagues)
            leagueArray.append(QJsonObject{{QStringLiteral("league"), league.league},
                {QStringLiteral("G"), league.games}, {QStringLiteral("R/G"), league.runsPerGame},
                {QStringLiteral("AVG"), league.average}, {QStringLiteral("HR/G"), league.homeRunsPerGame},
                {QStringLiteral("BB/G"), league.walksPerGame}, {QStringLiteral("SO/G"), league.strikeoutsPerGame},
                {QStringLiteral("SB/G"), league.stealsPerGame}});
        out[QStringLiteral("leagues")] = leagueArray;
        QFile file(parser.value(json));
        // The standard output (--json /dev/stdout) takes the figures after the printed lines, flushed
        // first with any refusal kept for the check below: written over from its start, a file the
        // report went to had the figures overwritten by the lines still buffered.
        QIODevice::OpenMode mode = QIODevice::WriteOnly;
        if (isStandardOutput(file.fileName())) {
            standardOutputFailure();
            // WriteOnly alone would empty the file and lose the report just flushed into it;
            // Append keeps it and writes after it. A pipe or a terminal has no contents to lose,
            // so it is opened plainly.
            if (QFileInfo(file.fileName()).isFile())
                mode |= QIODevice::Append;
        }
        // The write may only reach QFile's buffer, so the flush is what brings out a full disk.
        // The message repeats the numbers of games because they are already in the season by now,
        // and running again would play further ones.
        if (!file.open(mode) || file.write(QJsonDocument(out).toJson()) < 0 || !file.flush()) {
            std::fprintf(stderr, "tarquel-quickplay: cannot write %s (%s); games played: %d (posted %d)\n",
                qPrintable(parser.value(json)), qPrintable(file.errorString()), totals.games, totals.posted);
            return 1;
        }
    }
    // A script reading the figures from a full disk's file must not take the run for a whole one.
    if (const QString refused = standardOutputFailure(); !refused.isEmpty()) {
        // Comes last, so that it covers each line printed above, and goes to the error stream
        // because the standard output is what failed.
        std::fprintf(stderr,
            "tarquel-quickplay: the figures could not be written to the standard output (%s); games played: %d "
            "(posted %d)\n",
            qPrintable(refused), totals.games, totals.posted);
        return 1;
    }
    // Reached only when the figures were written. 1 means that a game broke a rule or the run
    // failed; the reason was printed above.
    return totals.violations > 0 || failed(end) ? 1 : 0;
}
