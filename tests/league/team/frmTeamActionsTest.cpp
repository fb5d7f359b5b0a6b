// The team screen's roster actions: the active flag, release, trade through the trade window,
// and claiming free agents in draft mode; each action's warning when no player is chosen.
#include "league/organiser/OrganiserWindowRig.h"

#include "data/roster/Lineups.h"
#include "game/seams/GameFiles.h"
#include "league/moves/windows/frmTradePlayer.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/GridView.h"
#include "support/DatabaseDump.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>

namespace {

// Presses the team screen's action buttons and checks each result in up to four places: the grid,
// the messages shown, the roster in memory and the season database. The constructor prepares the
// season, openTeam shows the screen for one team, and choose clicks a player in whichever grid is
// visible. Confirmations are answered from a queue filled before the press. Where an action must
// change nothing, the test compares a dump of the whole database taken before and after it.
class TeamActionsTest : public OrganiserWindowTest {
protected:
    TeamActionsTest()
    {
        program->settings.DefaultChartType = QStringLiteral(" ");
        // The shared LahmanPlayerID ties Rod Carew to the batting and fielding rows added below,
        // so tests can check that a move carries those along too.
        season.update(
            "ZOLTBatters", "playerName", "Rod Carew", {{"LahmanPlayerID", "carewro01"}, {"Pos1", "1B"}, {"AB", 443}});
        db->execute("INSERT INTO LahmanBatting (playerID, yearID, stint, teamID, ZOLTTeamID) "
                    "VALUES ('carewro01', 1985, 1, 'CAL', 'CAL')");
        season.addFielding("carewro01", "CAL", "1B", 116);
        // Team 999 holds the free agents: draft mode lists this player, and a released one ends up
        // there.
        season.addBatter("999", "Pool Player", {{"lgIdx", 1}, {"Pos1", "C"}});
    }

    frmTeam& openTeam(qint32 teamIdx)
    {
        // Skipped when a test has opened the season itself, as the tournament test does in order
        // to set its rule before the screen is built.
        if (!program->season.SeasonDbOpen)
            CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = true;
        // The window is given only the program, so the team must be set here before it is
        // constructed.
        program->roster.CurrentTeamIdx = teamIdx;
        team = new frmTeam(*program);
        team->show();
        return *team;
    }
    GridView* shownView()
    {
        // The roster tabs show different grids, so the visible one is looked up at each call. If
        // none is visible the failure is recorded and callers still get a grid to work on.
        for (GridView* grid : {team->grdPlayers, team->grdProb, team->grdResults})
            if (grid->isVisible())
                return grid;
        ADD_FAILURE() << "no roster grid shown";
        return team->grdPlayers;
    }
    // The names a click can choose in the grid shown.
    QStringList keyedNames()
    {
        const GridModel& grid = shownView()->grid();
        QStringList names;
        // Row 0 is the heading. A row with nothing in column 0 has no player behind it and is left
        // out, even if it shows text in column 2.
        for (int row = 1; row < grid.rows(); ++row)
            if (!grid.text(row, 0).isEmpty())
                names << grid.text(row, 2);
        return names;
    }
    // Clicks the player's name in the grid shown.
    void choose(const QString& name)
    {
        GridView* view = shownView();
        for (int row = 1; row < view->grid().rows(); ++row) {
            // The name must match as displayed, so an inactive player is found as "Rod Carew *I*".
            // The first match is clicked and the rest ignored, which matters for a pitcher listed
            // twice.
            if (view->grid().text(row, 2) == name && !view->grid().text(row, 0).isEmpty()) {
                QTest::mouseClick(
                    view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 2)).center());
                return;
            }
        }
        ADD_FAILURE() << "no row for " << name.toStdString();
    }
    QString teamOf(const QString& name)
    {
        // The inner query fixes the order by playerID before the names are joined, so the result
        // reads oldest id first. A traded Rod Carew gives "CAL 998 ATL".
        return db
            ->scalar("SELECT group_concat(teamID, ' ') FROM (SELECT teamID FROM ZOLTBatters WHERE playerName = ? "
                     "ORDER BY playerID)",
                {name})
            .toText();
    }

    // A QPointer turns null if the window is deleted, so it cannot be left pointing at a destroyed
    // screen.
    QPointer<frmTeam> team;
};

} // namespace

