// Clearing the game rosters and the pitcher fatigue warning.
#include "game/data/GameRosters.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

// Fills a game state by hand, calls one roster function on it and checks what is left. Clearing
// the rosters empties the players' lines, the used pitchers and the line score, while clearing the
// lineups blanks the slots, the runners and the pitcher along with the batter and resting pitcher
// lists. The fatigue check returns its warnings as texts and raises a flag in the game that a
// replacement is required.
TEST(GameRosters, ClearingTheRostersEmptiesLinesPitchersAndLineScore)
{
    GameState game;
    game.Visitor.GameBatters.resize(12);
    game.Home.GameFielders.resize(3);
    game.Home.UsedPitchers.resize(2);
    game.Home.UsedPitchers[1].SaveFlag = true;
    game.Visitor.Runs = 5;
    game.Home.setRunsInInning(9, 2);
    ClearGameRosters(game);
    EXPECT_TRUE(game.Visitor.GameBatters.empty());
    EXPECT_TRUE(game.Home.GameFielders.empty());
    EXPECT_EQ(game.Home.currentPitcher(), nullptr) << "no save carried into the next game";
    EXPECT_EQ(game.Visitor.Runs, 0);
    EXPECT_EQ(game.Home.runsInInning(9), 0);
}

TEST(GameRosters, ClearingTheLineupsBlanksSlotsRunnersAndPitcher)
{
    GameState game;
    game.Visitor.LineupDetails.PlayerName[4] = "Slugger";
    game.Visitor.LineupDetails.Position[4] = "1B";
    game.Visitor.LineupDetails.ErrorRating[4] = "C";
    game.Home.LineupDetails.RunnerOnSecond = 6;
    game.Home.LineupDetails.ScoredOnPlay[2] = 3;
    game.Home.LineupDetails.PitcherID = 9;
    game.Home.LineupDetails.AutoOutRoll12 = true;
    game.Home.LineupDetails.BatterUp = 5;
    game.Visitor.Batters.resize(20);
    game.Home.RestingPitchers.resize(2);
    ClearGameLineups(game);
    EXPECT_EQ(game.Visitor.LineupDetails.PlayerName[4], "");
    // Blank is not the same for every field: a name becomes empty, a position two spaces and an
    // error rating one space. Code that compares these fields depends on the exact width.
    EXPECT_EQ(game.Visitor.LineupDetails.Position[4], "  ");
    EXPECT_EQ(game.Visitor.LineupDetails.ErrorRating[4], " ");
    EXPECT_EQ(game.Home.LineupDetails.RunnerOnSecond, 0);
    EXPECT_EQ(game.Home.LineupDetails.ScoredOnPlay[2], 0);
    EXPECT_EQ(game.Home.LineupDetails.PitcherID, 0);
    EXPECT_EQ(game.Home.LineupDetails.PitcherErrorRating, " ");
    EXPECT_FALSE(game.Home.LineupDetails.AutoOutRoll12);
    EXPECT_EQ(game.Home.LineupDetails.BatterUp, 5) << "the lineup window sets it";
    EXPECT_TRUE(game.Visitor.Batters.empty());
    EXPECT_TRUE(game.Home.RestingPitchers.empty());
}

TEST(GameRosters, FatigueWarnsEachSideWithTheLeaguesLimit)
{
    GameState game;
    game.Visitor.UsedPitchers.resize(2);
    game.Home.UsedPitchers.resize(3);
    // The flag is set on the last pitcher of each list, at index 1 of two and index 2 of three.
    game.Visitor.UsedPitchers[1].MustBeReplaced = true;
    game.Home.UsedPitchers[2].MustBeReplaced = true;
    // The limit counts thirds of an inning: 10 is three innings and one third, written 3.1, and 15
    // is an even 5, written without a fraction. The visitors' warning comes first.
    EXPECT_EQ(CheckPitcherFatigue(game, 10),
        (std::vector<QString>{"Visitors Pitcher has thrown 3.1 Innings - Must be replaced.",
            "Home Pitcher has thrown 3.1 Innings - Must be replaced."}));
    EXPECT_EQ(FatigueWarningTitle, "Pitcher Fatigue");
    EXPECT_TRUE(game.ReplacementRequired);

    game.ReplacementRequired = false;
    // A side whose defence has changed gets no warning, although its pitcher is still marked.
    game.Visitor.DefenseChanged = true;
    EXPECT_EQ(
        CheckPitcherFatigue(game, 15), (std::vector<QString>{"Home Pitcher has thrown 5 Innings - Must be replaced."}));

    game.Home.DefenseChanged = true;
    // Reset by hand, so that the last check shows the call itself did not raise the flag again.
    game.ReplacementRequired = false;
    EXPECT_TRUE(CheckPitcherFatigue(game, 15).empty());
    EXPECT_FALSE(game.ReplacementRequired);
}
