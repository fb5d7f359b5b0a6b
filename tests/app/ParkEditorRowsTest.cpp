// "Ballpark Editor" and "Year Effect Editor" open from the main menu's settings rows, and the
// team settings' Ballpark Editor button opens the editor on the park the team is given.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"

#include <QComboBox>
#include <QLineEdit>

namespace park_editor_rows_tests {
namespace {

// Clicks a button found by its object name, then runs the deletions the click left pending. The
// window may be gone on return, so a caller must not use its pointer after a button that closes
// it. A missing button ends only this helper, and the test carries on with the failure recorded.
void press(QWidget* window, const char* button)
{
    auto* found = window->findChild<CommandButton*>(QLatin1String(button));
    ASSERT_TRUE(found) << button;
    found->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ParkEditorRows, TheSettingsRowsOpenBothEditorsAndTheTeamSettingsOpenItsPark)
{
    MainWindowRig rig;
    qint32 bos = 0;
    {
        // The block gives up the season's handle before start() opens the same database.
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "American League", "AL");
        builder.addDivision(2, "East", 1);
        bos = builder.addTeam("BOS", "Boston Red Sox", {{"divIdx", 2}, {"lgIdx", 1}});
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Settings, 3));
    rig.window->runCommand(MenuGrid::Settings, 3);
    QWidget* parks = shownWindow(QStringLiteral("frmSettingsPark"));
    ASSERT_TRUE(parks);
    EXPECT_FALSE(rig.window->isEnabled());
    press(parks, "cmdCancel");
    EXPECT_TRUE(rig.window->isEnabled());

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Settings, 4));
    rig.window->runCommand(MenuGrid::Settings, 4);
    QWidget* years = shownWindow(QStringLiteral("frmYearEffectEditor"));
    ASSERT_TRUE(years);
    press(years, "cmdCancel");
    EXPECT_TRUE(rig.window->isEnabled());

    // The team is given one of the shipped parks and the editor opens on it.
    rig.program->roster.CurrentTeamIdx = bos;
    rig.window->runCommand(MenuGrid::Leagues, 3);
    QWidget* team = shownWindow(QStringLiteral("frmTeamInfo"));
    ASSERT_TRUE(team);
    auto* teamParks = team->findChild<QComboBox*>(QStringLiteral("cmbParks"));
    EXPECT_GE(teamParks->count(), 7);
    // findText() matches the whole text by default, so the leading space and the year belong to
    // the search. It returns -1 when nothing matches, hence the check against 0.
    const int monster = teamParks->findText(QStringLiteral(" 1985 Monster Wall Park"));
    ASSERT_GE(monster, 0);
    teamParks->setCurrentIndex(monster);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand to imitate one.
    emit teamParks->activated(monster);
    press(team, "chkBallparkEditor");
    parks = shownWindow(QStringLiteral("frmSettingsPark"));
    ASSERT_TRUE(parks);
    // The windows are nested here: the park editor disables the team settings, which in turn keep
    // the menu disabled. Cancelling the editor gives back only the team settings.
    EXPECT_FALSE(team->isEnabled());
    EXPECT_EQ(parks->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), "Monster Wall Park");
    press(parks, "cmdCancel");
    EXPECT_TRUE(team->isEnabled());
    EXPECT_FALSE(rig.window->isEnabled()) << "the team settings are still open";
    press(team, "chkSave");
    // The park's key is looked up in the common database and compared with the one stored for
    // Boston in the season's database, so the two must agree across files.
    const qint64 parkId
        = rig.program->CommonDb->scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = 'Monster Wall Park'")
              .toInt64();
    EXPECT_EQ(
        rig.program->season.SeasonDb->scalar("SELECT ParkID FROM ZOLTTeams WHERE teamID = 'BOS'").toInt64(), parkId);
    // Saving leaves the team settings open, so a separate Cancel is needed to give the menu back.
    press(team, "chkCancel");
    EXPECT_TRUE(rig.window->isEnabled());
}

} // namespace
} // namespace park_editor_rows_tests
