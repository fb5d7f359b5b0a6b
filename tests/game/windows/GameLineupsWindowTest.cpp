// The lineup window on the offscreen platform: a person sets both lineups and starts the game,
// cancels before a game and during one, and sends in a pinch hitter during play.
#include "game/windows/GameLineupsWindowFixture.h"

#include "support/WheelTurn.h"

#include <QKeySequence>

namespace lineupwindow {

TEST_F(LineupWindow, APersonSetsBothLineupsAndStartsTheGame)
{
    openPreGame(ManagerRoles::all(false));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Visiting Club (VIS) @ Home Club (HOM) (05/10/1985)");
    EXPECT_EQ(window->lblTeamColors->text(), "Visiting Club (VIS)");
    EXPECT_EQ(window->chkOpponent->text(), "Home Club (HOM) &Lineup");
    EXPECT_EQ(window->tabRoster->currentIndex(), int(RosterViewKind::PitcherChart)) << "the pitchers first";
    EXPECT_EQ(window->cmbTeamLineups->itemText(0), " 1) Lineup 1");
    EXPECT_EQ(lineupCell(*window, 1, LineupNameCol), "") << "a person's side starts without a lineup";

    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList({"Choose Lineup for Visitor Team"}));
    EXPECT_EQ(boxes().last().title, "Choose Pitchers and Lineups");

    for (const Side side : BothSides) {
        const GameReadyTeam& team = side == Side::Visitor ? fixture.visitors : fixture.home;
        if (side == Side::Home)
            window->chkOpponent->click();
        ASSERT_EQ(window->sideShown(), side);
        chooseEntry(window->cmbTeamLineups, 0);
        EXPECT_EQ(lineupCell(*window, 1, LineupNameCol), team.teamId + " CF");
        EXPECT_EQ(lineupCell(*window, 8, LineupPosCol), "C");
        dragToLineup(*window, window->grdPlayers, team.teamId + " Starter 1", LineupPitcherRow);
        EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), team.teamId + " Starter 1");
        EXPECT_EQ(lineupCell(*window, 9, LineupNameCol), team.teamId + " Starter 1") << "he bats ninth";
        EXPECT_EQ(lineupCell(*window, 9, LineupPosCol), "P");
        EXPECT_EQ(game().side(side).StarterID, team.starters[0]);
    }
    window->chkOpponent->click();
    EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "VIS Starter 1")
        << "back on the visitors, their lineup as it was left";

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    EXPECT_FALSE(window->isVisible()) << "the window stays, hidden, for the game";
    ASSERT_TRUE(window->gameScreen());
    EXPECT_TRUE(window->gameScreen()->isVisible());
    EXPECT_EQ(game().Visitor.LineupDetails.PitcherName, "VIS Starter 1");
    EXPECT_EQ(game().Home.LineupDetails.PlayerName[1], "HOM CF");
    EXPECT_EQ(game().Visitor.StartLineupIdx, 1);
    ASSERT_EQ(game().Home.UsedPitchers.size(), 1u) << "the box score is set up";
    EXPECT_EQ(game().Home.UsedPitchers[0].PitcherName, "HOM Starter 1");
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher);
    EXPECT_FALSE(game().Modes.QuickPlayActive);
}

// A person scrolling past the saved lineups' list does not load one over the lineup being set.
TEST_F(LineupWindow, TheWheelChoosesASavedLineupOnlyOnceItsListHasTheFocus)
{
    openPreGame(ManagerRoles::all(false));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    turnWheelOver(*window->cmbTeamLineups, -1);
    EXPECT_EQ(window->cmbTeamLineups->currentIndex(), -1);
    EXPECT_EQ(lineupCell(*window, 1, LineupNameCol), "");

    window->cmbTeamLineups->setFocus();
    turnWheelOver(*window->cmbTeamLineups, -1);
    EXPECT_EQ(window->cmbTeamLineups->currentIndex(), 0);
    EXPECT_EQ(lineupCell(*window, 1, LineupNameCol), "VIS CF");
}

