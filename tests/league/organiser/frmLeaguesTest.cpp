// The league organiser window: what it shows, moving teams by drag and drop, the save and
// Cancel, and its buttons.
#include "OrganiserWindowRig.h"

#include "game/seams/GameFiles.h"
#include "league/organiser/windows/frmAddTeam.h"
#include "platform/zip/CGZipFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

using LeagueOrganiserWindow = OrganiserWindowTest;

// A button's caption on one line, as long captions are broken to fit their buttons.
QString caption(const QPushButton* button)
{
    // Captions are compared as words, so a test does not depend on where a button breaks its line.
    return button->text().replace('\n', ' ');
}

TEST_F(LeagueOrganiserWindow, ShowsTheSeasonsLeaguesDivisionsAndTeams)
{
    // Division 0 has no list, as the lists stand for divisions from 1 up, so this team must not
    // turn up among the others.
    season.addTeam("OLD", "Old Timers", {{"divIdx", 0}});
    open();

    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball  Work with League or Teams :  Test 1985 Season");
    EXPECT_EQ(control<QLineEdit>("txtLeagueName2")->text(), "National League");
    EXPECT_EQ(control<QLineEdit>("txtLeagueID1")->text(), "AL");
    EXPECT_EQ(control<QLineEdit>("txtLeagueID1")->maxLength(), 2);
    EXPECT_EQ(control<QLineEdit>("txtDivName7")->text(), "Central");
    EXPECT_EQ(items(1), QStringList({"Boston Red Sox (BOS)"}));
    EXPECT_EQ(items(2), QStringList({"California Angels (CAL)"}));
    EXPECT_EQ(items(5), QStringList({"Atlanta Braves (ATL)"}));
    // Zero means that no team is picked.
    EXPECT_EQ(program->roster.CurrentTeamIdx, 0);
    // Before the first game; classic charts without year effects; no window linked in this test.
    EXPECT_FALSE(window->chkSave->isEnabled());
    EXPECT_TRUE(window->chkCreateTeam->isEnabled());
    EXPECT_TRUE(window->chkDeleteTeam->isEnabled());
    EXPECT_TRUE(window->chkFreeAgents->isEnabled());
    EXPECT_TRUE(window->chkPlayerImages->isEnabled());
    for (CommandButton* button :
        {window->chkTeam, window->chkTeamInfo, window->chkEra, window->chkSched, window->chkRestart, window->chkReduce,
            window->chkImport, window->chkExport, window->chkImportTeam, window->chkDupePlayer})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    // Leaving at once asks nothing.
    window->cmdCancel->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(menu.returns, 1);
    // Either state will do: the QPointer is null if the window has been deleted, and a window
    // whose deletion waits for the event loop is at least hidden.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(LeagueOrganiserWindow, ATeamDraggedToAnotherDivisionIsSavedThereWithItsPlayers)
{
    // The drop sound needs this switch to be other than 0; the fake player records the path and
    // plays nothing.
    program->settings.MiscSounds = -1;
    program->settings.LeagueOrgDropSound = folder.path() + "/Sound Files/drop.wav";
    open();

    drag(2, 0, 7);

    EXPECT_TRUE(items(2).isEmpty());
    EXPECT_EQ(items(7), QStringList({"California Angels (CAL)"}));
    // The team's index travels in the item's user data, and it is what identifies the team after a
    // move, not the text shown.
    EXPECT_EQ(list(7)->item(0)->data(Qt::UserRole).toInt(), cal);
    EXPECT_TRUE(window->alignmentChanged());
    ASSERT_TRUE(window->chkSave->isEnabled());
    ASSERT_EQ(folder.fakes.sound->played.size(), 1u);
    EXPECT_EQ(folder.fakes.sound->played[0].path, program->settings.LeagueOrgDropSound);
    EXPECT_EQ(placeOf("CAL"), "2/1"); // nothing is written before the save

    window->chkSave->click();

    // The league follows from the list: a team dropped on 7 is saved as 7/2, though the person
    // chose just the division.
    EXPECT_EQ(placeOf("CAL"), "7/2");
    // The players carry a league of their own, so the save has to change their rows from 1 to 2
    // along with the team's.
    EXPECT_EQ(db->scalar("SELECT lgIdx FROM ZOLTBatters WHERE teamID = 'CAL'").toLong(), 2);
    EXPECT_EQ(db->scalar("SELECT lgIdx FROM ZOLTPitchers WHERE teamID = 'CAL'").toLong(), 2);
    EXPECT_FALSE(window->chkSave->isEnabled());
    EXPECT_FALSE(window->alignmentChanged());
    EXPECT_TRUE(messages().empty());
}

TEST_F(LeagueOrganiserWindow, AClickPicksATeamAndMovesNothing)
{
    program->settings.MiscSounds = -1;
    program->settings.LeagueOrgDropSound = folder.path() + "/Sound Files/drop.wav";
    open();
    // Press and release fall on the same list, which is what tells a pick from a drop: no change
    // is noted and no sound is played.
    click(1, 0);
    click(5, 0);

    EXPECT_EQ(program->roster.CurrentTeamIdx, atl);
    EXPECT_EQ(list(1)->currentRow(), -1); // the other lists lose their pick
    EXPECT_EQ(items(5), QStringList({"Atlanta Braves (ATL)"}));
    EXPECT_FALSE(window->chkSave->isEnabled());
    EXPECT_TRUE(folder.fakes.sound->played.empty());

    // Without the sound switched on a drop is silent.
    program->settings.MiscSounds = 0;
    drag(5, 0, 1);
    // A dropped team goes to the end of the list. Atlanta stands after Boston, so the list is not
    // sorted by name.
    EXPECT_EQ(items(1), QStringList({"Boston Red Sox (BOS)", "Atlanta Braves (ATL)"}));
    EXPECT_TRUE(folder.fakes.sound->played.empty());
}

TEST_F(LeagueOrganiserWindow, CancelAsksAboutChangesAndKeepsThemUntilAnswered)
{
    open();
    // One typed letter counts as a change, just as a moved team does.
    QTest::keyClicks(control<QLineEdit>("txtLeagueName1"), "x");
    ASSERT_TRUE(window->chkSave->isEnabled());

    // The answer is laid ready before the click, because the box is asked and answered inside it.
    folder.fakes.messages->answerNext(MsgAnswer::Cancel);
    window->cmdCancel->click();
    // Cancel must leave the window alive; the lines below read its controls, so the test stops
    // here if it is gone.
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(control<QLineEdit>("txtLeagueName1")->text(), "American Leaguex");
    EXPECT_EQ(messages().back().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages().back().title, "Organize Teams and Leagues");
    EXPECT_TRUE(messages().back().text.startsWith("League/Division alignment data has changed."));
    EXPECT_EQ(menu.returns, 0);

    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->cmdCancel->click();
    EXPECT_EQ(menu.returns, 1);
    // No leaves the window without writing, so the name still lacks the typed x.
    EXPECT_EQ(db->scalar("SELECT lgName FROM Leagues WHERE lgIdx = 1").toText(), "American League");
}

TEST_F(LeagueOrganiserWindow, YesSavesBeforeLeavingAndWarnsOfUnnamedDivisions)
{
    open();
    drag(1, 0, 6); // division 6 has no name
    folder.fakes.messages->answerNext(MsgAnswer::Yes);

    window->cmdCancel->click();

    // The warning does not hold back the save: Boston is stored in the unnamed division and the
    // window closes as after any other Yes.
    EXPECT_EQ(placeOf("BOS"), "6/2");
    EXPECT_EQ(messages().back().text, "Teams exist in unnamed division or league");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::GameWarning));
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(LeagueOrganiserWindow, NamesLongerThanTheSeasonHoldsStopAtItsLengthAndSave)
{
    open();
    // Ten more than the 50 characters that are kept for both names.
    const QString typed = QString(60, QChar(u'x'));
    for (const char* box : {"txtLeagueName1", "txtDivName1"}) {
        // Selecting the old name first makes the typed text replace it; otherwise the 50
        // characters would start with the old name.
        control<QLineEdit>(box)->selectAll();
        QTest::keyClicks(control<QLineEdit>(box), typed);
    }
    folder.fakes.messages->answerNext(MsgAnswer::Yes);

    window->cmdCancel->click();

    // One return to the menu shows that the save went through; on a failure the last box is
    // printed as the reason.
    EXPECT_EQ(menu.returns, 1) << (messages().empty() ? "" : messages().back().text.toStdString());
    EXPECT_EQ(db->scalar("SELECT lgName FROM Leagues WHERE lgIdx = 1").toText(), typed.left(50));
    EXPECT_EQ(db->scalar("SELECT divName FROM Divisions WHERE divIdx = 1").toText(), typed.left(50));
}