TEST_F(TeamActionsTest, EveryActionWarnsWhenNoPlayerIsChosen)
{
    openTeam(cal);
    const QString before = dumpDatabase(*db);
    const struct {
        CommandButton* button;
        const char* title;
    } actions[] = {
        {team->chkPlayerInfo, "Team Management - Player Information"},
        {team->chkActInact, "Team Management - Activate/Inactivate Player"},
        {team->chkRelease, "Team Management - Release Player"},
        {team->chkTrade, "Team Management - Trade Player"},
    };
    for (const auto& action : actions) {
        // A disabled button ignores click(), so each is enabled by force to reach the warning
        // behind it.
        action.button->setEnabled(true);
        action.button->click();
        ASSERT_FALSE(messages().empty()) << action.title;
        EXPECT_EQ(messages().back().text, "Please select Player Name");
        EXPECT_EQ(messages().back().title, action.title);
        EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::Warning));
    }
    // One message for each action, so no button asked for a confirmation on top of its warning.
    EXPECT_EQ(messages().size(), std::size(actions));
    EXPECT_EQ(dumpDatabase(*db), before);
    EXPECT_TRUE(team->isEnabled());
}

TEST_F(TeamActionsTest, TheActiveFlagTogglesInTheGridAndTheRowAndNeedsAFreshClick)
{
    openTeam(cal);
    choose("Rod Carew");
    team->chkActInact->click();
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew *I*"}));
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toFlag(), -1);
    // Rebuilding the grid drops the choice, which is why the next press brings the warning instead
    // of switching him back.
    EXPECT_EQ(program->roster.CurrentPlayerID, 0) << "the rebuild chose nobody";

    team->chkActInact->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please select Player Name");

    // With inactive players hidden the second toggle brings him back.
    team->chkShowInact->click();
    // Rod Carew is the only batter listed here, so hiding inactive players leaves no name to click
    // until they are shown again.
    EXPECT_TRUE(keyedNames().isEmpty());
    team->chkShowInact->click();
    choose("Rod Carew *I*");
    team->chkActInact->click();
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toFlag(), 0);
}

TEST_F(TeamActionsTest, AReleaseAsksFirstThenTakesThePlayerOffTheTeam)
{
    openTeam(cal);
    choose("Rod Carew");
    const QString before = dumpDatabase(*db);
    folder.fakes.messages->answers = {MsgAnswer::No};
    team->chkRelease->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
        "Please confirm. Do you wish to release Rod Carew?\nClick Yes to confirm.\nClick No to cancel.");
    EXPECT_EQ(messages()[0].title, "Team Management - Release Player");
    EXPECT_EQ(messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::ConfirmDelete));
    EXPECT_EQ(dumpDatabase(*db), before);

    folder.fakes.messages->answers = {MsgAnswer::Yes};
    // He is not clicked again: answering No leaves the choice standing, unlike a completed action.
    team->chkRelease->click();
    // The refused confirmation, the second confirmation and the success message, in that order.
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[2].text, "Rod Carew has been released.");
    EXPECT_EQ(messages()[2].colors, schemeColors(DialogScheme::Success));
    EXPECT_TRUE(keyedNames().isEmpty());
    EXPECT_EQ(team->lblActive->text(), "Active Batters: 0");
    // The release adds rows rather than rewriting his only one: a row stays under CAL and the
    // newest, with the highest playerID, belongs to 999.
    EXPECT_EQ(teamOf("Rod Carew"), "CAL 998 999");
    EXPECT_EQ(db->scalar("SELECT ZOLTTeamID FROM LahmanBatting WHERE playerID = 'carewro01'").toText(), "999");
}

