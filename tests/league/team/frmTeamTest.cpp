// The team screen: its load from the main menu and the organiser, the team list, the views'
// tabs, toggles and filter, the roster grids' clicks, and leaving with changed lineups.
#include "league/organiser/OrganiserWindowRig.h"

#include "game/rostergrids/RosterProfile.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace {

// Adds to the rig's season the players who tell the roster views apart: an inactive batter, one no
// longer with the team, and a batter and a pitcher in Boston. openTeam builds the screen, and
// shownGrid and keyedNames read whichever grid is visible, so the same checks serve the chart,
// probability and stats views.
class TeamScreenTest : public OrganiserWindowTest {
protected:
    TeamScreenTest()
    {
        season.addBatter("CAL", "Bobby Grich", {{"lgIdx", 1}, {"Pos1", "2B"}, {"Inactive", -1}});
        season.addBatter("CAL", "Gone Away", {{"lgIdx", 1}, {"NoLongerWithTeam", -1}});
        season.addBatter("BOS", "Wade Boggs", {{"lgIdx", 1}, {"Pos1", "3B"}});
        season.addPitcher("BOS", "Roger Clemens", {{"lgIdx", 1}});
        season.update("ZOLTBatters", "playerName", "Rod Carew", {{"Pos1", "1B"}});
    }

    frmTeam& openTeam(qint32 teamIdx, bool fromMainMenu = true, TeamScreenLinks links = {})
    {
        if (!program->season.SeasonDbOpen)
            CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = fromMainMenu;
        program->roster.CurrentTeamIdx = teamIdx;
        team = new frmTeam(*program, std::move(links));
        team->show();
        return *team;
    }
    const GridModel& shownGrid()
    {
        for (GridView* grid : {team->grdPlayers, team->grdProb, team->grdResults})
            if (grid->isVisible())
                return grid->grid();
        // ADD_FAILURE marks the test as failed but doesn't leave the function, so a grid is still
        // returned to give the caller a valid reference.
        ADD_FAILURE() << "no roster grid shown";
        return team->grdPlayers->grid();
    }
    // The names of the players the shown grid lets a click choose.
    QStringList keyedNames()
    {
        const GridModel& grid = shownGrid();
        QStringList names;
        // Row 0 is the header. A player's id stands in column 0 of his first row and is blank on
        // his further rows, so Carew's three rows give one name. Pitchers listed in a batter view
        // have no id there and are left out.
        for (int row = 1; row < grid.rows(); ++row)
            if (!grid.text(row, 0).isEmpty())
                names << grid.text(row, 2);
        return names;
    }
    QStringList teamEntries()
    {
        QStringList entries;
        for (int i = 0; i < team->cmbTeams->count(); ++i)
            entries << team->cmbTeams->itemText(i);
        return entries;
    }
    void chooseTeam(int index)
    {
        // setCurrentIndex doesn't emit activated, the signal of a user's choice, so it is sent by
        // hand.
        team->cmbTeams->setCurrentIndex(index);
        emit team->cmbTeams->activated(index);
    }

    // Becomes null when the screen is deleted, which is how the tests see that Cancel really
    // destroyed it.
    QPointer<frmTeam> team;
};

} // namespace