TEST_F(LeagueOrganiserWindow, ASaveThatFailsKeepsTheWindowAndItsChanges)
{
    open();
    drag(2, 0, 7);
    // The window still lists Boston, so the save meets a team without a row.
    db->execute("DELETE FROM ZOLTTeams WHERE teamID = 'BOS'"); // another window deleted it
    folder.fakes.messages->answerNext(MsgAnswer::Yes);

    window->cmdCancel->click();

    EXPECT_EQ(messages().back().text, "Team Alignment Error");
    // The move of CAL was a valid one, yet it is not stored either: the alignment is saved as a
    // whole or not at all.
    EXPECT_EQ(placeOf("CAL"), "2/1");
    // A failed save also stops the leaving, so the person can try again or choose No.
    EXPECT_EQ(menu.returns, 0);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->chkSave->isEnabled());
}

TEST_F(LeagueOrganiserWindow, InTournamentModeTheTournamentTeamsStandInTheFirstList)
{
    // Slot order is not the order of the names or of the divisions, which is how the list below
    // shows where it came from.
    season.makeTournament({"CAL", "ATL"}); // the bracket's slot order
    CheckActiveSeason(*program);
    // Set after the activation. open() does not activate a season that is already open, so the
    // mode given here stands.
    program->rules.TourneyMode = -1;
    open();

    EXPECT_EQ(items(1), QStringList({"California Angels (CAL)", "Atlanta Braves (ATL)"}));
    EXPECT_TRUE(items(2).isEmpty());
    EXPECT_EQ(caption(window->chkSched), "Tourne&y Setup");
    EXPECT_EQ(caption(window->chkRestart), "&Restart Tourney");
    EXPECT_EQ(caption(window->chkImport), "&Import Tourney Games");
    EXPECT_EQ(caption(window->chkExport), "E&xport Tourney Games");
    for (CommandButton* button :
        {window->chkFreeAgents, window->chkImportTeam, window->chkDeleteTeam, window->chkCreateTeam})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    // The names are saved; the season's alignment is not replaced by the tournament's list.
    QTest::keyClicks(control<QLineEdit>("txtDivName1"), "ern");
    // Saves "East" with "ern" typed at its end. ATL is shown in the first list, so writing the
    // lists back as divisions would have moved it to 1/1.
    window->chkSave->click();
    EXPECT_EQ(db->scalar("SELECT divName FROM Divisions WHERE divIdx = 1").toText(), "Eastern");
    EXPECT_EQ(placeOf("ATL"), "5/2");

    // The tournament removed from the tournament window, which comes back through the recount.
    program->rules.TourneyMode = 0;
    // The recount also sets the captions anew, so the window needs no reopening when the mode
    // changes.
    window->CheckForPlayedSchedGames();
    EXPECT_EQ(caption(window->chkSched), "&League Schedule");
    EXPECT_EQ(caption(window->chkRestart), "&Restart League");
}