// A saved lineup whose pitcher rests shows him ninth and the pitcher row empty. Dragged from his
// slot onto the pitcher row he is refused in the words of Play, and the lineup stays as it was
// (he used to become the starter and leave the ninth slot empty).
TEST_F(LineupWindow, ARestingStarterDroppedOnThePitcherRowIsRefusedAndTheLineupStays)
{
    for (const GameReadyTeam* team : {&fixture.visitors, &fixture.home})
        SeasonBuilder(*program().season.SeasonDb)
            .update("ZOLTPitchers", "playerID", team->starters[0],
                {{"PitcherRestDays", 3}, {"PitchedOnDay", program().pregame.GameDayNbr - 1}});
    openPreGame(ManagerRoles::all(false));
    for (const Side side : BothSides) {
        const GameReadyTeam& team = side == Side::Visitor ? fixture.visitors : fixture.home;
        if (side == Side::Home)
            window->chkOpponent->click();
        chooseEntry(window->cmbTeamLineups, 0);
        const QString resting = team.teamId + " Starter 1";
        ASSERT_EQ(lineupCell(*window, 9, LineupNameCol), resting);
        ASSERT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "");
        boxes().shown.clear();
        dragSlotOntoPitcherRow(*window, 9);
        const QString sideName = side == Side::Visitor ? "Visitor" : "Home";
        EXPECT_EQ(boxTexts(),
            QStringList{"Selected " + sideName + " Pitcher " + resting + " is resting - cannot start a game"});
        EXPECT_EQ(lineupCell(*window, 9, LineupNameCol), resting);
        EXPECT_EQ(lineupCell(*window, 9, LineupPosCol), "P");
        EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "");
        EXPECT_EQ(game().side(side).StarterID, 0);

        // A starter who has rested takes the row and the ninth slot.
        dragToLineup(*window, window->grdPlayers, team.teamId + " Starter 2", LineupPitcherRow);
        EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), team.teamId + " Starter 2");
        EXPECT_EQ(lineupCell(*window, 9, LineupNameCol), team.teamId + " Starter 2");
    }
    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
}

// Without the DH a starter dropped on the pitcher row bats ninth; dragged from there back onto
// his own row he keeps batting ninth as "P" (the slot used to lose its position, and Play said
// "Position missing in Visitor Lineup.").
TEST_F(LineupWindow, AStarterDraggedFromTheNinthSlotOntoHisOwnPitcherRowKeepsHisSlot)
{
    openPreGame(ManagerRoles::all(false));
    for (const Side side : BothSides) {
        const GameReadyTeam& team = side == Side::Visitor ? fixture.visitors : fixture.home;
        if (side == Side::Home)
            window->chkOpponent->click();
        chooseEntry(window->cmbTeamLineups, 0);
        const QString starter = team.teamId + " Starter 2";
        dragToLineup(*window, window->grdPlayers, starter, LineupPitcherRow);
        ASSERT_EQ(lineupCell(*window, 9, LineupNameCol), starter);
        dragSlotOntoPitcherRow(*window, 9);
        EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), starter);
        EXPECT_EQ(lineupCell(*window, 9, LineupNameCol), starter);
        EXPECT_EQ(lineupCell(*window, 9, LineupPosCol), "P");
        EXPECT_EQ(game().side(side).StarterID, team.starters[1]);
    }
    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    EXPECT_EQ(game().Visitor.LineupDetails.PitcherName, "VIS Starter 2");
    EXPECT_EQ(game().Home.LineupDetails.PitcherName, "HOM Starter 2");
}

TEST_F(LineupWindow, AClubNameWithAnAmpersandReadsWholeOnTheOpponentButtonWhoseKeyStaysAltL)
{
    game().Home.TeamName = QStringLiteral("Texas A&M (HOM)");
    openPreGame(ManagerRoles::all(false));
    EXPECT_EQ(window->chkOpponent->text(), "Texas A&&M (HOM) &Lineup");
    EXPECT_EQ(QKeySequence::mnemonic(window->chkOpponent->text()), QKeySequence("Alt+L"));
}

