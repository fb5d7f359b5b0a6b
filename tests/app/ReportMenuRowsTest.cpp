// "Standings", "Team Versus Team" and "Export Reports/Build Website" open from the main menu's Reports grid; each gives
// the menu back when cancelled.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

namespace report_menu_rows_tests {
namespace {

TEST(ReportMenuRows, TheStandingsTeamVersusTeamAndTheExportOpenAndGiveTheMenuBack)
{
    MainWindowRig rig;
    {
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "American League", "AL");
        builder.addTeam("BOS", "Boston Red Sox", {{"lgIdx", 1}});
        builder.addTeam("CAL", "California Angels", {{"lgIdx", 1}});
        // The team-versus-team data is rebuilt after both clubs are added and while this handle is
        // open, so it is in place before the program starts on the season.
        RebuildTeamVsTeam(*season);
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    // The first entry spells out std::pair to settle the element type, a row number with a window
    // name, and the braced entries after it convert to that type. The numbers are rows of the
    // Reports grid and need not be consecutive.
    for (const auto& [row, name] : {std::pair{0, "frmStandings"}, {1, "frmTeamVsTeam"}, {9, "frmExportReports"}}) {
        ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Reports, row)) << name;
        rig.window->runCommand(MenuGrid::Reports, row);
        QWidget* report = shownWindow(QString::fromLatin1(name));
        ASSERT_TRUE(report) << name;
        // The menu is only disabled while a report is open, so each pass must find it enabled
        // again or the next row would start from a blocked menu.
        EXPECT_FALSE(rig.window->isEnabled()) << name;
        report->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(rig.window->isEnabled()) << name;
    }
}

} // namespace
} // namespace report_menu_rows_tests