// Tournament games imported through the organiser are played games of the tournament: the main
// menu the organiser goes back to offers their results, as after a game played.
TEST_F(LeagueOrganiserWindow, ImportedTournamentGamesGiveTheMenuItsResultsRow)
{
    db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'P'");
    // One unplayed game of a one-win series. It is there before the activation, which therefore
    // counts no played games.
    db->execute("INSERT INTO TourneySchedule (SeriesNbr, TourneyRound, GamesNeededToWin, GameID, GameDate, "
                "VisitorTeamIndex, HomeTeamIndex, Played, LosersBracket) VALUES (1, 1, 1, 3, '10/01/1985', ?, ?, 0, 0)",
        {bos, cal});
    CheckActiveSeason(*program);
    ASSERT_EQ(program->season.TourneyGamesPlayed, 0);
    open();
    const int shown = menu.seasonShown;

    // What the import window does once it has posted the game.
    db->execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 3 WHERE GameID = 3");
    // The row was changed behind the program's back; it is this call that brings the program's
    // count from 0 to 1 and has the menu show the season again.
    window->CheckForPlayedSchedGames();
    EXPECT_EQ(program->season.TourneyGamesPlayed, 1);
    EXPECT_GT(menu.seasonShown, shown);
}

TEST_F(LeagueOrganiserWindow, ATeamCreatedHereStandsInTheFirstDivision)
{
    open();
    drag(2, 0, 7); // a move not saved yet
    window->chkCreateTeam->click();

    auto* addTeam = qobject_cast<frmAddTeam*>(shownWindow("frmAddTeam"));
    ASSERT_TRUE(addTeam);
    EXPECT_EQ(addTeam->windowTitle(), "Tarquel Baseball - Add Team to Test 1985 Season");
    EXPECT_FALSE(window->isEnabled());

    // The click with empty boxes shows that a refusal leaves the window open, as the next lines
    // type into the same one.
    addTeam->chkAddTeam->click();
    EXPECT_EQ(messages().back().text, "Please specify Team ID.");
    EXPECT_EQ(messages().back().title, "Add Team to Season");

    QTest::keyClicks(addTeam->txtTeamFullName, "Toronto Blue Jays");
    QTest::keyClicks(addTeam->txtTeamShortName, "Blue Jays");
    QTest::keyClicks(addTeam->txtTeamID, "TOR");
    addTeam->chkAddTeam->click();

    // Opened from the organiser, the window closes after the team is added and the organiser can
    // be used again, unlike when it is opened from elsewhere.
    EXPECT_EQ(shownWindow("frmAddTeam"), nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(placeOf("TOR"), "1/1");
    // The lists are read again: the new team is in the first, the unsaved move is gone, and the
    // window still counts as changed.
    EXPECT_EQ(items(1), QStringList({"Boston Red Sox (BOS)", "Toronto Blue Jays (TOR)"}));
    EXPECT_EQ(items(2), QStringList({"California Angels (CAL)"}));
    // The lists equal the database again, yet the save stays on, because the change noted for the
    // drag is not taken back by reading them.
    EXPECT_TRUE(window->chkSave->isEnabled());
}

// Create Team cancelled adds nothing: the lists stay as the person left them, an unsaved move
// included, and the save still writes it.
TEST_F(LeagueOrganiserWindow, CreateTeamCancelledKeepsTheMovesNotSavedYet)
{
    open();
    drag(2, 0, 7);
    window->chkCreateTeam->click();
    auto* addTeam = qobject_cast<frmAddTeam*>(shownWindow("frmAddTeam"));
    ASSERT_TRUE(addTeam);
    // Something is typed before the cancel, to show that an entry not confirmed writes nothing.
    QTest::keyClicks(addTeam->txtTeamID, "TOR");
    addTeam->cmdCancel->click();

    EXPECT_EQ(shownWindow("frmAddTeam"), nullptr);
    EXPECT_TRUE(window->isEnabled());
    // The three teams of the rig, without TOR.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 3);
    EXPECT_TRUE(items(2).isEmpty());
    EXPECT_EQ(items(7), QStringList({"California Angels (CAL)"}));
    ASSERT_TRUE(window->chkSave->isEnabled());
    window->chkSave->click();
    EXPECT_EQ(placeOf("CAL"), "7/2");
}

TEST_F(LeagueOrganiserWindow, DeletingATeamNeedsAPickAndAYes)
{
    open();
    window->chkDeleteTeam->click();
    EXPECT_EQ(messages().back().text, "Please select a team to delete");

    click(2, 0);
    folder.fakes.messages->answerNext(MsgAnswer::No);
    // The question names the team that was clicked, and a No leaves its row in place.
    window->chkDeleteTeam->click();
    EXPECT_EQ(messages().back().text,
        "This will delete the California Angels and all of its players.\n"
        "It will also remove any scheduled games for the team.\n"
        "Click Yes to Delete the Angels.\nClick No to retain team.");
    EXPECT_EQ(placeOf("CAL"), "2/1");

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    // No new click on the list is needed: the pick outlives the No.
    window->chkDeleteTeam->click();
    EXPECT_EQ(messages().back().text, "California Angels Has Been Deleted.");
    // Empty because the row is gone, not because the team lost its division.
    EXPECT_EQ(placeOf("CAL"), "");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'CAL'").toLong(), 0);
    EXPECT_TRUE(items(2).isEmpty());
}

TEST_F(LeagueOrganiserWindow, ButtonsOpenTheWindowsThatExist)
{
    OrganiserLinks links;
    // A button whose window has no entry here stays off, as the first test shows with no links at
    // all.
    for (const char* name : {"frmTeam", "frmTeamInfo", "frmScheduler", "frmDupePlayer"})
        links.windows[name] = recordingWindow(name);
    open(std::move(links));
    ASSERT_TRUE(window->chkTeam->isEnabled());
    EXPECT_TRUE(window->chkSched->isEnabled());

    // The button is on without a pick; the pick is checked at the click, and nothing is opened.
    window->chkTeam->click();
    EXPECT_EQ(messages().back().text, "Please select a team");
    EXPECT_TRUE(opened.isEmpty());

    // The double click does both steps at once: it picks the team and opens the team window
    // without the button.
    QTest::mouseDClick(list(5)->viewport(), Qt::LeftButton, {}, itemPoint(5, 0));
    EXPECT_EQ(opened, QStringList({"frmTeam"}));
    EXPECT_EQ(program->roster.CurrentTeamIdx, atl);
    // For the team window the organiser hides as well as being blocked; for the scheduler further
    // down it stays visible and is just blocked.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(window->txtItem->text().isEmpty());

    // What an opened window calls when it is done; it undoes both the hiding and the blocking.
    openedFrom->returnToOrganiser();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());

    window->chkSched->click();
    EXPECT_EQ(opened.back(), "frmScheduler");
    EXPECT_TRUE(program->flags.OpenedFromLeagues);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(LeagueOrganiserWindow, RestartingResetsTheSeasonAndCountsItsGamesAgain)
{
    db->execute("INSERT INTO Schedule (VisitorTeamIndex, HomeTeamIndex, Played) VALUES (?, ?, 1)", {bos, cal});
    QStringList calls;
    OrganiserLinks links;
    // With these two windows linked, export and team import depend on the played games alone, so a
    // change in their state below comes from the count.
    links.windows["frmExportGames"] = recordingWindow("frmExportGames");
    links.windows["frmImportTeam"] = recordingWindow("frmImportTeam");
    // Takes the place of the real restart. It sets the games to unplayed in the program's own
    // season and returns true for success.
    links.RestartLeague = [&](Program& program) {
        calls << "restart";
        seasonDatabase(program).execute("UPDATE Schedule SET Played = 0");
        return true;
    };
    open(std::move(links));
    EXPECT_EQ(window->playedGameCount(), 1);
    EXPECT_TRUE(window->chkRestart->isEnabled());
    EXPECT_TRUE(window->chkExport->isEnabled());
    EXPECT_FALSE(window->chkImportTeam->isEnabled());
    EXPECT_FALSE(window->chkDeleteTeam->isEnabled());

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkRestart->click();

    EXPECT_EQ(messages().back().text,
        "This will reset all computer stats and set all scheduled games to unplayed  for Active Season Test 1985.\n"
        "Click Yes to Restart season Test 1985.\n"
        "Click No to retain league stats and current schedule status.");
    EXPECT_EQ(calls, QStringList({"restart"}));
    // The games are counted again after the restart, and the count falling from 1 to 0 turns four
    // buttons round: restart and export go off, team import and deletion come on.
    EXPECT_EQ(window->playedGameCount(), 0);
    EXPECT_FALSE(window->chkRestart->isEnabled());
    EXPECT_FALSE(window->chkExport->isEnabled());
    EXPECT_TRUE(window->chkImportTeam->isEnabled());
    EXPECT_TRUE(window->chkDeleteTeam->isEnabled());
    EXPECT_TRUE(window->lblProgress->isHidden());
}

TEST_F(LeagueOrganiserWindow, AFailedRestartLeavesTheGamesPlayed)
{
    db->execute("INSERT INTO Schedule (VisitorTeamIndex, HomeTeamIndex, Played) VALUES (?, ?, 1)", {bos, cal});
    QStringList calls;
    OrganiserLinks links;
    // Returns false and changes no row, so the game is still played when the window looks again.
    links.RestartLeague = [&](Program&) {
        calls << "restart";
        return false;
    };
    open(std::move(links));

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkRestart->click();

    EXPECT_EQ(calls, QStringList({"restart"}));
    EXPECT_EQ(window->playedGameCount(), 1);
    // The restart stays on offer, since there is still a played game to reset.
    EXPECT_TRUE(window->chkRestart->isEnabled());
}

TEST_F(LeagueOrganiserWindow, FreeAgentsOfferARestartOnlyWhereOneCanRun)
{
    open();
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkFreeAgents->click();

    // Both players of CAL must now be in the pool; a row under another code would be counted here.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID <> '999'").toLong(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTPitchers WHERE teamID <> '999'").toLong(), 0);
    EXPECT_EQ(messages().size(), 1u); // no restart question without the statistics reset

    // The batters are still there, so the action gets past them and stops at the empty pitcher
    // table.
    db->execute("DELETE FROM ZOLTPitchers");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkFreeAgents->click();
    EXPECT_EQ(messages().back().text, "Pitcher database error - contact Tarquel");
    EXPECT_EQ(messages().back().title, "Make Players Free Agents");
}

TEST_F(LeagueOrganiserWindow, SetPlayerImagesSaysUpdatedOnlyWhenItCouldReadThePictureFolder)
{
    const QString pictures = folder.path() + "/Player Images";
    ASSERT_TRUE(QDir().mkpath(pictures));
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // name is enough for the match: "Rod Carew" is found as Rod_Carew.jpg.
    QFile(pictures + "/Rod_Carew.jpg").open(QIODevice::WriteOnly);
    open();
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkPlayerImages->click();
    EXPECT_EQ(db->scalar("SELECT ImageFile FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toText(), "Rod_Carew.jpg");
    EXPECT_EQ(messages().back().text, "Player Images Updated.");

    // A value that no picture in the folder could have given, so that it shows whether the second
    // run touched the row.
    db->execute("UPDATE ZOLTBatters SET ImageFile = 'kept.jpg'");
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkPlayerImages->click();
    EXPECT_EQ(messages().back().text,
        "The folder \"" + QDir::toNativeSeparators(pictures) + "\" is not there, so no Player Image was set.");
    EXPECT_EQ(messages().back().title, "Organize Teams and Leagues");
    EXPECT_EQ(messages().back().icon, MsgIcon::Exclamation);
    // A folder that can't be read must not be taken for one without pictures, which could clear
    // the images already set.
    EXPECT_EQ(db->scalar("SELECT ImageFile FROM ZOLTBatters WHERE playerName = 'Rod Carew'").toText(), "kept.jpg");
}

// A saved game plays on with the rosters it was saved with: free agents would have their lines
// posted to clubs whose rows no longer hold them.
TEST_F(LeagueOrganiserWindow, NoFreeAgentsWhileAGameIsSavedInProgress)
{
    const qint32 game = season.addScheduledGame("05/10/1985", bos, cal);
    const QString saved = SavedGameFile(folder.path(), "Test 1985", game, false);
    // Makes the folder for saved games, so that the file can be created in it.
    QDir().mkpath(QFileInfo(saved).path());
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty: its being there is what marks the game as in progress, and nothing is
    // read from it for the refusal.
    file.close();
    open();
    // A Yes is ready in case the usual question comes, so an action that went ahead would move the
    // players and fail the count below.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkFreeAgents->click();
    ASSERT_EQ(messages().size(), 1u) << "nothing asked before the refusal";
    EXPECT_EQ(messages().back().text,
        QStringLiteral("Players cannot be made Free Agents while game %1 of 05/10/1985 is saved in progress.\n"
                       "Saved game must be completed first.")
            .arg(game));
    EXPECT_EQ(messages().back().title, "Make Players Free Agents");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = '999'").toLong(), 0);

    // With the file gone the same button works, so it was the saved game and nothing else that
    // stood in the way.
    ASSERT_TRUE(QFile::remove(saved));
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkFreeAgents->click();
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID <> '999'").toLong(), 0);
}

TEST_F(LeagueOrganiserWindow, AGameArchiveWithoutItsFilesIsRefused)
{
    OrganiserLinks links;
    links.windows["frmImportGames"] = recordingWindow("frmImportGames");
    open(std::move(links));
    ASSERT_TRUE(window->chkImport->isEnabled());

    window->chkImport->click(); // the file dialog is cancelled
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_EQ(folder.fakes.files->asked[0].title, "Select Import File");
    // The dialog starts in the active season's own folder.
    EXPECT_EQ(folder.fakes.files->asked[0].folder, folder.data08() + "/Test 1985");

    // A path picked in the dialog but not there on disk: the reader's own error is added under the
    // refusal.
    folder.fakes.files->choices.push_back(folder.path() + "/missing.zip");
    window->chkImport->click();
    EXPECT_EQ(messages().back().text,
        "Import file is not valid.\nunzip error: " + folder.path() + "/missing.zip: No such file");
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Import Games");

    // An archive that unpacks but lacks a file is told which.
    CGZipFiles zip;
    zip.ZipFileName = folder.path() + "/games.zip";
    // The pitcher file is left out, which makes it the one that the message must name.
    for (const char* name : {"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt"}) {
        QFile file(folder.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\r\n");
        file.close();
        zip.AddFile(file.fileName());
    }
    ASSERT_EQ(zip.MakeZipFile(), 0);
    folder.fakes.files->choices.push_back(zip.ZipFileName);
    window->chkImport->click();
    EXPECT_EQ(messages().back().text,
        "Import file is not valid.\n" + QDir::toNativeSeparators(zip.ZipFileName)
            + " holds no ZOLT Pitcher Export.txt.");
    // None of the three tries may get as far as the import window.
    EXPECT_TRUE(opened.isEmpty());
}

// An archive that cannot be unpacked (no ZIP at all, or one cut short) is told in one box: the
// refusal and, under it, why the ZIP reader gave up.
TEST_F(LeagueOrganiserWindow, AGameArchiveThatCannotBeUnpackedIsToldInOneBox)
{
    OrganiserLinks links;
    links.windows["frmImportGames"] = recordingWindow("frmImportGames");
    open(std::move(links));
    CGZipFiles zip;
    zip.ZipFileName = folder.path() + "/whole.zip";
    for (const char* name : {"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"}) {
        QFile file(folder.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Big enough that half of the archive is still a sizeable piece of a ZIP and not a mere
        // stub.
        file.write(QByteArray(4000, 'x'));
        file.close();
        zip.AddFile(file.fileName());
    }
    ASSERT_EQ(zip.MakeZipFile(), 0);
    QFile whole(zip.ZipFileName);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {{"text.zip", "no archive at all\r\n"}, {"cut.zip", bytes.left(bytes.size() / 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.path() + "/" + c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // The boxes of the earlier case are still in the list, so the test looks at the growth:
        // one more box, not one for the refusal and another for the reason.
        const size_t before = messages().size();
        folder.fakes.files->choices.push_back(path);
        window->chkImport->click();
        ASSERT_EQ(messages().size(), before + 1);
        // Just the beginning is compared, as the reader's reason after it depends on how the file
        // is broken.
        EXPECT_TRUE(messages().back().text.startsWith("Import file is not valid.\nunzip error: "))
            << messages().back().text.toStdString();
        EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Import Games");
    }
    EXPECT_TRUE(opened.isEmpty());
}

// An archive whose files the import window cannot read is refused there (it gives no window): the
// organiser is back at once, as after the refusals above.
TEST_F(LeagueOrganiserWindow, AGameArchiveTheImportWindowRefusesGivesTheOrganiserBack)
{
    OrganiserLinks links;
    bool asked = false;
    // Notes that it was asked and gives no window, as the import window does when it refuses the
    // files.
    links.windows["frmImportGames"] = [&](Program&, LeagueOrganiser&) -> QWidget* {
        asked = true;
        return nullptr;
    };
    open(std::move(links));
    CGZipFiles zip;
    zip.ZipFileName = folder.path() + "/games.zip";
    for (const char* name : {"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"}) {
        QFile file(folder.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The names are right and the content is not. The archive check looks for the files, not
        // into them, so it lets this one through to the window.
        file.write("a word\r\n");
        file.close();
        zip.AddFile(file.fileName());
    }
    ASSERT_EQ(zip.MakeZipFile(), 0);
    folder.fakes.files->choices.push_back(zip.ZipFileName);
    window->chkImport->click();
    // Shows that the archive passed the check; otherwise the two lines below would hold without
    // the case being reached.
    EXPECT_TRUE(asked);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