TEST_F(LineupWindow, TheComputersSideComesWithItsStarterAndLineup)
{
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};
    openPreGame(roles);
    chooseEntry(window->cmbTeamLineups, 1);
    EXPECT_TRUE(window->optvsLeft->isChecked()) << "the visitors' lineup against left-handers";
    window->chkOpponent->click();
    EXPECT_TRUE(window->optvsRight->isChecked()) << "the computer's lineup against the visitors' right-hander";
    EXPECT_FALSE(window->grdLineups->isEnabled()) << "the computer sets this lineup";
    EXPECT_FALSE(window->cmbTeamLineups->isEnabled());
    EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "HOM Starter 1");
    EXPECT_EQ(window->lblOppPitcher->text(), "") << "the visitors have no starter yet";
    window->chkOpponent->click();
    EXPECT_EQ(window->lblOppPitcher->text(), "vs HOM Starter 1 (R)");
}

// The hand shown is the shown side's own: a side whose lineup is not chosen yet shows none, not
// the computer's hand from the side shown before, and gets its own back once it is chosen.
TEST_F(LineupWindow, ASideShowsTheHandOfItsOwnLineupOrNone)
{
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};
    openPreGame(roles);
    window->chkOpponent->click();
    ASSERT_TRUE(window->optvsRight->isChecked()) << "the computer's lineup against the visitors' right-hander";
    window->chkOpponent->click();
    EXPECT_FALSE(window->optvsLeft->isChecked());
    EXPECT_FALSE(window->optvsRight->isChecked()) << "the visitors have chosen no lineup yet";
    chooseEntry(window->cmbTeamLineups, 1);
    EXPECT_TRUE(window->optvsLeft->isChecked());
    window->chkOpponent->click();
    window->chkOpponent->click();
    EXPECT_TRUE(window->optvsLeft->isChecked()) << "the visitors' lineup chosen before";
}

// With actual usage the computer may start a reliever with real starts when no starter can; Play
// used to refuse its own choice ("Selected Home Relief Pitcher cannot start a game").
TEST_F(LineupWindow, TheComputersRelieverWithRealStartsStartsAtPlay)
{
    Database& season = *program().season.SeasonDb;
    giveRealLines();
    for (const qint32 starter : fixture.home.starters)
        SeasonBuilder(season).update("ZOLTPitchers", "playerID", starter,
            {{"PitcherRestDays", 3}, {"PitchedOnDay", program().pregame.GameDayNbr - 1}});
    program().rules.FactorActualUsage = -1;
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};
    openPreGame(roles);
    window->chkOpponent->click();
    ASSERT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "HOM Reliever 1");
    window->chkOpponent->click();
    chooseEntry(window->cmbTeamLineups, 0);
    dragToLineup(*window, window->grdPlayers, "VIS Starter 1", LineupPitcherRow);

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ASSERT_TRUE(window->gameScreen());
    EXPECT_EQ(game().Home.LineupDetails.PitcherName, "HOM Reliever 1");
    ASSERT_EQ(game().Home.UsedPitchers.size(), 1u);
    EXPECT_EQ(game().Home.UsedPitchers[0].PitcherName, "HOM Reliever 1");
}

// A person may save a reliever in the computer's rotation. With actual usage and real starts he
// starts from it, as Play lets him start; the rotation used to refuse him and leave Play disabled.
// Without actual usage the person is told to mend the rotation.
TEST_F(LineupWindow, TheSavedRotationsRelieverWithRealStartsStartsUnderActualUsage)
{
    giveRealLines();
    program().season.SeasonDb->execute("UPDATE Lineups SET playerID1 = ? WHERE LineupID = ?",
        {fixture.home.relievers[1], fixture.home.listIds.at("S")});
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};

    openPreGame(roles);
    EXPECT_EQ(boxTexts(),
        QStringList{"Home Lineups - Saved starting rotation pitcher HOM Reliever 2 is reliever and cannot be used as "
                    "Starting Pitcher.\nGo to Team Management screen to update saved Starting Rotation."});
    EXPECT_FALSE(window->cmdPlay->isEnabled());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    program().rules.FactorActualUsage = -1;
    boxes().shown.clear();
    openPreGame(roles);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ASSERT_TRUE(window->cmdPlay->isEnabled());
    chooseEntry(window->cmbTeamLineups, 0);
    dragToLineup(*window, window->grdPlayers, "VIS Starter 1", LineupPitcherRow);
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ASSERT_TRUE(window->gameScreen());
    EXPECT_EQ(game().Home.LineupDetails.PitcherName, "HOM Reliever 2");
}

