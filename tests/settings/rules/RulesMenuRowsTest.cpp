// The main menu's "League Rules and Settings" and the organiser's "Choose Year Effects" open
// their windows and get control back; tables the rules window cannot show keep it closed.
#include "app/MainMenuWindows.h"
#include "app/MainWindowRig.h"
#include "data/DataErrors.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

#include <QTest>

namespace {

// Runs menu commands on a whole main window and follows who holds control: an opened window keeps
// its opener disabled until it is cancelled. The helper clicks Cancel and then runs the posted
// deletions itself, because the test returns to no event loop in between and a closed window could
// otherwise still exist at the next check.
void cancel(QWidget* window)
{
    window->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(LeagueRulesMenuRows, OpenTheirWindowsAndGiveControlBack)
{
    MainWindowRig rig;
    rig.folder.addSeason("1985", true);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    Database& season = *rig.program->season.SeasonDb;
    SeasonBuilder(season).addLeague(1, "American League", "AL");

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Settings, 1));
    rig.window->runCommand(MenuGrid::Settings, 1);
    QWidget* rules = shownWindow("frmSettingsLeague");
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rig.window->isEnabled());
    cancel(rules);
    EXPECT_FALSE(shownWindow("frmSettingsLeague"));
    EXPECT_TRUE(rig.window->isEnabled()) << "the menu is back";

    // Changes the loaded rules only, not the stored row. A disabled chkEra would ignore the click
    // below.
    rig.program->rules.UseYearEffects = -1; // the organiser offers the eras while some are in use
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* leagues = qobject_cast<frmLeagues*>(shownWindow("frmLeagues"));
    ASSERT_TRUE(leagues);
    ASSERT_TRUE(leagues->chkEra->isEnabled());
    leagues->chkEra->click();
    QWidget* eras = shownWindow("frmSetYear");
    ASSERT_TRUE(eras);
    EXPECT_FALSE(leagues->isEnabled());
    cancel(eras);
    EXPECT_TRUE(leagues->isEnabled()) << "back to the organiser";
    cancel(leagues);

    // The rest table is now a row short while the rules already loaded are untouched, so the
    // command has to notice it from the tables.
    season.execute("DELETE FROM PitcherRestSettings WHERE pitcherType = 'S' AND IPOutsFrom = -1");
    rig.window->runCommand(MenuGrid::Settings, 1);
    EXPECT_FALSE(shownWindow("frmSettingsLeague"));
    ASSERT_FALSE(rig.messages().empty());
    EXPECT_EQ(rig.messages().back().text, LeagueRulesDataErrorText);
    // No window opened that could hand control back, so the menu must have stayed usable by
    // itself.
    EXPECT_TRUE(rig.window->isEnabled());
    EXPECT_TRUE(rig.window->isVisible());
}
