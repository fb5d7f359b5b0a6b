// Play refused on the lineup window: before a game a hurt pitcher a saved lineup plays in the
// field, and the person's lineup kept as it stands when the refused side is shown; in play a
// change for a computer's side that leaves more than its pitcher to the computer.
#include "game/windows/GameLineupsWindowFixture.h"

#include "game/rostergrids/RosterView.h"

namespace lineupwindow {

// A person's saved lineup may play a pitcher at a fielding position. Hurt, he is refused as a hurt
// batter is, with the roster showing the candidates for his place (the game used to start with
// him at third base).
TEST_F(LineupWindow, ASavedLineupsHurtPitcherAtThirdIsRefusedAsAHurtBatterIs)
{
    program().rules.UseYellowXInjuryChart = -1;
    Database& season = *program().season.SeasonDb;
    const qint32 hurt = fixture.visitors.relievers[1];
    season.execute("UPDATE ZOLTPitchers SET InjuredDays = 6, InjuredDaysRemaining = 6 WHERE playerID = ?", {hurt});
    const int third = 6;
    season.execute("UPDATE Lineups SET playerID6 = ?, PlayerType6 = 'P' WHERE LineupID = ?",
        {hurt, fixture.visitors.lineupIds[0]});
    openPreGame(ManagerRoles::all(false));
    for (const Side side : BothSides) {
        if (side == Side::Home)
            window->chkOpponent->click();
        chooseEntry(window->cmbTeamLineups, 0);
        dragToLineup(*window, window->grdPlayers, game().side(side).Team.teamID + " Starter 1", LineupPitcherRow);
    }
    window->chkOpponent->click();
    ASSERT_EQ(lineupCell(*window, third, LineupNameCol), "VIS Reliever 2");
    ASSERT_EQ(lineupCell(*window, third, LineupPosCol), "3B");

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList{"Selected Visitor batter VIS Reliever 2 is injured - cannot start game."});
    ASSERT_FALSE(window->gameScreen());
    EXPECT_EQ(window->sideShown(), Side::Visitor);
    EXPECT_EQ(window->cmbShowByPos->currentText(), "3B");

    window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(*window, "VIS IF", third);
    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ASSERT_TRUE(window->gameScreen());
    EXPECT_EQ(game().Visitor.LineupDetails.PlayerName[third], "VIS IF");
    EXPECT_EQ(game().Visitor.LineupDetails.Position[third], "3B");
}

// A side the computer runs unseen is left to it at Play, but not when its saved lineups name one
// man's two records (a trade joined him to his row on the club), which Play Thru refuses too: the
// game screen began with him batting fourth and fifth.
TEST_F(LineupWindow, AComputersLineupNamingOneMansTwoRecordsIsRefusedAtPlay)
{
    ASSERT_EQ(program().settings.DisplayCompMgrChanges, 0);
    Database& season = *program().season.SeasonDb;
    const qint32 left = fixture.visitors.batters.at("LF");
    const qint32 traded = fixture.visitors.batters.at("OF");
    const QString name = season.scalar("SELECT playerName FROM ZOLTBatters WHERE playerID = ?", {left}).toText();
    season.execute("UPDATE ZOLTBatters SET playerName = ?, LahmanPlayerID = 'twice01' WHERE playerID IN (?, ?)",
        {name, left, traded});
    for (const qint32 lineup : fixture.visitors.lineupIds)
        season.execute("UPDATE Lineups SET playerID4 = ? WHERE LineupID = ?", {traded, lineup});
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Visitor = {true, true, true};
    openPreGame(roles);
    window->chkOpponent->click();
    ASSERT_EQ(window->sideShown(), Side::Home);
    chooseEntry(window->cmbTeamLineups, 0);
    dragToLineup(*window, window->grdPlayers, "HOM Starter 1", LineupPitcherRow);

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList{"Duplicate player in Visitors lineup. ( " + name + ")"});
    EXPECT_FALSE(window->gameScreen());
}