TEST_F(LineupWindow, CancelBeforeAGameGoesBackToTheMainMenu)
{
    openPreGame(ManagerRoles::all(false));
    window->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the window is gone";
    EXPECT_EQ(menu.returns, 1);

    openPreGame(ManagerRoles::all(false));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "closed by the window manager: as Cancel";
    EXPECT_EQ(menu.returns, 2);
}

TEST_F(LineupWindow, CancelDuringPlayPutsTheLineupBackAsItWas)
{
    openInPlay();
    const LineupDetails details = game().Visitor.LineupDetails;
    const LineupRecord lineup = game().Visitor.Lineups[size_t(game().Visitor.LineupIdx - 1)];
    screen->chkLineup->click();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_EQ(window->cmdCancel->text(), "Cancel");
    EXPECT_FALSE(window->chkOpponent->isVisible());
    EXPECT_EQ(window->tabRoster->currentIndex(), int(RosterViewKind::BatterChart)) << "the side at bat";
    EXPECT_EQ(lineupCell(*window, 1, LineupLabelCol), "1>");

    dragToLineup(*window, window->grdPlayers, "VIS OF", 1);
    EXPECT_EQ(game().Visitor.LineupDetails.PlayerName[1], "VIS OF") << "the details follow every edit";
    window->cmdCancel->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(game().Visitor.LineupDetails, details);
    const LineupRecord& restored = game().Visitor.Lineups[size_t(game().Visitor.LineupIdx - 1)];
    EXPECT_EQ(restored.playerID, lineup.playerID);
    EXPECT_EQ(restored.Position, lineup.Position);
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(game().Visitor.GameBatters.size(), 9u) << "nothing reached the box score";
}

TEST_F(LineupWindow, UndoKeepsTheWindowOpenForTheChangeTheGameDemands)
{
    openInPlay();
    const LineupDetails details = game().Visitor.LineupDetails;
    window->openForChange(*screen, Side::Visitor, LineupChangeReason::Injury);
    EXPECT_EQ(window->cmdCancel->text(), "Undo");
    const QString third = lineupCell(*window, 3, LineupNameCol);
    dragToLineup(*window, window->grdPlayers, "VIS IF", 3);
    ASSERT_EQ(lineupCell(*window, 3, LineupNameCol), "VIS IF");
    window->cmdCancel->click();

    EXPECT_TRUE(window->isVisible()) << "the change must still be made";
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_EQ(game().Visitor.LineupDetails, details);
    EXPECT_EQ(lineupCell(*window, 3, LineupNameCol), third);
}

TEST_F(LineupWindow, APinchHitterGoesInDuringPlay)
{
    openInPlay();
    screen->chkLineup->click();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->cmbPos->findText("PH"), 9) << "the position list offers a pinch hitter";

    // A pinch hitter for a slot not up is confirmed; No takes the change back.
    const QString third = lineupCell(*window, 3, LineupNameCol);
    dragToLineup(*window, window->grdPlayers, "VIS IF", 3);
    boxes().answerNext(MsgAnswer::No);
    chooseEntry(window->cmbPos, window->cmbPos->findText("PH"));
    EXPECT_EQ(boxes().last().title, "Choose Player Position");
    EXPECT_EQ(lineupCell(*window, 3, LineupNameCol), third);

    dragToLineup(*window, window->grdPlayers, "VIS OF", 1);
    EXPECT_EQ(window->grdLineups->row(), 1);
    chooseEntry(window->cmbPos, window->cmbPos->findText("PH"));
    EXPECT_EQ(lineupCell(*window, 1, LineupPosCol), "PH");
    window->cmdPlay->click();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    const GameSide& visitors = game().Visitor;
    EXPECT_EQ(visitors.LineupDetails.PlayerName[1], "VIS OF");
    EXPECT_EQ(visitors.LineupDetails.Position[1], "PH");
    ASSERT_EQ(visitors.GameBatters.size(), 10u) << "a batting line for the pinch hitter";
    EXPECT_EQ(visitors.GameBatters.back().PlayerID, fixture.visitors.batters.at("OF"));
    EXPECT_EQ(screen->grdPlayers->grid().text(1, 3), "VIS OF");
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher);
    EXPECT_TRUE(screen->cmdPlay->isEnabled()) << "play goes on";
}

