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
#include "support/CheckedGameSeams.h"
#include "support/FakeServices.h"
#include "support/GameInvariants.h"

#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "game/state/GameState.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct SeedRun {
    int games = 0;
    int violations = 0;
    int gamesWithViolations = 0;
    int gamesAsking = 0; // games that asked a person something: in quick play they stop
    int gamesStopped = 0; // games that did not reach their end, or a run that ended on a failure
    int bookFaults = 0;
};

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool runFailed(RunEnd end)
{
    return end == RunEnd::NoBallpark || end == RunEnd::NotReady || end == RunEnd::SetupRefused
        || end == RunEnd::GameStopped || end == RunEnd::NotPosted;
}

// Sums over the season's teams that must agree once every game is posted: each game is one win
// and one loss, and what one side did is what the other allowed.
QStringList bookFaults(Database& season, int gamesPosted)
{
    QStringList faults;
    Recordset rs = season.openRecordset(QStringLiteral(
        "SELECT SUM(W), SUM(L), SUM(RF), SUM(RA), SUM(H), SUM(oppH), SUM(BB), SUM(OppBB), SUM(SO), SUM(OppSO), "
        "SUM(HR), SUM(OppHR), SUM(HBP), SUM(OppHBP), SUM(SB), SUM(OpponentSB), SUM(CS), SUM(OpponentCS) "
        "FROM ZOLTTeams"));
    const auto total = [&](int column) { return rs.field(column).orIfNull(0).toInt64(); };
    if (total(0) != gamesPosted || total(1) != gamesPosted)
        faults << QStringLiteral("teams' wins %1 and losses %2 against %3 games posted")
                      .arg(total(0))
                      .arg(total(1))
                      .arg(gamesPosted);
    const char* const pairs[]
        = {"runs", "hits", "walks", "strikeouts", "home runs", "hit batsmen", "steals", "caught stealing"};
    for (int k = 0; k < 8; ++k)
        if (total(2 + 2 * k) != total(3 + 2 * k))
            faults << QStringLiteral("teams' %1 %2 against %3 allowed")
                          .arg(QLatin1String(pairs[k]))
                          .arg(total(2 + 2 * k))
                          .arg(total(3 + 2 * k));
    const qint64 scheduled = season
                                 .scalar(QStringLiteral("SELECT COALESCE(SUM(VisitorScore + HomeScore), 0) FROM "
                                                        "Schedule WHERE Played <> 0"))
                                 .toInt64();
    if (scheduled != total(2))
        faults << QStringLiteral("schedule's runs %1 against the teams' %2").arg(scheduled).arg(total(2));
    return faults;
}

