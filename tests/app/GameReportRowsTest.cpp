// "Game Results", "Injury Report" and "Notable Games and Game Logs" open from the main menu's
// reports and give it back on Cancel.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

namespace game_report_rows_tests {
namespace {

// Writes a season with one played game to disk, starts the main window over it, then runs three
// report rows of the menu one after another. For each row the report's window must appear while
// the menu is hidden, and a click on its Cancel button must remove it and show the menu again,
// which leaves the rig ready for the next row.
TEST(GameReportRows, EachOpensFromTheMenuAndCancelGivesItBack)
{
    MainWindowRig rig;
    {
        // The inner block ends this connection before the rig starts the program over the same
        // season.
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        const qint32 bos = builder.addTeam("BOS", "Boston Red Sox");
        const qint32 cal = builder.addTeam("CAL", "California Angels");
        builder.addScheduledGame("04/08/1985", bos, cal, {{"Played", true}, {"VisitorScore", 2}, {"Innings", 9}});
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    const struct {
        int row;
        const char* window;
    } rows[] = {{6, "frmGameResults"}, {7, "frmInjuryReport"}, {8, "frmGameLogs"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Reports, row.row)) << row.window;
        rig.window->runCommand(MenuGrid::Reports, row.row);
        QWidget* report = shownWindow(QString::fromLatin1(row.window));
        ASSERT_TRUE(report) << row.window;
        EXPECT_FALSE(rig.window->isVisible());
        report->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
        // A window handed to deleteLater stays alive until its DeferredDelete event is delivered.
        // No event loop runs between the click and the checks, so the event is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow(QString::fromLatin1(row.window)));
        EXPECT_TRUE(rig.window->isVisible());
    }
}

} // namespace
} // namespace game_report_rows_tests
