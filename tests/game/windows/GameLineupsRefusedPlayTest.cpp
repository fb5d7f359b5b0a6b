// Play refused before a game on the lineup window: a hurt pitcher a saved lineup plays in the
// field, and the person's lineup kept as it stands when the refused side is shown.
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

} // namespace lineupwindow
