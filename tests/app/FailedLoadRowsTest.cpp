// A window the main menu opens over a season whose tables cannot be read tells why and goes back:
// nothing of it is left on the screen to act on, and the menu is given back.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"

#include <QApplication>

namespace failed_load_rows_tests {
namespace {

// The windows on the screen besides the menu, by name.
std::string shownWindows(const QWidget& menu)
{
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &menu && widget->isVisible())
            shown << widget->objectName();
    return shown.join(QLatin1Char(' ')).toStdString();
}

// Whatever a case left open goes before its program does.
void deleteWindowsBesides(const QWidget& menu)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &menu && !widget->parentWidget())
            widget->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void letEventsRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A season of four teams with one game to play; `tourney` makes it a tournament of the first
// two with its first game played.
void buildSeason(MainWindowRig& rig, bool tourney)
{
    auto season = Database::open(rig.folder.addSeason("1985", true));
    SeasonBuilder builder(*season);
    builder.fillSeason(4, 3, 2);
    RebuildTeamVsTeam(*season);
    const auto team = [&](const char* id) {
        return season->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QString::fromLatin1(id)}).toLong();
    };
    builder.addScheduledGame(QStringLiteral("05/01/1985"), team("T01"), team("T02"));
    if (!tourney)
        return;
    builder.makePlayedOneGameTournament(QStringLiteral("T01"), QStringLiteral("T02"));
}

TEST(FailedLoadRows, AWindowWhoseSeasonTablesCannotBeReadTellsWhyAndGivesTheMenuBack)
{
    const struct {
        MenuGrid grid;
        int row;
        bool tourney;
        const char* damage;
        const char* window;
    } cases[] = {
        {MenuGrid::GamePlay, 0, false, "ALTER TABLE Schedule DROP COLUMN GameDate", "frmPreSchedGame"},
        {MenuGrid::GamePlay, 0, false, "ALTER TABLE ZOLTTeams RENAME TO OldTeams", "frmPreSchedGame"},
        {MenuGrid::GamePlay, 0, true, "ALTER TABLE TourneySchedule DROP COLUMN SeriesNbr", "frmPreSchedGame"},
        {MenuGrid::GamePlay, 1, false, "ALTER TABLE ZOLTTeams RENAME TO OldTeams", "frmPreExGame"},
        {MenuGrid::Reports, 10, true, "ALTER TABLE TourneyTeams RENAME TO OldTourneyTeams", "frmTourneySetup"},
        {MenuGrid::Reports, 10, true, "ALTER TABLE TourneySchedule RENAME TO OldSchedule", "frmTourneySetup"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.window) + ": " + test.damage);
        MainWindowRig rig;
        buildSeason(rig, test.tourney);
        registerMainMenuWindows(*rig.window);
        ASSERT_TRUE(rig.start());
        ASSERT_TRUE(rig.window->rowAvailable(test.grid, test.row));
        seasonDatabase(*rig.program).execute(QString::fromLatin1(test.damage));
        const std::size_t before = rig.messages().size();

        rig.window->runCommand(test.grid, test.row);
        letEventsRun();

        ASSERT_EQ(rig.messages().size(), before + 1) << "one box tells the failure";
        EXPECT_TRUE(rig.messages().back().text.startsWith(QStringLiteral("Run Time Error Occurred")));
        EXPECT_TRUE(rig.messages().back().text.contains(QLatin1String(test.window) + QStringLiteral(",Form_Load,")))
            << rig.messages().back().text.toStdString();
        EXPECT_EQ(shownWindows(*rig.window), "");
        EXPECT_TRUE(rig.window->isVisible()) << "the menu is back";
        EXPECT_TRUE(rig.window->isEnabled());
        deleteWindowsBesides(*rig.window);
    }
}

// The schedule editor opened from the league organiser over a schedule it cannot read goes back
// to the organiser before it offers anything: it would list no games and offer a tournament set-up
// over a season whose games are all still there.
TEST(FailedLoadRows, TheScheduleEditorWhoseScheduleCannotBeReadGivesTheOrganiserBack)
{
    MainWindowRig rig;
    buildSeason(rig, false);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    Database& season = seasonDatabase(*rig.program);
    season.execute("ALTER TABLE Schedule DROP COLUMN GameDate");
    const std::size_t before = rig.messages().size();

    organiser->chkSched->click();
    letEventsRun();

    ASSERT_EQ(rig.messages().size(), before + 1) << "one box tells the failure";
    EXPECT_TRUE(rig.messages().back().text.contains(QStringLiteral("frmScheduler,Form_Load,")))
        << rig.messages().back().text.toStdString();
    EXPECT_EQ(shownWindows(*rig.window), "frmLeagues");
    EXPECT_TRUE(organiser->isEnabled());
    EXPECT_EQ(season.scalar("SELECT COUNT(*) FROM Schedule").toLong(), 1);
    EXPECT_EQ(rig.program->rules.TourneyMode, 0);
    deleteWindowsBesides(*rig.window);
}

// The tournament window's Cancel rebuilds the menu's tournament rows; when the tournament's
// schedule can no longer be read that is told, and the menu is given back all the same.
TEST(FailedLoadRows, TheTournamentWindowsCancelGivesTheMenuBackWhenItsRowsCannotBeRebuilt)
{
    MainWindowRig rig;
    buildSeason(rig, true);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    rig.window->runCommand(MenuGrid::Reports, 10);
    QWidget* tourney = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmTourneySetup") && widget->isVisible())
            tourney = widget;
    ASSERT_TRUE(tourney);
    seasonDatabase(*rig.program).execute("ALTER TABLE TourneySchedule RENAME TO OldSchedule");
    const std::size_t before = rig.messages().size();

    tourney->findChild<CommandButton*>(QStringLiteral("chkCancel"))->click();
    letEventsRun();

    ASSERT_EQ(rig.messages().size(), before + 1);
    EXPECT_TRUE(rig.messages().back().text.contains(QStringLiteral("frmTourneySetup,")));
    EXPECT_EQ(shownWindows(*rig.window), "");
    EXPECT_TRUE(rig.window->isVisible()) << "the menu is back";
    EXPECT_TRUE(rig.window->isEnabled());
    deleteWindowsBesides(*rig.window);
}

} // namespace
} // namespace failed_load_rows_tests