TEST_F(TeamActionsTest, LineupChangesNotSavedYetOutliveAReleaseWithoutThePlayer)
{
    openTeam(cal);
    // A reference to the records the screen itself works on, so the changes below stand in for
    // edits made by hand and not yet saved.
    std::vector<LineupRecord>& lineups = program->roster.TeamLineups;
    ASSERT_GE(lineups.size(), 2u);
    const qint32 carew = db->scalar("SELECT playerID FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toLong();
    lineups[0].LineupName = QStringLiteral("Edited");
    lineups[0].BattingvsL = -1;
    lineups[0].playerID[0] = carew;
    lineups[0].PlayerType[0] = QStringLiteral("B");
    lineups[0].Position[0] = QStringLiteral("1B");
    // A second lineup and a later slot, so that clearing only the first place he appears would not
    // pass.
    lineups[1].playerID[3] = carew;
    lineups[1].PlayerType[3] = QStringLiteral("B");
    // Marks the edits as unsaved. The flag must still be set after the release, or the changed
    // name would no longer count as waiting to be saved.
    team->setLineupsChanged(true);

    choose("Rod Carew");
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    team->chkRelease->click();
    EXPECT_EQ(messages().back().text, "Rod Carew has been released.");
    EXPECT_TRUE(team->lineupsChanged());
    EXPECT_EQ(lineups[0].LineupName, "Edited");
    // Only his slots are emptied to 0; the edited lineup name beside them is kept.
    EXPECT_EQ(lineups[0].playerID[0], 0);
    EXPECT_EQ(lineups[1].playerID[3], 0);

    // Saved now, the edits are stored and he is in none of them.
    ASSERT_TRUE(team->lineupEditor().save());
    const auto stored = readTeamLineups(*db, "CAL");
    EXPECT_EQ(stored[0].LineupName, "Edited");
    EXPECT_EQ(stored[0].playerID[0], 0);
    EXPECT_EQ(stored[1].playerID[3], 0);
}

// The screen's records are closed up as the stored rows are: a save after the move, for another
// edit, must not put the hole back at the top of the chart, where the computer manager looks.
TEST_F(TeamActionsTest, AReleasedFirstChoiceLeavesTheNextOneFirstInTheChartTheScreenSaves)
{
    const qint32 carew = db->scalar("SELECT playerID FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toLong();
    const qint32 backup = season.addBatter("CAL", "Juan Beniquez", {{"lgIdx", 1}, {"Pos1", "1B"}});
    // The lineup rows must exist before the UPDATE below can put the two players into the 1B
    // chart, and both steps come before openTeam so that the screen loads the result.
    CreateTeamLineups(*db, "CAL");
    db->execute("UPDATE Lineups SET playerID1 = ?, PlayerType1 = 'B', Position1 = '1B', playerID2 = ?, "
                "PlayerType2 = 'B', Position2 = '1B' WHERE teamID = 'CAL' AND LineupType = 'D' AND DepthType = '1B'",
        {carew, backup});
    openTeam(cal);
    choose("Rod Carew");
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    team->chkRelease->click();
    ASSERT_EQ(messages().back().text, "Rod Carew has been released.");

    // Finds the chart by its type and position instead of by index, for the records in memory and
    // the stored ones alike.
    const auto firstBase = [](const std::vector<LineupRecord>& lineups) {
        for (const LineupRecord& lineup : lineups)
            if (lineup.LineupType == "D" && lineup.DepthType == "1B")
                return lineup;
        ADD_FAILURE() << "no 1B depth chart";
        return LineupRecord{};
    };
    std::vector<LineupRecord>& shown = program->roster.TeamLineups;
    // The chart held Carew then the backup. After the release the backup has moved from slot 1 to
    // slot 0, and slot 1 is 0.
    EXPECT_EQ(firstBase(shown).playerID[0], backup);
    EXPECT_EQ(firstBase(shown).playerID[1], 0);

    // An edit to another record is enough to make a save worthwhile; the 1B chart must come
    // through that save unchanged.
    shown[0].LineupName = QStringLiteral("Edited");
    team->setLineupsChanged(true);
    ASSERT_TRUE(team->lineupEditor().save());
    const auto stored = readTeamLineups(*db, "CAL");
    EXPECT_EQ(stored[0].LineupName, "Edited");
    EXPECT_EQ(firstBase(stored).playerID[0], backup);
    EXPECT_EQ(firstBase(stored).Position[0], "1B");
    EXPECT_EQ(firstBase(stored).playerID[1], 0);
}

TEST_F(TeamActionsTest, AFailedReleaseIsReportedAndChangesNothing)
{
    openTeam(cal);
    choose("Rod Carew");
    // Makes any insert of a batter fail, and a release needs one, so the action breaks off after
    // it has been confirmed.
    db->execute("CREATE TRIGGER refuse BEFORE INSERT ON ZOLTBatters BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Taken once the trigger exists, so the trigger itself cannot show up as a difference. An
    // equal dump afterwards means no part of the release was kept.
    const QString before = dumpDatabase(*db);
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    team->chkRelease->click();
    EXPECT_EQ(dumpDatabase(*db), before);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[1].text.contains("frmTeam,chkRelease_Click")) << messages()[1].text.toStdString();
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));
}