TEST_F(LineupWindow, APositionLeftOpenInTheFieldKeepsTheChangeOpen)
{
    openInPlay(false);
    window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
    EXPECT_EQ(window->tabRoster->currentIndex(), int(RosterViewKind::PitcherChart)) << "the side in the field";
    window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    const int shortstop = lineupRowAt(*window, "SS");
    ASSERT_NE(shortstop, 0);
    // A bench player the computer's lineup left out.
    QString bench;
    for (const char* key : {"IF", "OF", "1B2", "C2", "DH"}) {
        const QString name = QStringLiteral("HOM ") + key;
        bool inLineup = false;
        for (int slot = 1; slot <= 9; ++slot)
            inLineup = inLineup || game().Home.LineupDetails.PlayerName[slot] == name;
        if (!inLineup && bench.isEmpty())
            bench = name;
    }
    dragToLineup(*window, window->grdPlayers, bench, shortstop);
    EXPECT_EQ(lineupCell(*window, shortstop, LineupPosCol), "") << "his position is chosen next";

    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList({"Position missing in Home Lineup."}));
    EXPECT_TRUE(fakes.prompter->asked.empty());

    chooseEntry(window->cmbPos, window->cmbPos->findText("LF"));
    window->cmdPlay->click();
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text, "Home Team Lineup positions are Incomplete");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_TRUE(game().ReplacementRequired);

    chooseEntry(window->cmbPos, window->cmbPos->findText("SS"));
    window->cmdPlay->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(game().ReplacementRequired);
    EXPECT_EQ(game().Home.LineupDetails.PlayerName[shortstop], bench);
    EXPECT_EQ(game().Home.LineupDetails.Position[shortstop], "SS");
    ASSERT_EQ(game().Home.GameFielders.size(), 10u) << "a fielding line for him";
    EXPECT_EQ(game().Home.GameFielders.back().PlayerName, bench);
}

TEST_F(LineupWindow, APitcherSentInToFieldLeavesTheMoundToThePitcherInTheGame)
{
    for (const bool useDH : {true, false}) {
        SCOPED_TRACE(useDH ? "with the DH" : "without the DH");
        program().rules.LeagueDH = useDH ? -1 : 0;
        openInPlay(false);
        GameSide& home = game().Home;
        ASSERT_EQ(program().pregame.UseDH, useDH);
        const std::int32_t onTheMound = home.LineupDetails.PitcherID;
        ASSERT_NE(onTheMound, 0);
        const std::size_t pitchingLines = home.UsedPitchers.size();
        window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
        ASSERT_EQ(window->tabRoster->currentIndex(), int(RosterViewKind::PitcherChart));
        const int shortstop = lineupRowAt(*window, "SS");
        ASSERT_NE(shortstop, 0);
        const QString reliever = QStringLiteral("HOM Reliever 3");
        dragToLineup(*window, reliever, shortstop);
        chooseEntry(window->cmbPos, window->cmbPos->findText("SS"));
        window->cmdPlay->click();

        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(home.LineupDetails.PlayerName[shortstop], reliever);
        EXPECT_EQ(home.LineupDetails.Position[shortstop], "SS");
        EXPECT_EQ(home.LineupDetails.PitcherID, onTheMound) << "the man pitching stays on the mound";
        EXPECT_EQ(home.UsedPitchers.size(), pitchingLines) << "no pitching line for the new shortstop";
        EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher) << "no stamina check for a pitcher who stays";
        screen->close();
        window->close();
        QCoreApplication::processEvents();
    }
}

