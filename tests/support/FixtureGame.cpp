// A fixture game on the game screen.
#include "support/FixtureGame.h"

#include "support/ChartRecipes.h"
#include "support/SeasonBuilder.h"

#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "game/windows/frmGame.h"
#include "program/Program.h"

#include <stdexcept>

// Prepares a program with a season of two ready teams and opens the game screen on it. Both
// constructors go through setUp, which creates the program, opens its databases, adds the teams
// with their charts and fills the game and pregame state. open then makes the lineups, creates the
// screen and starts it, and the destructor deletes the screens still open.
FixtureGame::FixtureGame()
{
    setUp(FakeServices::make(folder_.fakes));
}

FixtureGame::FixtureGame(Services services)
{
    setUp(std::move(services));
}

void FixtureGame::setUp(Services services)
{
    program_ = std::make_unique<Program>(std::move(services));
    program_->app.DataPath = folder_.path();
    program_->CommonDb = Database::open(folder_.commonDbPath());
    program_->season.SeasonDb = Database::open(folder_.addSeason(QStringLiteral("Replay"), true));
    Database& season = *program_->season.SeasonDb;
    visitors = addGameReadyTeam(season, QStringLiteral("VIS"), QStringLiteral("Visiting Club"));
    home = addGameReadyTeam(season, QStringLiteral("HOM"), QStringLiteral("Home Club"), {{"ParkID", 3}});
    giveLeagueAverageCharts(season, visitors.teamId);
    giveLeagueAverageCharts(season, home.teamId);
    program_->game.Visitor.TeamIdx = visitors.teamIdx;
    program_->game.Home.TeamIdx = home.teamIdx;
    // As the pre-game windows name the teams.
    program_->game.Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    program_->game.Home.TeamName = QStringLiteral("Home Club (HOM)");
    const QDate date(1985, 5, 10);
    program_->pregame.GameDate = date;
    // 10 May 1985 is day 31 + 28 + 31 + 30 + 10 = 130.
    program_->pregame.GameDayNbr = std::int16_t(date.dayOfYear());
}

void FixtureGame::giveHomeLeagueAnEra()
{
    Database& season = *program_->season.SeasonDb;
    // The league row has to exist before the UPDATE below, which would otherwise match nothing.
    SeasonBuilder(season).addLeague(1, QStringLiteral("Fixture League"), QStringLiteral("FL"));
    const Value era = program_->CommonDb->scalar(QStringLiteral("SELECT MIN(EraId) FROM ZOLTYears"));
    season.execute(QStringLiteral("UPDATE Leagues SET EraID = ? WHERE lgIdx = 1"), {era});
}

FixtureGame::~FixtureGame()
{
    // A screen that has closed left a null pointer, and deleting null does nothing. This body runs
    // before the members are destroyed, so program_ is still alive here.
    for (const QPointer<frmGame>& screen : screens_)
        delete screen.data();
}

QPointer<frmGame> FixtureGame::open(
    const ManagerRoles& roles, GameSeams seams, GameScreenLinks links, std::uint64_t setupSeed)
{
    GameState& game = program_->game;
    game.Roles = roles;
    SeededGameRandom setupRandom(setupSeed);
    const UnattendedSetup setup = SetupUnattendedLineups(*program_, setupRandom, [] {});
    if (!setup.ready)
        throw std::runtime_error("the fixture game could not be set up");
    auto* screen = new frmGame(*program_, std::move(links));
    QPointer<frmGame> opened(screen);
    // Recorded before the start, so that the destructor also deletes a screen whose startGame
    // throws. A QPointer does not own the screen; an owning pointer would delete it a second time
    // after it closed itself.
    screens_.push_back(opened);
    (void)screen->startGame(std::move(seams)); // a refused start is what some tests look for
    return opened;
}