TEST_F(TeamScreenTest, OpensOnTheCurrentTeamWithItsPreferredBatterView)
{
    // The setting picks the first view: a blank gives the batter chart, "R" the batter stats and
    // "P" the batter probabilities, as the tests here show.
    program->settings.DefaultChartType = QStringLiteral(" ");
    openTeam(cal);

    EXPECT_EQ(team->windowTitle(), "Tarquel PC Baseball - Team Management:  California Angels  (Season: Test 1985)");
    EXPECT_EQ(teamEntries(), QStringList({"Atlanta Braves (ATL)", "Boston Red Sox (BOS)", "California Angels (CAL)"}));
    EXPECT_EQ(team->cmbTeams->currentIndex(), 2);
    EXPECT_EQ(program->roster.CurrentTeamID, "CAL");
    EXPECT_EQ(team->tabRoster->currentIndex(), 0);
    EXPECT_EQ(team->tabRoster->tabText(2), "Batter Stats");
    EXPECT_EQ(team->shownView(), RosterViewKind::BatterChart);
    EXPECT_TRUE(team->grdPlayers->isVisible());
    // The inactive Grich is listed with a mark but not counted as active below, while the player
    // no longer with the team is missing altogether.
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew", "Bobby Grich *I*"}));
    EXPECT_EQ(team->lblActive->text(), "Active Batters: 1");
    EXPECT_EQ(team->lblShowInact->text(), "Hide Inactive Players");
    EXPECT_FALSE(team->chkSave->isEnabled());
    EXPECT_FALSE(team->cmbShowByPos->isVisible()) << "the filter has no entries yet";
    EXPECT_TRUE(closeMenuRemoved(team));

    team->cmdCancel->click();
    // Deletion is deferred, and a test without a running event loop has to deliver that event
    // itself before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu.returns, 1);
    EXPECT_TRUE(team.isNull());
}

TEST_F(TeamScreenTest, ATeamNotInTheListGivesTheFirstAndNoTeamsAreTold)
{
    program->settings.DefaultChartType = QStringLiteral("R");
    openTeam(999);
    EXPECT_EQ(team->cmbTeams->currentIndex(), 0);
    EXPECT_EQ(program->roster.CurrentTeamIdx, atl);
    EXPECT_EQ(team->shownView(), RosterViewKind::BatterStats);
    EXPECT_EQ(team->tabRoster->currentIndex(), 2);
    EXPECT_TRUE(messages().empty());
    // The first screen is destroyed at once, so that the second starts without it.
    delete team.data();

    db->execute("DELETE FROM ZOLTTeams");
    openTeam(cal);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "There are no teams for this Active Season - click Cancel to Return to Main Menu");
    EXPECT_EQ(messages()[0].title, "Tarquel PC Baseball Team Management");
    EXPECT_EQ(team->cmbTeams->count(), 0);
    EXPECT_EQ(team->cmbTeams->currentIndex(), -1);
    team->cmdCancel->click();
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(TeamScreenTest, TabsTogglesAndTheFilterRebuildTheirViews)
{
    program->settings.DefaultChartType = QStringLiteral("P");
    openTeam(cal);
    EXPECT_EQ(team->shownView(), RosterViewKind::BatterProb);

    // Hiding inactive players rebuilds the view shown.
    team->chkShowInact->click();
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));
    EXPECT_EQ(team->lblActive->text(), "Active Batters: 1");

    // The pitchers' batting follows the batters in a batter view only.
    team->tabRoster->setCurrentIndex(3);
    EXPECT_EQ(team->shownView(), RosterViewKind::PitcherChart);
    EXPECT_EQ(team->lblActive->text(), "Active Pitchers: 1");
    EXPECT_FALSE(team->chkShowPitcherBat->isVisible());
    team->tabRoster->setCurrentIndex(0);
    team->chkShowPitcherBat->click();
    // Row 0 is the header and rows 1 to 3 are Carew's, so the first pitcher starts in row 4.
    EXPECT_EQ(shownGrid().text(4, 2), "Mike Witt") << "after Carew's three rows and the header";
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"})) << "a pitcher is not chosen in a batter view";

    // The position filter: on a batter tab it rebuilds at once; on a pitcher tab it waits.
    team->BuildShowByPosComboBox();
    EXPECT_TRUE(team->cmbShowByPos->isVisible());
    // This second click shows inactive players again; without it the filter for 2B would leave the
    // list empty, since Grich is inactive.
    team->chkShowInact->click();
    // Unlike the team list, the filter reacts to the change of index itself, so no signal is sent
    // by hand.
    team->cmbShowByPos->setCurrentIndex(team->cmbShowByPos->findText("2B"));
    EXPECT_EQ(keyedNames(), QStringList({"Bobby Grich *I*"}));
    EXPECT_EQ(team->lblActive->text(), "Active Batters: 1") << "the filter does not lower the count";
    team->tabRoster->setCurrentIndex(4);
    team->cmbShowByPos->setCurrentIndex(team->cmbShowByPos->findText("1B"));
    EXPECT_EQ(team->shownView(), RosterViewKind::PitcherProb);
    EXPECT_FALSE(team->cmbShowByPos->isVisible());
    // Back on a batter tab, the filter chosen on the pitcher tab takes effect: 1B leaves Carew
    // alone.
    team->tabRoster->setCurrentIndex(1);
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));

    // A tab of the view shown builds nothing: the chosen player stays chosen.
    program->roster.CurrentPlayerID = 77;
    // The tab is already at 1, so setting it again would emit nothing; the signal is sent
    // directly. The id 77 is a marker that a rebuild would clear.
    emit team->tabRoster->currentChanged(1);
    EXPECT_EQ(program->roster.CurrentPlayerID, 77);
}

