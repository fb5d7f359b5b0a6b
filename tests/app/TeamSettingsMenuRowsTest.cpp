// "Team Settings" opens from the main menu and from the league organiser's button; each gives
// its opener back when cancelled, the organiser with its lists rebuilt after a save. Its Ballpark
// Editor hides the organiser while it is open.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace team_settings_menu_rows_tests {
namespace {

// Works for any window with a CommandButton child named chkCancel; there is no null check, so the
// child must exist. The window may be destroyed by the time this returns, so callers do not use
// the pointer again.
void cancel(QWidget* window)
{
    window->findChild<CommandButton*>(QStringLiteral("chkCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TeamSettingsMenuRows, TheMainMenuAndTheOrganiserOpenTheTeamSettings)
{
    MainWindowRig rig;
    // Declared outside the block so that the team's index outlives the season handle, which is
    // released before the program starts.
    qint32 cal = 0;
    {
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "American League", "AL");
        // Division id 2 puts the team in the organiser's second list, read at the end as
        // lstDiv[1].
        builder.addDivision(2, "West", 1);
        cal = builder.addTeam("CAL", "California Angels", {{"divIdx", 2}, {"lgIdx", 1}});
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Leagues, 3));
    rig.window->runCommand(MenuGrid::Leagues, 3);
    QWidget* settings = shownWindow(QStringLiteral("frmTeamInfo"));
    ASSERT_TRUE(settings);
    EXPECT_FALSE(rig.window->isEnabled());
    cancel(settings);
    EXPECT_FALSE(shownWindow(QStringLiteral("frmTeamInfo")));
    EXPECT_TRUE(rig.window->isEnabled());

    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = qobject_cast<frmLeagues*>(shownWindow(QStringLiteral("frmLeagues")));
    ASSERT_TRUE(organiser);
    // Sets the current team directly instead of clicking it in a list.
    rig.program->roster.CurrentTeamIdx = cal;
    ASSERT_TRUE(organiser->chkTeamInfo->isEnabled());
    organiser->chkTeamInfo->click();
    settings = shownWindow(QStringLiteral("frmTeamInfo"));
    ASSERT_TRUE(settings);
    EXPECT_FALSE(organiser->isEnabled());
    // Its Ballpark Editor takes the organiser out of sight until the editor is left.
    auto* parks = settings->findChild<QComboBox*>(QStringLiteral("cmbParks"));
    ASSERT_GT(parks->count(), 0);
    parks->setCurrentIndex(0);
    // As with a user's choice, activated has to be emitted by hand; setCurrentIndex alone does not
    // send it.
    emit parks->activated(0);
    settings->findChild<CommandButton*>(QStringLiteral("chkBallparkEditor"))->click();
    QWidget* editor = shownWindow(QStringLiteral("frmSettingsPark"));
    ASSERT_TRUE(editor);
    EXPECT_FALSE(organiser->isVisible());
    // The windows are stacked: the editor disables the settings, which in turn keep the organiser
    // disabled. Leaving the editor therefore makes the organiser visible again but not yet usable.
    EXPECT_FALSE(settings->isEnabled());
    editor->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(organiser->isVisible());
    EXPECT_FALSE(organiser->isEnabled()) << "the team settings are still open";
    EXPECT_TRUE(settings->isEnabled());
    auto* name = settings->findChild<QLineEdit*>(QStringLiteral("txtName"));
    name->setText(QStringLiteral("Anaheim Angels"));
    // setText emits textChanged but not textEdited, which Qt sends only for typing, so the edit is
    // signalled explicitly.
    emit name->textEdited(name->text());
    settings->findChild<CommandButton*>(QStringLiteral("chkSave"))->click();
    // The organiser comes back through Cancel, even after a save.
    cancel(settings);
    EXPECT_TRUE(organiser->isEnabled());
    // The row shows the new name with the old id, so the list was refilled after the save.
    EXPECT_EQ(organiser->lstDiv[1]->item(0)->text(), "Anaheim Angels (CAL)");
    // Nothing up to here, the save and the cancel included, put up a message.
    EXPECT_TRUE(rig.messages().empty());
    organiser->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
}

} // namespace
} // namespace team_settings_menu_rows_tests