// Without the DH a bench batter dropped on the starter's ninth slot takes it and empties the
// pitcher row. Play refuses the lineup, and the side is shown as the person left it: choosing its
// saved lineup again used to put the starter back in the ninth slot over the batter.
TEST_F(LineupWindow, ARefusedPlayShowsTheLineupAsThePersonLeftIt)
{
    openPreGame(ManagerRoles::all(false));
    ASSERT_FALSE(program().pregame.UseDH);
    for (const Side side : {Side::Home, Side::Visitor}) {
        window->chkOpponent->click();
        ASSERT_EQ(window->sideShown(), side);
        chooseEntry(window->cmbTeamLineups, 0);
        dragToLineup(*window, window->grdPlayers, game().side(side).Team.teamID + " Starter 1", LineupPitcherRow);
    }
    ASSERT_EQ(lineupCell(*window, 9, LineupNameCol), "VIS Starter 1");
    window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(*window, "VIS 1B2", 9);
    ASSERT_EQ(lineupCell(*window, 9, LineupNameCol), "VIS 1B2");
    ASSERT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "");
    const int entry = window->cmbTeamLineups->currentIndex();

    boxes().shown.clear();
    window->cmdPlay->click();
    EXPECT_EQ(boxTexts(), QStringList{"Selected Visitor Relief Pitcher cannot start a game"}) << "nobody pitches";
    ASSERT_FALSE(window->gameScreen());
    ASSERT_EQ(window->sideShown(), Side::Visitor);
    EXPECT_EQ(lineupCell(*window, 9, LineupNameCol), "VIS 1B2");
    EXPECT_EQ(lineupCell(*window, LineupPitcherRow, LineupNameCol), "");
    const LineupRecord& inUse = game().Visitor.Lineups[std::size_t(game().Visitor.LineupIdx - 1)];
    EXPECT_EQ(inUse.playerID[8], fixture.visitors.batters.at("1B2"));
    EXPECT_EQ(inUse.playerIDP, 0);
    EXPECT_EQ(window->cmbTeamLineups->currentIndex(), entry) << "the list shows the lineup in use";
    EXPECT_TRUE(window->optvsRight->isChecked()) << "and its hand";
}

