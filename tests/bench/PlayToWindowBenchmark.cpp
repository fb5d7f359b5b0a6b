// Processor time of a play-to run through the scheduled-games window (posting in its batches)
// against the same games played by the season runner alone (its own list, each game posted at
// once), on two copies of a season (quickplay_fixture's "Fixture" by default):
//     QT_QPA_PLATFORM=offscreen ./build/playto_window_benchmark /tmp/qp1 /tmp/qp2 [GAMES] [--season NAME]
//         [--defaults] [--instructions]
// plays the first GAMES games (all by default) in each, with no pause between the window's games,
// and prints the processor milliseconds per game of both, the window's own share and the disk
// syncs a game. Stats are posted and no result file is written, unless --defaults: then the run
// is the program's Play Thru as it ships, the game settings as the data folder holds them (a new
// one's: result files on) and the window's pause between games. --instructions also prints the
// instructions a game of both, counted by callgrind on copies of the folders as they were
// (valgrind must be installed). Built with the tests, not run by ctest.
#include "support/FakeServices.h"

#include "CountedRun.h"
#include "SyncCount.h"

#include "app/Startup.h"
#include "app/TarquelApplication.h"
#include "data/SeasonActivation.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Opened {
    std::unique_ptr<Program> program;
    FakeServices fakes;
};

QString seasonName = QStringLiteral("Fixture");
bool asShipped = false;

Opened openFixture(const QString& folder)
{
    Opened opened;
    opened.program = std::make_unique<Program>(FakeServices::make(opened.fakes));
    Program& program = *opened.program;
    program.app.DataPath = folder;
    program.CommonDb = Database::open(commonDbPath(program));
    if (!loadSettings(program))
        throw std::runtime_error("the settings could not be loaded");
    if (!OpenSeasonByName(program, seasonName))
        throw std::runtime_error("no season of that name there");
    program.season.ActiveSeasonName = seasonName;
    if (!asShipped) {
        program.settings.SaveStats = -1;
        program.settings.SaveScoreSheet = program.settings.SaveBoxScore = 0;
    }
    DiskGameFiles files;
    program.roster.TeamList = readAllTeams(*program.season.SeasonDb, 0);
    GetSchedData(program.pregame, *program.season.SeasonDb, false,
        SeasonFolder{program.app.DataPath, program.season.ActiveSeasonName}, files, QDate::currentDate());
    return opened;
}

struct Spent {
    double cpuMs = 0;
    double wallMs = 0;
    long syncs = 0;
};

// Everything that happens from the click on "Play Thru" to the run's end.
[[gnu::noinline]] void playThrough(frmPreSchedGame& window)
{
    window.chkPlayTo->click();
    while (window.playToRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The season runner's run, as the tool makes it.
[[gnu::noinline]] void runAlone(SeasonRunner& runner)
{
    runner.run();
}

// The window's run through the game-th game of the list.
Spent windowRun(const QString& folder, int game, int& played)
{
    Opened opened = openFixture(folder);
    Program& program = *opened.program;
    const ScheduleListEntry last = program.pregame.ScheduleList[size_t(game - 1)];
    PreGameLinks links;
    if (!asShipped)
        links.playToPauseMs = 0;
    links.playToSeed = 1;
    auto* window = new frmPreSchedGame(program, std::move(links));
    window->show();
    window->Calendar->setSelectedDate(last.GameDate);
    const GridModel& grid = window->grdSched->grid();
    for (int row = 1; row < grid.rows(); ++row)
        if (grid.text(row, 7) == QString::number(last.GameID)) {
            const QRect cell = window->grdSched->visualRect(window->grdSched->model()->index(row, 2));
            QTest::mouseClick(window->grdSched->viewport(), Qt::LeftButton, {}, cell.center());
        }
    // A person sees the window, and the game picked, before the click on Play Thru.
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("the window was not shown");
    QCoreApplication::processEvents();
    opened.fakes.messages->answerNext(MsgAnswer::Yes);
    const long syncs = diskSyncs();
    QElapsedTimer wall;
    wall.start();
    const double start = processCpuMs();
    playThrough(*window);
    const Spent spent{processCpuMs() - start, double(wall.nsecsElapsed()) / 1e6, diskSyncs() - syncs};
    played = window->playToGamesPlayed();
    window->close();
    return spent;
}

// The same games played by the season runner alone, keeping its own list as the tool does.
Spent plainRun(const QString& folder, int game, int& played)
{
    Opened opened = openFixture(folder);
    Program& program = *opened.program;
    SeasonRunOptions options;
    options.lastGameID = program.pregame.ScheduleList[size_t(game - 1)].GameID;
    options.runSeed = 1;
    options.finish = GameOverDefaults(program);
    options.rereadLists = false;
    const long syncs = diskSyncs();
    QElapsedTimer wall;
    wall.start();
    const double start = processCpuMs();
    SeasonRunner runner(program, options);
    runAlone(runner);
    played = runner.gamesPlayed();
    return {processCpuMs() - start, double(wall.nsecsElapsed()) / 1e6, diskSyncs() - syncs};
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TarquelApplication application(argc, argv);
    CountedRun counted(argc, argv);
    QStringList folders;
    int games = 0;
    const QStringList& arguments = counted.arguments();
    for (qsizetype arg = 0; arg < arguments.size(); ++arg) {
        const QString& text = arguments[arg];
        if (text == QLatin1String("--season") && arg + 1 < arguments.size())
            seasonName = arguments[++arg];
        else if (text == QLatin1String("--defaults"))
            asShipped = true;
        else if (folders.size() < 2)
            folders << text;
        else
            games = text.toInt();
    }
    if (folders.size() < 2) {
        std::fprintf(stderr,
            "usage: playto_window_benchmark WINDOW-FOLDER PLAIN-FOLDER [GAMES] [--season NAME] [--defaults] "
            "[--instructions]\n");
        return 2;
    }
    try {
        counted.keepFolders(folders);
        if (games <= 0)
            games = openFixture(folders[0]).program->pregame.ListedGameCount();
        int windowGames = 0;
        int plainGames = 0;
        const Spent window = windowRun(folders[0], games, windowGames);
        const Spent plain = plainRun(folders[1], games, plainGames);
        const auto print = [](const char* what, int played, const Spent& spent) {
            const double n = std::max(played, 1);
            std::printf("%s: %d games, %.2f ms processor time a game, %.2f ms wall, %.2f disk syncs\n", what, played,
                spent.cpuMs / n, spent.wallMs / n, double(spent.syncs) / n);
        };
        print("window", windowGames, window);
        print("runner", plainGames, plain);
        std::printf("the window's own: %.2f ms a game\n",
            window.cpuMs / std::max(windowGames, 1) - plain.cpuMs / std::max(plainGames, 1));
        counted.report({{QStringLiteral("window a game"), {QStringLiteral("(anonymous namespace)::playThrough")},
                            double(std::max(windowGames, 1))},
            {QStringLiteral("runner a game"), {QStringLiteral("(anonymous namespace)::runAlone")},
                double(std::max(plainGames, 1))}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playto_window_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
