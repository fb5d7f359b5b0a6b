// Replays a real season from a prepared data folder over many run seeds, each on a fresh copy of
// the folder, through the same season runner as play-to and tarquel-quickplay, with every
// invariant of the headless harness checked after every settled play and every sheet, the end of
// each game checked, every question counted (a game nobody manages must ask nothing), and the
// season's books checked after each seed. Prints per seed and in total the games played, the
// violations, the games that asked a question or stopped, and the seconds. Built with the tests,
// not run by ctest:
//     ./build/season_sweep_benchmark --data-folder D --season "1998 Season" --seeds 1-20
// With --narrate GAMEID the play-by-play of that game is printed with the faults where they arise;
// with --through GAMEID each run ends after that game. Exits 1 when anything broke.
#include "league/seasons/SeasonFiles.h"
#include "support/CheckedSeasonRun.h"
#include "support/FakeServices.h"

#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "program/Program.h"
#include "state/game/GameState.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The traced game's play-by-play, and after each settled play the state the invariants read.
std::function<void(const QString&)> printTrace(const Program& program)
{
    return [&program](const QString& text) {
        if (!text.isEmpty()) {
            std::printf("%s", qPrintable(text));
            return;
        }
        const GameState& game = program.game;
        const LineupDetails& bases = game.batting().LineupDetails;
        int outs = 0, onBase = 0;
        for (const UsedPitcherSlot& pitcher : game.fielding().UsedPitchers) {
            outs += pitcher.IPOuts;
            onBase += pitcher.RunnersOnBase;
        }
        std::printf("\n    [%d%s %d out, result %s, bases %d %d %d, pitchers' outs %d, on base %d]\n", game.Inning,
            qPrintable(sideLetter(game.HalfInning)), game.Outs, qPrintable(game.play.ResultCode), bases.RunnerOnFirst,
            bases.RunnerOnSecond, bases.RunnerOnThird, outs, onBase);
    };
}

// One seed's run over a fresh copy of the data folder.
CheckedRunResult runSeed(const QString& base, const QString& seasonName, const CheckedRunOptions& options)
{
    QTemporaryDir work;
    CheckedRunResult failed;
    failed.gamesStopped = 1;
    if (!work.isValid() || !copyFolderTree(base, work.path()).ok()) {
        failed.endMessage = QStringLiteral("the data folder could not be copied");
        return failed;
    }
    FakeServices fakes{};
    Program program(FakeServices::make(fakes));
    program.app.DataPath = work.path();
    program.CommonDb = Database::open(commonDbPath(program));
    if (!loadSettings(program) || !OpenSeasonByName(program, seasonName)) {
        failed.endMessage = QStringLiteral("no season \"%1\"").arg(seasonName);
        return failed;
    }
    Database& season = *program.season.SeasonDb;
    season.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    season.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    CheckedRunOptions run = options;
    if (run.tracedGameID != 0)
        run.trace = printTrace(program);
    return PlayCheckedSeason(program, run);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Replays a season over many seeds, checking every play."));
    parser.addHelpOption();
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
        QStringLiteral("The prepared data folder (left as it is)."), QStringLiteral("DIR"));
    const QCommandLineOption seasonName(
        QStringLiteral("season"), QStringLiteral("The season."), QStringLiteral("NAME"));
    const QCommandLineOption seeds(QStringLiteral("seeds"), QStringLiteral("The run seeds, FIRST-LAST."),
        QStringLiteral("RANGE"), QStringLiteral("1-20"));
    const QCommandLineOption through(
        QStringLiteral("through"), QStringLiteral("End each run after this game."), QStringLiteral("GAMEID"));
    const QCommandLineOption narrate(
        QStringLiteral("narrate"), QStringLiteral("Print the play-by-play of this game."), QStringLiteral("GAMEID"));
    parser.addOptions({dataFolder, seasonName, seeds, through, narrate});
    parser.process(application);
    if (!parser.isSet(dataFolder) || !parser.isSet(seasonName)) {
        std::fprintf(stderr, "season_sweep_benchmark: --data-folder and --season are needed\n");
        return 2;
    }
    const QStringList range = parser.value(seeds).split(QLatin1Char('-'));
    const std::uint64_t first = range.value(0).toULongLong();
    const std::uint64_t last = range.size() > 1 ? range.value(1).toULongLong() : first;
    if (first == 0 || last < first) {
        std::fprintf(stderr, "season_sweep_benchmark: --seeds is FIRST-LAST, from 1\n");
        return 2;
    }

    CheckedRunResult total;
    int seedsRun = 0;
    QElapsedTimer wall;
    wall.start();
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        QElapsedTimer timer;
        timer.start();
        CheckedRunOptions options;
        options.runSeed = seed;
        options.lastGameID = parser.value(through).toInt();
        options.tracedGameID = parser.value(narrate).toInt();
        CheckedRunResult run;
        try {
            run = runSeed(parser.value(dataFolder), parser.value(seasonName), options);
        } catch (const DbError& error) {
            run.gamesStopped = 1;
            run.endMessage = error.message();
        }
        ++seedsRun;
        for (const QString& violation : run.violations.mid(0, 5))
            std::printf("  %s\n", qPrintable(violation));
        if (!run.endMessage.isEmpty())
            std::printf("  seed %llu: the run ended early: %s\n", (unsigned long long)seed, qPrintable(run.endMessage));
        for (const QString& fault : run.bookFaults)
            std::printf("  seed %llu: books: %s\n", (unsigned long long)seed, qPrintable(fault));
        std::printf("seed %llu: %d games, %d violations in %d games, %d asked, %d stopped, %d book faults, %.1f s\n",
            (unsigned long long)seed, run.games, int(run.violations.size()), run.gamesWithViolations, run.gamesAsking,
            run.gamesStopped, int(run.bookFaults.size()), double(timer.elapsed()) / 1000.0);
        std::fflush(stdout);
        total.games += run.games;
        total.violations << run.violations;
        total.gamesWithViolations += run.gamesWithViolations;
        total.gamesAsking += run.gamesAsking;
        total.gamesStopped += run.gamesStopped;
        total.bookFaults << run.bookFaults;
    }
    std::printf("total: %d games over %d seeds, %d violations in %d games, %d games asked, %d stopped, "
                "%d book faults, %.0f s\n",
        total.games, seedsRun, int(total.violations.size()), total.gamesWithViolations, total.gamesAsking,
        total.gamesStopped, int(total.bookFaults.size()), double(wall.elapsed()) / 1000.0);
    const bool clean
        = total.violations.isEmpty() && total.gamesAsking == 0 && total.gamesStopped == 0 && total.bookFaults.isEmpty();
    return clean ? 0 : 1;
}
