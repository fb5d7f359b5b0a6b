// The league organiser back from a window it opened that wrote nothing of its clubs: a move
// between its divisions not saved yet is still shown, and its save still writes it.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "settings/schedule/windows/frmScheduler.h"
#include "support/SeasonBuilder.h"

#include <QTest>

namespace organiser_returns_tests {
namespace {

struct OrganiserReturns : ::testing::Test, MainWindowRig {
    qint32 cal = 0;
    frmLeagues* organiser = nullptr;

    OrganiserReturns()
    {
        {
            // The inner block drops this handle and the builder over it before a test calls
            // start(), so the season is complete on disk when the program opens it.
            auto season = Database::open(folder.addSeason("1985", true));
            SeasonBuilder builder(*season);
            builder.addLeague(1, "American League", "AL");
            builder.addDivision(1, "East", 1);
            builder.addDivision(2, "West", 1);
            builder.addTeam("BOS", "Boston Red Sox", {{"divIdx", 1}, {"lgIdx", 1}});
            cal = builder.addTeam("CAL", "California Angels", {{"divIdx", 2}, {"lgIdx", 1}});
        }
        registerMainMenuWindows(*window);
    }
    // This body runs before the rig's members are destroyed, so the windows close while the main
    // window and the Program still exist.
    ~OrganiserReturns() override { closeOtherWindows(); }

    // The organiser opened from the menu with the Angels moved from the West to the East.
    bool openWithTheAngelsMovedEast()
    {
        // Failures come back as false because gtest's ASSERT macros need a void function. Callers
        // must assert the result, as `organiser` may still be null.
        if (!start())
            return false;
        window->runCommand(MenuGrid::Leagues, 1);
        organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
        if (!organiser)
            return false;
        QWidget* west = organiser->lstDiv[1]->viewport();
        QWidget* east = organiser->lstDiv[0]->viewport();
        // The West holds only the Angels, so its item 0 is the club to drag.
        QTest::mousePress(
            west, Qt::LeftButton, {}, organiser->lstDiv[1]->visualItemRect(organiser->lstDiv[1]->item(0)).center());
        // The release goes to the list that took the press, as Qt delivers it during a drag with
        // the button held. The middle of the East is therefore turned into the West's coordinates
        // through the screen, and lies outside the West's own area.
        QTest::mouseRelease(west, Qt::LeftButton, {}, west->mapFromGlobal(east->mapToGlobal(east->rect().center())));
        // The East had Boston alone, so a count of 2 shows that the move arrived.
        return organiser->alignmentChanged() && organiser->lstDiv[0]->count() == 2;
    }
    void expectTheMoveStillShownAndSaved()
    {
        EXPECT_TRUE(organiser->isEnabled());
        EXPECT_EQ(organiser->lstDiv[0]->count(), 2);
        EXPECT_EQ(organiser->lstDiv[1]->count(), 0);
        ASSERT_TRUE(organiser->chkSave->isEnabled());
        organiser->chkSave->click();
        // The result is read through a newly opened handle, so it shows what the save wrote to the
        // database and not what the organiser holds in memory.
        auto season = Database::open(folder.seasonDbPath("1985"));
        EXPECT_EQ(season->scalar("SELECT divIdx FROM ZOLTTeams WHERE teamID = 'CAL'").toLong(), 1);
    }
};

TEST_F(OrganiserReturns, TeamSettingsLeftWithoutASave)
{
    ASSERT_TRUE(openWithTheAngelsMovedEast());
    // The team is set directly in the shared roster state, with no selection made in the
    // organiser's lists that could disturb the move.
    program->roster.CurrentTeamIdx = cal;
    organiser->chkTeamInfo->click();
    QWidget* settings = shownTopLevel<QWidget>(QStringLiteral("frmTeamInfo"));
    ASSERT_TRUE(settings);
    settings->findChild<CommandButton*>(QStringLiteral("chkCancel"))->click();
    // Deletions asked for with deleteLater() wait for an event loop, which the test does not run,
    // so they are carried out here before the organiser is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectTheMoveStillShownAndSaved();
}

TEST_F(OrganiserReturns, TheScheduleEditorCancelled)
{
    ASSERT_TRUE(openWithTheAngelsMovedEast());
    organiser->chkSched->click();
    auto* editor = shownTopLevel<frmScheduler>(QStringLiteral("frmScheduler"));
    ASSERT_TRUE(editor);
    editor->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectTheMoveStillShownAndSaved();
}

} // namespace
} // namespace organiser_returns_tests
