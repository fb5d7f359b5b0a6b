// The add-team window opened from the main menu's organiser and from another window.
#include "OrganiserWindowRig.h"

#include "app/MainWindowRig.h"
#include "app/frmMain.h"
#include "league/organiser/windows/frmAddTeam.h"

#include <QSignalSpy>

namespace {

using AddTeamWindow = OrganiserWindowTest;

// The flag and the opener's name are set by hand here, in place of an organiser. Compare the
// organiser's own tests, where a successful add closes the window.
TEST_F(AddTeamWindow, OpenedFromElsewhereItStaysOpenForTheNextTeam)
{
    CheckActiveSeason(*program);
    program->flags.OpenedFromLeagues = false;
    auto* addTeam = new frmAddTeam(*program, *program->season.SeasonDb, "Other");
    QSignalSpy added(addTeam, &frmAddTeam::teamAdded);
    QSignalSpy closed(addTeam, &frmAddTeam::closed);
    addTeam->show();
    EXPECT_EQ(addTeam->txtTeamID->maxLength(), 3);
    EXPECT_EQ(addTeam->txtTeamShortName->maxLength(), 20);
    EXPECT_EQ(addTeam->txtTeamFullName->maxLength(), 25);

    QTest::keyClicks(addTeam->txtTeamFullName, "Toronto Blue Jays");
    QTest::keyClicks(addTeam->txtTeamShortName, "Blue Jays");
    QTest::keyClicks(addTeam->txtTeamID, "TOR");
    addTeam->chkAddTeam->click();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(program->roster.CurrentTeamID, "TOR");
    EXPECT_TRUE(addTeam->isVisible());
    EXPECT_EQ(addTeam->txtTeamID->text(), "TOR");

    // The entries were left in place, so the same click now offers a code that exists. The count
    // of added staying at 1 shows that a refused entry sends no signal.
    addTeam->chkAddTeam->click();
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(messages().back().text, "Team ID already used - please specify another.");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(messages().back().icon, MsgIcon::Exclamation);

    // The window has to be on screen and active before the key is sent, as Escape goes to it like
    // a key pressed by a person.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(addTeam));
    addTeam->activateWindow();
    QTest::keyClick(addTeam, Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(shownWindow("frmAddTeam"), nullptr);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'TOR'").toLong(), 1);
}

TEST(LeagueOrganiserFromTheMainMenu, APersonRealignsTheLeaguesAndAddsATeam)
{
    MainWindowRig rig;
    {
        // The inner block closes this connection and its builder before the program starts and
        // opens the season itself.
        auto db = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        season.addDivision(1, "East", 1);
        season.addDivision(2, "West", 1);
        season.addTeam("BOS", "Boston Red Sox", {{"divIdx", 1}});
    }
    ASSERT_TRUE(rig.start());
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = qobject_cast<frmLeagues*>(shownWindow("frmLeagues"));
    ASSERT_TRUE(organiser);
    // The main window is blocked while the organiser is open, and is given back after Cancel
    // below.
    EXPECT_FALSE(rig.window->isEnabled());

    QWidget* east = organiser->lstDiv[0]->viewport();
    QWidget* west = organiser->lstDiv[1]->viewport();
    QTest::mousePress(
        east, Qt::LeftButton, {}, organiser->lstDiv[0]->visualItemRect(organiser->lstDiv[0]->item(0)).center());
    // The release goes to the list that was pressed, at a point lying over the other list, as in
    // the rig's drag.
    QTest::mouseRelease(east, Qt::LeftButton, {}, east->mapFromGlobal(west->mapToGlobal(west->rect().center())));
    // Saved before the team is created, since adding a team reads the lists from the database
    // again and would drop the move.
    organiser->chkSave->click();

    organiser->chkCreateTeam->click();
    auto* addTeam = qobject_cast<frmAddTeam*>(shownWindow("frmAddTeam"));
    ASSERT_TRUE(addTeam);
    QTest::keyClicks(addTeam->txtTeamFullName, "Toronto Blue Jays");
    QTest::keyClicks(addTeam->txtTeamShortName, "Blue Jays");
    QTest::keyClicks(addTeam->txtTeamID, "TOR");
    addTeam->chkAddTeam->click();
    // Boston has left the first list, so the new team stands there alone. It is the first division
    // that a new team joins, whatever was moved before.
    EXPECT_EQ(organiser->lstDiv[0]->count(), 1);
    EXPECT_EQ(organiser->lstDiv[0]->item(0)->text(), "Toronto Blue Jays (TOR)");
    EXPECT_EQ(organiser->lstDiv[1]->item(0)->text(), "Boston Red Sox (BOS)");

    // The move was saved and the new team is already in the database, so leaving raises no
    // question.
    organiser->cmdCancel->click();
    EXPECT_TRUE(rig.window->isEnabled());
    EXPECT_TRUE(rig.messages().empty());
    // Read through a connection of its own, so the values are those that reached the season file.
    auto db = Database::open(rig.folder.seasonDbPath("1985"));
    EXPECT_EQ(db->scalar("SELECT divIdx FROM ZOLTTeams WHERE teamID = 'BOS'").toLong(), 2);
    EXPECT_EQ(db->scalar("SELECT divIdx FROM ZOLTTeams WHERE teamID = 'TOR'").toLong(), 1);
}

} // namespace