TEST_F(TeamScreenTest, ClicksChooseAPlayerOnHisFirstRowAndPressesOnANameStartADrag)
{
    program->settings.DefaultChartType = QStringLiteral(" ");
    openTeam(cal);
    const GridModel& grid = shownGrid();
    ASSERT_EQ(grid.text(1, 2), "Rod Carew");
    const qint32 carew = grid.text(1, 0).toInt();
    ASSERT_GT(carew, 0);
    GridView* view = team->grdPlayers;
    // visualRect answers in viewport coordinates, which is why the clicks go to the viewport. The
    // lambda holds view by reference and so follows it to the new screen's grid further down.
    const auto cellPoint = [&](int row, int col) { return view->visualRect(view->model()->index(row, col)).center(); };

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellPoint(1, 2));
    EXPECT_EQ(program->roster.CurrentPlayerID, carew);
    EXPECT_EQ(program->roster.CurrentPlayerName, "Rod Carew");
    ASSERT_TRUE(team->draggedPlayer());
    EXPECT_EQ(team->draggedPlayer()->playerID, carew);

    // His second row chooses nobody; a press outside the name column starts no drag.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellPoint(2, 5));
    EXPECT_EQ(program->roster.CurrentPlayerID, 0);
    EXPECT_FALSE(team->draggedPlayer());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellPoint(2, 5));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please select Player Name");
    EXPECT_EQ(messages()[0].title, "Team Management");

    // A double click on a player opens his settings over the disabled screen.
    delete team.data();
    int openedFor = 0;
    openTeam(cal, true, {.playerInfo = [&](Program& p, frmTeam&) -> QWidget* {
        openedFor = p.roster.CurrentPlayerID;
        auto* settings = new QWidget;
        settings->setAttribute(Qt::WA_DeleteOnClose);
        return settings;
    }});
    view = team->grdPlayers;
    // Column 5 is outside the name column: a double click works along the player's first row,
    // whereas a drag needs the name.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellPoint(1, 5));
    EXPECT_EQ(openedFor, carew);
    EXPECT_TRUE(team->CurrentPlayerIsBatter);
    EXPECT_FALSE(team->isEnabled());
}