// Under the DH a starter put in a fielding slot too would pitch and play the field at once: Play
// refuses the lineup as incomplete (the game used to start with him on the mound and at first).
TEST_F(LineupWindow, UnderTheDHAStarterWhoAlsoFieldsIsRefused)
{
    program().rules.LeagueDH = -1;
    openPreGame(ManagerRoles::all(false));
    ASSERT_TRUE(program().pregame.UseDH);
    for (const Side side : {Side::Home, Side::Visitor}) {
        window->chkOpponent->click();
        ASSERT_EQ(window->sideShown(), side);
        chooseEntry(window->cmbTeamLineups, 2);
        const QString teamId = side == Side::Visitor ? "VIS" : "HOM";
        dragToLineup(*window, window->grdPlayers, teamId + " Starter 1", LineupPitcherRow);
    }
    const int first = lineupRowAt(*window, "1B");
    ASSERT_NE(first, 0);
    dragToLineup(*window, window->grdPlayers, "VIS Starter 1", first);
    window->grdLineups->setCurrentIndex(window->grdLineups->model()->index(first, LineupPosCol));
    chooseEntry(window->cmbPos, window->cmbPos->findText("1B"));
    ASSERT_EQ(lineupCell(*window, first, LineupNameCol), "VIS Starter 1");
    ASSERT_EQ(lineupCell(*window, first, LineupPosCol), "1B");
    ASSERT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "VIS Starter 1");

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList{"Visitor Team Lineup positions are Incomplete"});
    EXPECT_FALSE(window->gameScreen());

    window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(*window, "VIS 1B", first);
    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ASSERT_TRUE(window->gameScreen());
    EXPECT_EQ(game().Visitor.LineupDetails.PitcherName, "VIS Starter 1");
    EXPECT_EQ(game().Visitor.LineupDetails.PlayerName[first], "VIS 1B");
}

TEST_F(LineupWindow, APitcherMadeThePitcherAndThenSentToFieldLeavesTheMoundForSomeoneElse)
{
    program().rules.LeagueDH = -1;
    openInPlay(false);
    GameSide& home = game().Home;
    ASSERT_TRUE(program().pregame.UseDH);
    window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
    const int shortstop = lineupRowAt(*window, "SS");
    ASSERT_NE(shortstop, 0);
    const QString fielder = QStringLiteral("HOM Reliever 3");
    dragToLineup(*window, fielder, shortstop);
    chooseEntry(window->cmbPos, window->cmbPos->findText("P"));
    chooseEntry(window->cmbPos, window->cmbPos->findText("SS"));
    window->cmdPlay->click();
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text, "Home Team Lineup positions are Incomplete") << "nobody pitches";
    EXPECT_TRUE(window->isVisible());

    const QString reliever = QStringLiteral("HOM Reliever 1");
    dragToLineup(*window, reliever, LineupPitcherRow);
    window->cmdPlay->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(home.LineupDetails.PitcherName, reliever);
    EXPECT_EQ(home.LineupDetails.PlayerName[shortstop], fielder);
    EXPECT_EQ(home.LineupDetails.Position[shortstop], "SS");
}