TEST_F(TeamActionsTest, TheTradeWindowListsTheOtherTeamsAndTradesToTheOneChosen)
{
    openTeam(cal);
    choose("Rod Carew");
    team->chkTrade->click();
    auto* trade = qobject_cast<frmTradePlayer*>(shownWindow("frmTradePlayer"));
    ASSERT_TRUE(trade);
    EXPECT_FALSE(team->isEnabled());
    EXPECT_TRUE(closeMenuRemoved(trade));
    EXPECT_EQ(trade->windowTitle(), "Tarquel PC Baseball - Trade Player Rod Carew");
    // A reference to the live model, so the later colour checks see each click without fetching
    // the grid again.
    const GridModel& grid = trade->grdTeams->grid();
    // Row 0 is the heading, rows 1 and 2 are Boston and Atlanta, and rows 3 and 4 stay empty.
    ASSERT_EQ(grid.rows(), 5) << "three teams and two rows more";
    EXPECT_EQ(grid.text(1, 1), "Boston Red Sox (BOS)");
    EXPECT_EQ(grid.text(2, 1), "Atlanta Braves (ATL)");
    EXPECT_EQ(grid.text(3, 1), "") << "his own team is not listed";

    // No team chosen yet; then A, then B: only B's row is marked.
    trade->chkTradePlayer->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please select a Team");
    EXPECT_EQ(messages()[0].title, "Team Management - Trade Player");
    // The signal is emitted directly with row and column, so no mouse position is involved.
    emit trade->grdTeams->cellClicked(1, 1);
    emit trade->grdTeams->cellClicked(2, 1);
    EXPECT_EQ(trade->chosenTeamID(), "ATL");
    // The league is remembered along with the team, and after the trade the player's new row
    // carries the same 2 as its lgIdx.
    EXPECT_EQ(trade->TradeLeagueIndex, 2);
    EXPECT_EQ(grid.cellBackColor(2, 1), 0xFFFF80u);
    EXPECT_EQ(grid.cellBackColor(1, 1), 0x404040u);
    // An empty row moves the mark but keeps the choice.
    emit trade->grdTeams->cellClicked(4, 1);
    EXPECT_EQ(trade->chosenTeamID(), "ATL");
    EXPECT_EQ(grid.cellBackColor(2, 1), 0x404040u);

    // No answers the first press and Yes the second. With the earlier warning, the message count
    // goes from 1 to 2, then to 4 with the second confirmation and the success message.
    folder.fakes.messages->answers = {MsgAnswer::No, MsgAnswer::Yes};
    trade->chkTradePlayer->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text,
        "Please confirm trade: Rod Carew to the Atlanta Braves (ATL).\nClick Yes to confirm trade.\n"
        "Click No to cancel trade.");
    EXPECT_EQ(messages()[1].colors, schemeColors(DialogScheme::SaveChanges));
    EXPECT_EQ(teamOf("Rod Carew"), "CAL");
    ASSERT_TRUE(trade->isVisible());

    trade->chkTradePlayer->click();
    ASSERT_EQ(messages().size(), 4u);
    EXPECT_EQ(messages()[3].text, "Rod Carew has been traded to Atlanta Braves (ATL)");
    // deleteLater only takes effect when its event is delivered, and no event loop is running
    // here, so the pending deletions are carried out by hand before looking for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow("frmTradePlayer"));
    EXPECT_TRUE(team->isEnabled());
    EXPECT_TRUE(keyedNames().isEmpty());
    EXPECT_EQ(teamOf("Rod Carew"), "CAL 998 ATL");
    EXPECT_EQ(db->scalar("SELECT lgIdx FROM ZOLTBatters WHERE teamID = 'ATL'").toInteger(), 2);
    EXPECT_EQ(
        db->scalar("SELECT group_concat(ZOLTTeamID) FROM LahmanFielding WHERE playerID = 'carewro01'").toText(), "ATL");

    // Cancel leaves the team screen on its own team with nothing written.
    team->tabRoster->setCurrentIndex(3);
    choose("Mike Witt");
    team->chkTrade->click();
    trade = qobject_cast<frmTradePlayer*>(shownWindow("frmTradePlayer"));
    ASSERT_TRUE(trade);
    const QString before = dumpDatabase(*db);
    trade->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow("frmTradePlayer"));
    EXPECT_TRUE(team->isEnabled());
    EXPECT_EQ(dumpDatabase(*db), before);
    EXPECT_EQ(program->roster.CurrentTeamID, "CAL");
}