// A person may change the lineup of a side whose substitutions the computer makes; in the field
// the computer brings in a missing pitcher and nothing else. Under the DH the designated hitter
// sent to a position already held leaves the side without one: Play refuses it as it refuses any
// other open position (it was taken, the computer brought in a pitcher, and the side played the
// field with two left fielders and no designated hitter). Without the DH the pitcher sent to a
// position already held leaves no slot for the computer's pitcher, and is refused as before.
TEST_F(LineupWindow, AComputersSideInTheFieldLeavesOnlyItsPitcherToTheComputer)
{
    const auto choose = [this](int row, const char* position) {
        window->grdLineups->setCurrentIndex(window->grdLineups->model()->index(row, LineupPosCol));
        chooseEntry(window->cmbPos, window->cmbPos->findText(position));
    };
    struct Change {
        const char* what;
        bool useDH;
        bool refused;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the designated hitter sent to left field", true, true, [&] { choose(lineupRowAt(*window, "DH"), "LF"); }},
        {"the pitcher taken off the mound under the DH", true, false,
            [this] {
                window->grdLineups->setCurrentIndex(
                    window->grdLineups->model()->index(LineupPitcherRow, LineupNameCol));
                QTest::keyClick(window->grdLineups, Qt::Key_Delete);
            }},
        {"the pitcher sent to left field without the DH", false, true,
            [&] { choose(lineupRowAt(*window, "P"), "LF"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        program().rules.LeagueDH = change.useDH ? -1 : 0;
        openInPlay();
        ASSERT_EQ(program().pregame.UseDH, change.useDH);
        ASSERT_EQ(game().fieldingSide(), Side::Home);
        ASSERT_TRUE(game().Roles.Home.Subs);
        window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
        ASSERT_TRUE(window->isVisible());
        ASSERT_NE(lineupRowAt(*window, change.useDH ? "DH" : "P"), 0);
        const std::int32_t pitcher = game().Home.LineupDetails.PitcherID;
        const std::size_t lines = game().Home.UsedPitchers.size();
        change.make();
        fakes.prompter->asked.clear();
        window->cmdPlay->click();

        if (change.refused) {
            ASSERT_EQ(fakes.prompter->asked.size(), 1u);
            EXPECT_EQ(fakes.prompter->asked[0].text, "Home Team Lineup positions are Incomplete");
            EXPECT_TRUE(window->isVisible()) << "the change goes on";
        } else {
            EXPECT_FALSE(window->isVisible());
            // Not the pitcher taken off the mound, whom the pitcher's sheet used to take back.
            const GameSide& home = game().Home;
            EXPECT_NE(home.LineupDetails.PitcherID, 0);
            EXPECT_NE(home.LineupDetails.PitcherID, pitcher) << "the computer brought in a pitcher";
            ASSERT_EQ(home.UsedPitchers.size(), lines + 1);
            EXPECT_EQ(home.UsedPitchers.back().PitcherID, home.LineupDetails.PitcherID);
        }
        screen->close();
        window->close();
        QCoreApplication::processEvents();
    }
}

// Under the DH, Del on the pitcher's row of a computer's side in the field leaves the mound to the
// computer. With its moves confirmed, its pitcher declined keeps the change in the window for the
// person to choose one; accepted, he comes in. The man taken off the mound is not offered again.
TEST_F(LineupWindow, AComputersPitcherTakenOffTheMoundUnderTheDHIsReplacedAndNotOfferedAgain)
{
    program().rules.LeagueDH = -1;
    program().settings.DisplayCompMgrChanges = -1;
    openInPlay();
    ASSERT_EQ(game().fieldingSide(), Side::Home);
    const GameSide& home = game().Home;
    const std::int32_t pitcher = home.LineupDetails.PitcherID;
    const QString pitcherName = home.LineupDetails.PitcherName.trimmed();
    window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
    window->grdLineups->setCurrentIndex(window->grdLineups->model()->index(LineupPitcherRow, LineupNameCol));
    QTest::keyClick(window->grdLineups, Qt::Key_Delete);

    fakes.prompter->asked.clear();
    fakes.prompter->answers.push_back(PromptAnswer::No);
    window->cmdPlay->click();
    ASSERT_EQ(fakes.prompter->asked.size(), 2u);
    EXPECT_TRUE(fakes.prompter->asked[0].text.contains("as the new pitcher."))
        << qPrintable(fakes.prompter->asked[0].text);
    EXPECT_EQ(fakes.prompter->asked[1].text, "Home Team Lineup positions are Incomplete");
    EXPECT_TRUE(window->isVisible()) << "the change goes on";
    EXPECT_EQ(home.UsedPitchers.size(), 1u);

    fakes.prompter->asked.clear();
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    window->cmdPlay->click();
    ASSERT_FALSE(fakes.prompter->asked.empty());
    EXPECT_TRUE(fakes.prompter->asked[0].text.contains("as the new pitcher."));
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(home.UsedPitchers.size(), 2u);
    EXPECT_NE(home.LineupDetails.PitcherID, pitcher);
    EXPECT_EQ(home.UsedPitchers.back().PitcherID, home.LineupDetails.PitcherID);

    window->openForChange(*screen, Side::Home, LineupChangeReason::LineupButton);
    window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
    GridView* roster = rosterShown(*window);
    const int row = rosterRow(roster, pitcherName);
    ASSERT_GE(row, 1);
    EXPECT_EQ(roster->grid().text(row, 0), "") << "he left the game";
}

} // namespace lineupwindow