// Without the DH a man in the game keeps his place in the batting order: a pitcher who went to
// left field and comes back to pitch, dragged onto the pitcher row or given "P" in his slot,
// pitches where he bats on his own stamina, and the change waits until left field is filled.
TEST_F(LineupWindow, APitcherBackFromLeftFieldPitchesInHisOwnSlot)
{
    const QString fielder = QStringLiteral("HOM Reliever 3");
    struct Road {
        const char* what;
        std::function<void(int)> take;
    };
    const Road roads[] = {
        {"dragged onto the pitcher row", [&](int) { dragToLineup(*window, fielder, LineupPitcherRow); }},
        {"given P in his slot",
            [&](int left) {
                window->grdLineups->setCurrentIndex(window->grdLineups->model()->index(left, LineupPosCol));
                chooseEntry(window->cmbPos, window->cmbPos->findText("P"));
            }},
    };
    program().rules.LeagueDH = 0;
    program().rules.PitcherStamina = 1;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        openInPlay(false);
        ASSERT_FALSE(program().pregame.UseDH);
        const LineupDetails& home = game().Home.LineupDetails;
        window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
        const int left = lineupRowAt(*window, "LF");
        const int pitcherSlot = lineupRowAt(*window, "P");
        ASSERT_NE(left, 0);
        ASSERT_NE(pitcherSlot, 0);
        const QString starter = lineupCell(*window, pitcherSlot, LineupNameCol);
        dragToLineup(*window, fielder, left);
        chooseEntry(window->cmbPos, window->cmbPos->findText("LF"));
        window->cmdPlay->click();
        ASSERT_FALSE(window->isVisible());
        ASSERT_EQ(home.PlayerName[left], fielder);

        window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
        road.take(left);
        EXPECT_EQ(lineupCell(*window, left, LineupNameCol), fielder);
        EXPECT_EQ(lineupCell(*window, left, LineupPosCol), "P") << "he pitches where he bats";
        EXPECT_EQ(lineupCell(*window, pitcherSlot, LineupNameCol), starter) << "the pitcher's slot is left as it was";
        EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), fielder);
        window->cmdPlay->click();
        EXPECT_EQ(boxTexts(), QStringList());
        ASSERT_EQ(fakes.prompter->asked.size(), 1u);
        EXPECT_EQ(fakes.prompter->asked[0].text, "Home Team Lineup positions are Incomplete") << "nobody in left";
        EXPECT_TRUE(window->isVisible());

        window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
        dragToLineup(*window, QStringLiteral("HOM OF"), pitcherSlot);
        chooseEntry(window->cmbPos, window->cmbPos->findText("LF"));
        window->cmdPlay->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(home.PlayerName[left], fielder);
        EXPECT_EQ(home.Position[left], "P ");
        EXPECT_EQ(home.PitcherName, fielder);
        EXPECT_EQ(home.PlayerName[pitcherSlot], "HOM OF");
        EXPECT_EQ(home.Position[pitcherSlot], "LF");
        // The relievers' tired rating is stored as 0 (read as 10), the starter's as 20: the other
        // copy of an internet game judges the stamina throw by the man on the mound.
        EXPECT_EQ(int(home.PitcherTiredRating), 10) << "he pitches on his own stamina, not the starter's";
        screen->close();
        window->close();
        QCoreApplication::processEvents();
    }
}

// A slot whose position the build does not rate keeps its letter as the change began: a pitcher
// put there to bat for himself is rated by the letter of the man he replaced, whatever an earlier
// step of the change made of the slot.
TEST_F(LineupWindow, APitcherBattingInAChangedSlotKeepsItsLetterAsTheChangeBegan)
{
    program().rules.LeagueDH = 0;
    program().rules.CFOutOfPosErrorRating = QStringLiteral("X");
    const QString reliever = QStringLiteral("HOM Reliever 3");
    const auto choose = [this](int slot, const char* position) {
        window->grdLineups->setCurrentIndex(window->grdLineups->model()->index(slot, LineupPosCol));
        chooseEntry(window->cmbPos, window->cmbPos->findText(position));
    };
    struct Change {
        const char* what;
        std::function<void(int)> make;
    };
    const Change changes[] = {
        {"the left fielder sent to centre, then a reliever dropped on his slot",
            [&](int left) {
                choose(left, "CF");
                dragToLineup(*window, reliever, left);
            }},
        {"a reliever dropped on the left fielder's slot, sent to centre, then made the pitcher",
            [&](int left) {
                dragToLineup(*window, reliever, left);
                choose(left, "CF");
                choose(left, "P");
            }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        openInPlay(false);
        ASSERT_FALSE(program().pregame.UseDH);
        const LineupDetails& home = game().Home.LineupDetails;
        const auto slotAt = [&](const QString& position) {
            for (int slot = 1; slot <= 9; ++slot)
                if (home.Position[slot] == position)
                    return slot;
            return 0;
        };
        const int left = slotAt("LF");
        const int pitcher = slotAt("P ");
        ASSERT_TRUE(left != 0 && pitcher != 0);
        const QString letter = home.ErrorRating[left];
        window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
        change.make(left);
        choose(pitcher, "LF");
        window->cmdPlay->click();

        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(home.PlayerName[left], reliever);
        EXPECT_EQ(home.Position[left], "P ");
        EXPECT_EQ(home.ErrorRating[left].toStdString(), letter.toStdString());
        screen->close();
        window->close();
        QCoreApplication::processEvents();
    }
}

} // namespace lineupwindow