TEST_F(TeamActionsTest, APitchersStarterAndRelieverRowsLeaveTheRosterTogether)
{
    // Two rows for one man, a starter and a reliever, joined by the same LahmanPlayerID.
    for (const char* type : {"S", "R"})
        season.addPitcher("CAL", "Don Sutton", {{"lgIdx", 1}, {"LahmanPlayerID", "suttodo01"}, {"pitcherType", type}});
    openTeam(cal);
    team->tabRoster->setCurrentIndex(3);
    ASSERT_EQ(keyedNames(), QStringList({"Mike Witt", "Don Sutton", "Don Sutton"}));
    // This clicks only the first of his two rows; the trade has to take the other one along.
    choose("Don Sutton");
    team->chkTrade->click();
    auto* trade = qobject_cast<frmTradePlayer*>(shownWindow("frmTradePlayer"));
    ASSERT_TRUE(trade);
    emit trade->grdTeams->cellClicked(2, 1);
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    trade->chkTradePlayer->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keyedNames(), QStringList({"Mike Witt"}));
    EXPECT_EQ(team->lblActive->text(), "Active Pitchers: 1");
    // Both roles arrive at ATL, one row each, and keep their order.
    EXPECT_EQ(db->scalar("SELECT group_concat(pitcherType, ' ') FROM (SELECT pitcherType FROM ZOLTPitchers "
                         "WHERE teamID = 'ATL' ORDER BY playerID)")
                  .toText(),
        "S R");
}

TEST_F(TeamActionsTest, DraftModeListsThePoolAndTheTeamChosenInTheListClaims)
{
    openTeam(cal);
    team->chkDraft->click();
    EXPECT_TRUE(team->draftMode());
    EXPECT_EQ(keyedNames(), QStringList({"Pool Player"}));
    EXPECT_TRUE(team->chkDraftPlayer->isVisible());
    EXPECT_TRUE(team->cmdDraftCancel->isVisible());
    // The controls for managing a team disappear while the pool is listed, Save and Cancel
    // included; the position filter checked below stays.
    for (QWidget* teamView : std::initializer_list<QWidget*>{team->chkSave, team->cmdCancel, team->chkRelease,
             team->chkTrade, team->chkDraft, team->chkActInact, team->chkPlayerInfo, team->chkShowInact})
        EXPECT_FALSE(teamView->isVisible()) << teamView->objectName().toStdString();
    EXPECT_TRUE(team->cmbShowByPos->isVisible());
    EXPECT_EQ(team->Label2->text(),
        "To claim or draft a player, select the player name cell, then Click Claim/Draft Player.");

    // Another team chosen in the list claims; the grid keeps the pool.
    team->cmbTeams->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, so setting the index in code has to
    // be followed by the signal.
    emit team->cmbTeams->activated(1);
    EXPECT_EQ(team->windowTitle(), "Tarquel PC Baseball - Team Management:  Boston Red Sox  (Season: Test 1985)");
    EXPECT_EQ(keyedNames(), QStringList({"Pool Player"}));
    // Changing the team chose no player, so this press must bring the warning first.
    team->chkDraftPlayer->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Team Management - Claim/Draft Player");
    choose("Pool Player");
    team->chkDraftPlayer->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text, "Pool Player has been drafted by Boston Red Sox");
    EXPECT_EQ(messages()[1].colors, schemeColors(DialogScheme::Success));
    EXPECT_TRUE(keyedNames().isEmpty());
    // A single team comes back, so a claim moves the pool row itself, whereas a release or trade
    // leaves several rows under the name.
    EXPECT_EQ(teamOf("Pool Player"), "BOS");

    // Esc leaves draft mode for the team chosen, with its claim.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(team));
    team->activateWindow();
    QTest::keyClick(team, Qt::Key_Escape);
    EXPECT_FALSE(team->draftMode());
    EXPECT_TRUE(team->cmdCancel->isVisible());
    EXPECT_TRUE(team->chkRelease->isVisible());
    EXPECT_FALSE(team->chkDraftPlayer->isVisible());
    EXPECT_EQ(program->roster.CurrentTeamID, "BOS");
    EXPECT_EQ(keyedNames(), QStringList({"Pool Player"}));
    EXPECT_EQ(team->Label2->text(),
        "Use Drag and Drop to set lineups, rotations or depth. To remove player, select name, then press Del key.");
    EXPECT_TRUE(team->isVisible()) << "Esc left draft mode, not the screen";
}