SeedRun runSeed(
    const QString& base, const QString& seasonName, std::uint64_t runSeed, std::int32_t through, std::int32_t narrated)
{
    SeedRun result;
    QTemporaryDir work;
    if (!work.isValid() || !copyFolder(base, work.path())) {
        std::fprintf(stderr, "seed %llu: the data folder could not be copied\n", (unsigned long long)runSeed);
        result.gamesStopped = 1;
        return result;
    }
    FakeServices fakes{};
    Program program(FakeServices::make(fakes));
    program.app.DataPath = work.path();
    program.CommonDb = Database::open(commonDbPath(program));
    if (!loadSettings(program) || !OpenSeasonByName(program, seasonName)) {
        std::fprintf(stderr, "seed %llu: no season \"%s\"\n", (unsigned long long)runSeed, qPrintable(seasonName));
        result.gamesStopped = 1;
        return result;
    }
    Database& season = *program.season.SeasonDb;
    season.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    season.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    const bool tourneyMode = program.rules.TourneyMode != 0;
    program.roster.TeamList = readAllTeams(season, tourneyMode ? -1 : 0);
    DiskGameFiles files;
    GetSchedData(program.pregame, season, tourneyMode,
        SeasonFolder{program.app.DataPath, program.season.ActiveSeasonName}, files, QDate::currentDate());

    SeasonRunOptions options;
    options.runSeed = runSeed;
    options.lastGameID = through;
    options.finish = GameOverDefaults(program);
    options.finish.SaveScoreSheet = options.finish.SaveBoxScore = 0;
    options.finish.SaveStats = -1;
    options.rereadLists = false;
    options.proveGame = EndOfGameFaults;
    QStringList violations, asked;
    options.seams = [&](std::uint64_t seed) {
        const std::int32_t gameId = program.pregame.CurrentGameID;
        program.game.pbp.NarrateUnattended = gameId == narrated;
        std::function<void(const QString&)> narrative;
        if (gameId == narrated)
            narrative = [&program](const QString& text) {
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
                std::printf("\n    [%d%s %d out, result %s, bases %d %d %d, pitchers' outs %d, on base %d]\n",
                    game.Inning, qPrintable(game.HalfInning), game.Outs, qPrintable(game.play.ResultCode),
                    bases.RunnerOnFirst, bases.RunnerOnSecond, bases.RunnerOnThird, outs, onBase);
            };
        return CheckedGameSeams(program.game, seed, violations, asked,
            QStringLiteral("seed %1 game %2").arg(runSeed).arg(gameId), std::move(narrative));
    };

    int posted = 0;
    SeasonRunner runner(program, options);
    runner.run([&](const PlayedGame& played) {
        ++result.games;
        posted += played.posted ? 1 : 0;
        const bool stopped = runner.endReason() == RunEnd::GameStopped;
        for (const QString& fault : played.faults)
            violations << QStringLiteral("seed %1 game %2 at its end: %3").arg(runSeed).arg(played.GameID).arg(fault);
        if (!asked.isEmpty())
            ++result.gamesAsking;
        for (const QString& question : asked)
            violations << QStringLiteral("seed %1 game %2: %3").arg(runSeed).arg(played.GameID).arg(question);
        if (stopped)
            ++result.gamesStopped;
        if (!violations.isEmpty()) {
            ++result.gamesWithViolations;
            result.violations += int(violations.size());
            for (const QString& violation : violations.mid(0, 5))
                std::printf("  %s\n", qPrintable(violation));
        }
        violations.clear();
        asked.clear();
    });
    if (runFailed(runner.endReason())) {
        if (runner.endReason() != RunEnd::GameStopped) // a stopped game was counted with the game
            ++result.gamesStopped;
        std::printf("  seed %llu: run ended early%s%s\n", (unsigned long long)runSeed, runner.endMessage() ? ": " : "",
            runner.endMessage() ? qPrintable(runner.endMessage()->text) : "");
    }
    for (const QString& fault : bookFaults(season, posted)) {
        ++result.bookFaults;
        std::printf("  seed %llu: books: %s\n", (unsigned long long)runSeed, qPrintable(fault));
    }
    return result;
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

    SeedRun total;
    QElapsedTimer wall;
    wall.start();
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        QElapsedTimer timer;
        timer.start();
        SeedRun run;
        try {
            run = runSeed(parser.value(dataFolder), parser.value(seasonName), seed, parser.value(through).toInt(),
                parser.value(narrate).toInt());
        } catch (const DbError& error) {
            std::printf("  seed %llu: %s\n", (unsigned long long)seed, qPrintable(error.message()));
            run.gamesStopped = 1;
        }
        std::printf("seed %llu: %d games, %d violations in %d games, %d asked, %d stopped, %d book faults, %.1f s\n",
            (unsigned long long)seed, run.games, run.violations, run.gamesWithViolations, run.gamesAsking,
            run.gamesStopped, run.bookFaults, double(timer.elapsed()) / 1000.0);
        std::fflush(stdout);
        total.games += run.games;
        total.violations += run.violations;
        total.gamesWithViolations += run.gamesWithViolations;
        total.gamesAsking += run.gamesAsking;
        total.gamesStopped += run.gamesStopped;
        total.bookFaults += run.bookFaults;
    }
    std::printf("total: %d games over %llu seeds, %d violations in %d games, %d games asked, %d stopped, "
                "%d book faults, %.0f s\n",
        total.games, (unsigned long long)(last - first + 1), total.violations, total.gamesWithViolations,
        total.gamesAsking, total.gamesStopped, total.bookFaults, double(wall.elapsed()) / 1000.0);
    const bool clean
        = total.violations == 0 && total.gamesAsking == 0 && total.gamesStopped == 0 && total.bookFaults == 0;
    return clean ? 0 : 1;
}
