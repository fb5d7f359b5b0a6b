// "Export Games" opens from the league organiser and "Email Directory" from the settings menu;
// each gives its opener back when cancelled.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

namespace export_menu_rows_tests {
namespace {

// Walks two chains of windows in one run of the program: menu to directory, then menu to organiser
// to export. At each step the opened window must be shown, and its Cancel must enable the opener
// again.
TEST(ExportMenuRows, TheExportAndTheDirectoryOpenAndGiveTheirOpenerBack)
{
    // The rig is not started yet: the season has to be in its folder first.
    MainWindowRig rig;
    {
        // The block closes this connection to the season before the program starts and opens the
        // file itself.
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        const qint32 bos = builder.addTeam("BOS", "Boston Red Sox");
        const qint32 cal = builder.addTeam("CAL", "California Angels");
        builder.addScheduledGame("04/08/1985", bos, cal, {{"Played", true}});
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Settings, 5));
    rig.window->runCommand(MenuGrid::Settings, 5);
    QWidget* directory = shownWindow(QStringLiteral("frmEmailDirectory"));
    ASSERT_TRUE(directory);
    EXPECT_FALSE(rig.window->isEnabled());
    directory->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_TRUE(rig.window->isEnabled());

    rig.window->runCommand(MenuGrid::Leagues, 1);
    QWidget* organiser = shownWindow(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    auto* exportButton = organiser->findChild<CommandButton*>(QStringLiteral("chkExport"));
    ASSERT_TRUE(exportButton->isEnabled());
    exportButton->click();
    QWidget* exporter = shownWindow(QStringLiteral("frmExportGames"));
    ASSERT_TRUE(exporter);
    // The organiser, not the menu, is the opener here, so it is the one disabled and given back.
    EXPECT_FALSE(organiser->isEnabled());
    exporter->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    // Without an event loop a posted deletion would still be waiting when the export window is
    // looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow(QStringLiteral("frmExportGames")));
    EXPECT_TRUE(organiser->isEnabled());
    organiser->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
}

} // namespace
} // namespace export_menu_rows_tests