TEST_F(TeamActionsTest, DraftModeAsksFirstAboutChangedLineups)
{
    openTeam(cal);
    // Only the flag is set; it alone decides whether draft mode asks.
    team->setLineupsChanged(true);
    folder.fakes.messages->answers = {MsgAnswer::Cancel};
    team->chkDraft->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Team Lineups and Depth");
    EXPECT_FALSE(team->draftMode());
    EXPECT_TRUE(team->lineupsChanged());

    // Cancel left the team view and the flag as they were. No goes on into draft mode and clears
    // the flag.
    folder.fakes.messages->answers = {MsgAnswer::No};
    team->chkDraft->click();
    EXPECT_TRUE(team->draftMode());
    EXPECT_FALSE(team->lineupsChanged());
}

TEST_F(TeamActionsTest, ATradeToATeamGoneMeanwhileIsRefusedAndTheWindowStays)
{
    openTeam(cal);
    choose("Rod Carew");
    team->chkTrade->click();
    auto* trade = qobject_cast<frmTradePlayer*>(shownWindow("frmTradePlayer"));
    ASSERT_TRUE(trade);
    emit trade->grdTeams->cellClicked(1, 1);
    // Deleted after the trade window has filled its list, so the choice is still on show while its
    // team no longer exists.
    db->execute("DELETE FROM ZOLTTeams WHERE teamID = 'BOS'");
    const QString before = dumpDatabase(*db);
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    trade->chkTradePlayer->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text, "Team data error - contact Tarquel");
    EXPECT_EQ(messages()[1].title, "Team Management - Trade Player");
    EXPECT_EQ(dumpDatabase(*db), before);
    EXPECT_TRUE(trade->isVisible());
    // The team screen stays disabled as long as the trade window is open, and Cancel gives it back
    // with the player still listed.
    EXPECT_FALSE(team->isEnabled());
    trade->cmdCancel->click();
    EXPECT_TRUE(team->isEnabled());
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));
}

TEST_F(TeamActionsTest, AClubWithAGameSavedInProgressKeepsItsPlayersUntilTheGameIsDone)
{
    const qint32 game = season.addScheduledGame("05/10/1985", bos, cal);
    const QString saved = SavedGameFile(folder.path(), "Test 1985", game, false);
    QDir().mkpath(QFileInfo(saved).path());
    QFile file(saved);
    // The file is created empty: its presence at the path for this game is enough to hold the
    // club's players back.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    openTeam(cal);
    const QString before = dumpDatabase(*db);
    for (CommandButton* move : {team->chkRelease, team->chkTrade}) {
        choose("Rod Carew");
        // A Yes stands ready in case the action should ask. The message total of two after the
        // loop shows that neither button did.
        folder.fakes.messages->answers = {MsgAnswer::Yes};
        move->click();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().text,
            QStringLiteral("Rod Carew cannot be %1 while the California Angels have a saved game in progress "
                           "(game %2 of 05/10/1985).\nSaved game must be completed first.")
                .arg(move == team->chkRelease ? "released" : "traded")
                .arg(game));
        EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::Warning));
        EXPECT_FALSE(shownWindow("frmTradePlayer"));
        EXPECT_TRUE(team->isEnabled());
    }
    EXPECT_EQ(messages().size(), 2u) << "nothing asked before the refusal";
    EXPECT_EQ(dumpDatabase(*db), before);
    EXPECT_EQ(keyedNames(), QStringList({"Rod Carew"}));

    // Once the game is played (or its file removed) the player may go.
    ASSERT_TRUE(QFile::remove(saved));
    choose("Rod Carew");
    team->chkTrade->click();
    EXPECT_TRUE(shownWindow("frmTradePlayer"));
}

TEST_F(TeamActionsTest, MovesAreNotOfferedInATournament)
{
    season.makeTournament({"BOS", "CAL"});
    CheckActiveSeason(*program);
    // Set after the season is opened and before the screen is built. openTeam finds the season
    // open and does not run CheckActiveSeason again.
    program->rules.TourneyMode = -1;
    openTeam(cal);
    EXPECT_FALSE(team->chkRelease->isEnabled());
    EXPECT_FALSE(team->chkTrade->isEnabled());
    EXPECT_FALSE(team->chkDraft->isEnabled());
    // Switching a player's active flag moves nobody between teams and remains available.
    EXPECT_TRUE(team->chkActInact->isEnabled());
}