TEST_F(TeamScreenTest, ChangedLineupsAreSavedOrKeptBeforeTheScreenLeavesTheirTeam)
{
    int saves = 0;
    bool saveWorks = true;
    // Stands in for the save: it counts the calls, failed ones included, and returns what
    // saveWorks holds at that moment, since both variables are captured by reference.
    openTeam(cal, true, {.saveLineups = [&](frmTeam&) {
        ++saves;
        return saveWorks;
    }});
    team->setLineupsChanged(true);
    EXPECT_TRUE(team->chkSave->isEnabled());

    // Cancel in the question keeps team and changes; the list shows the team kept.
    folder.fakes.messages->answers = {MsgAnswer::Cancel};
    chooseTeam(1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Team Lineups and Depth");
    EXPECT_EQ(messages()[0].text,
        "Team lineup or depth data has changed. Do you want to save your changes?\n"
        "Click Yes to save changes. Click Cancel to remain on this screen.\n"
        "Click No to leave this screen and discard changes.");
    EXPECT_EQ(program->roster.CurrentTeamID, "CAL");
    EXPECT_EQ(team->cmbTeams->currentIndex(), 2);
    EXPECT_TRUE(team->lineupsChanged());

    // A save that fails keeps them too; one that works goes on to the team chosen.
    saveWorks = false;
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    chooseTeam(1);
    EXPECT_EQ(program->roster.CurrentTeamID, "CAL");
    saveWorks = true;
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    chooseTeam(1);
    // Two calls, the failed one and the one that worked; the cancelled switch made none. The count
    // is still 2 after the screen is left with No.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(program->roster.CurrentTeamID, "BOS");
    EXPECT_EQ(keyedNames(), QStringList({"Wade Boggs"}));
    EXPECT_EQ(team->windowTitle(), "Tarquel PC Baseball - Team Management:  Boston Red Sox  (Season: Test 1985)");
    EXPECT_FALSE(team->lineupsChanged());
    EXPECT_FALSE(team->chkSave->isEnabled());

    // Leaving: No discards.
    team->setLineupsChanged(true);
    folder.fakes.messages->answers = {MsgAnswer::No};
    team->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(team.isNull());
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(TeamScreenTest, TheOrganiserOpensItOnTheTeamChosenAndIsShownAgainAfterCancel)
{
    OrganiserLinks links;
    links.windows[QStringLiteral("frmTeam")] = [](Program& program, LeagueOrganiser& organiser) {
        return new frmTeam(program, {.returnToOpener = [&organiser] { organiser.returnToOrganiser(); }});
    };
    open(std::move(links));
    ASSERT_TRUE(window->chkTeam->isEnabled());
    // The double click on the division's entry takes the place of the Team button, and the screen
    // must open on the team clicked.
    QTest::mouseDClick(list(2)->viewport(), Qt::LeftButton, {}, itemPoint(2, 0));

    auto* screen = qobject_cast<frmTeam*>(shownWindow("frmTeam"));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(program->flags.OpenedFromMainMenu);
    EXPECT_EQ(screen->team().teamID, "CAL");
    // The organiser is hidden while the team screen is open, and Cancel brings it back through
    // returnToOpener without a return to the main menu.
    EXPECT_FALSE(window->isVisible());
    screen->cmdCancel->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(menu.returns, 0);
}

TEST_F(TeamScreenTest, HalfTheScreenBesideTheMenuScrollsToEveryButtonAndCancelCloses)
{
    openTeam(cal);
    QCoreApplication::processEvents();
    // The pointer may be null when the screen has no scrolling page; the checks below then measure
    // the window itself.
    auto* page = team->findChild<ScrollingPage*>();
    // Maximised on a 1024 x 768 desktop with a title bar and a panel, nothing scrolls.
    team->resize(1024, 723);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page && page->scrolls());

    // A tiling window manager ignores the maximised state and puts the screen beside the main menu.
    team->resize(512, 738);
    QCoreApplication::processEvents();
    const auto bringIntoView = [&](QWidget* control) {
        if (page)
            page->ensureWidgetVisible(control, 0, 0);
        // The position is worked out after the scrolling, because scrolling moves the control
        // within the window.
        return control->mapTo(team.data(), control->rect().center());
    };
    const QRect view = page ? page->viewport()->geometry() : team->rect();
    for (QWidget* control : team->findChildren<QPushButton*>()) {
        if (!control->isVisible())
            continue;
        const QPoint middle = bringIntoView(control);
        // The button's full rectangle has to be in view, not just its middle. childAt below then
        // names the topmost widget at that point, so a button covered by another one fails as
        // well.
        EXPECT_TRUE(view.contains(QRect(control->mapTo(team.data(), QPoint()), control->size())))
            << qPrintable(control->objectName());
        EXPECT_EQ(team->childAt(middle), control) << qPrintable(control->objectName());
    }

    const QPoint middle = bringIntoView(team->cmdCancel);
    // The click goes to whatever lies at that point and not straight to Cancel, so the screen
    // closes only if a real mouse could reach the button there.
    QWidget* under = team->childAt(middle);
    ASSERT_TRUE(under);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(team.data(), middle));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(team.isNull());
}
