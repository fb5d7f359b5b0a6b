// Processor time of a play-to run through the scheduled-games window against the same games
// played by the season runner alone as the tool plays them (its own list, each game posted at
// once), on two copies of a season (quickplay_fixture's "Fixture" by default):
//     QT_QPA_PLATFORM=offscreen ./build/playto_window_benchmark /tmp/qp1 /tmp/qp2 [GAMES] [--season NAME]
// plays the first GAMES games (all by default) in each, with no pause between the window's games,
// and prints the processor milliseconds per game of both and the window's own share. Built with
// the tests, not run by ctest.
#include "support/FakeServices.h"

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

Opened openFixture(const QString& folder)
{
    Opened opened;
    opened.program = std::make_unique<Program>(FakeServices::make(opened.fakes));
    Program& program = *opened.program;
    program.app.DataPath = folder;
    program.CommonDb = Database::open(commonDbPath(program));
    loadSettings(program);
    if (!OpenSeasonByName(program, seasonName))
        throw std::runtime_error("no season of that name there");
    program.season.ActiveSeasonName = seasonName;
    program.settings.SaveStats = -1;
    program.settings.SaveScoreSheet = program.settings.SaveBoxScore = 0;
    DiskGameFiles files;
    program.roster.TeamList = readAllTeams(*program.season.SeasonDb, 0);
    GetSchedData(program.pregame, *program.season.SeasonDb, false,
        SeasonFolder{program.app.DataPath, program.season.ActiveSeasonName}, files, QDate::currentDate());
    return opened;
}

// The window's run through the game-th game of the list; answers its processor time.
double windowRun(const QString& folder, int game, int& played)
{
    Opened opened = openFixture(folder);
    Program& program = *opened.program;
    const ScheduleListEntry last = program.pregame.ScheduleList[size_t(game - 1)];
    PreGameLinks links;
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
    opened.fakes.messages->answerNext(MsgAnswer::Yes);
    const double start = processCpuMs();
    window->chkPlayTo->click();
    while (window->playToRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double spent = processCpuMs() - start;
    played = window->playToGamesPlayed();
    window->close();
    return spent;
}

// The same games played by the season runner alone, keeping its own list as the tool does.
double plainRun(const QString& folder, int game, int& played)
{
    Opened opened = openFixture(folder);
    Program& program = *opened.program;
    SeasonRunOptions options;
    options.lastGameID = program.pregame.ScheduleList[size_t(game - 1)].GameID;
    options.runSeed = 1;
    options.finish = GameOverDefaults(program);
    options.rereadLists = false;
    const double start = processCpuMs();
    SeasonRunner runner(program, options);
    runner.run();
    played = runner.gamesPlayed();
    return processCpuMs() - start;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TarquelApplication application(argc, argv);
    QStringList folders;
    int games = 0;
    for (int arg = 1; arg < argc; ++arg) {
        const QString text = QString::fromLocal8Bit(argv[arg]);
        if (text == QLatin1String("--season") && arg + 1 < argc)
            seasonName = QString::fromLocal8Bit(argv[++arg]);
        else if (folders.size() < 2)
            folders << text;
        else
            games = text.toInt();
    }
    if (folders.size() < 2) {
        std::fprintf(stderr, "usage: playto_window_benchmark WINDOW-FOLDER PLAIN-FOLDER [GAMES] [--season NAME]\n");
        return 2;
    }
    try {
        if (games <= 0)
            games = openFixture(folders[0]).program->pregame.ListedGameCount();
        int windowGames = 0;
        int plainGames = 0;
        const double window = windowRun(folders[0], games, windowGames);
        const double plain = plainRun(folders[1], games, plainGames);
        std::printf("window: %d games, %.2f ms processor time a game\n", windowGames, window / windowGames);
        std::printf("runner: %d games, %.2f ms processor time a game\n", plainGames, plain / plainGames);
        std::printf("the window's own: %.2f ms a game\n", window / windowGames - plain / plainGames);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playto_window_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
