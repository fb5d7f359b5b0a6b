// The box score's starting lines.
#include "game/record/BoxScore.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

TEST(BoxScore, EachSideStartsWithItsLineupAndUnderTheDHWithItsPitchersLine)
{
    for (bool useDH : {false, true}) {
        GameState game;
        for (Side s : BothSides) {
            LineupDetails& lineup = game.side(s).LineupDetails;
            for (int slot = 1; slot <= 9; ++slot) {
                // Home slots get 201 to 209 and visitors 101 to 109, with 299 and 199 for the
                // pitchers, so a line's number tells both its side and whether it came from a slot
                // or from the pitcher.
                lineup.PlayerID[slot] = (s == Side::Home ? 200 : 100) + slot;
                lineup.PlayerType[slot] = slot == 9 && !useDH ? "P" : "B";
                lineup.Position[slot] = slot == 9 && !useDH ? "P " : "CF";
            }
            lineup.PitcherID = s == Side::Home ? 299 : 199;
            lineup.PitcherName = "Starter";
        }
        // Three stale lines on one side make the size check fail if the setup appends to the list
        // instead of replacing it.
        game.Home.GameBatters.resize(3); // left from nothing: replaced
        SetupBoxScore(game, useDH);

        const std::size_t lines = useDH ? 10 : 9;
        for (Side s : BothSides) {
            const GameSide& side = game.side(s);
            ASSERT_EQ(side.GameBatters.size(), lines);
            ASSERT_EQ(side.GameFielders.size(), lines);
            ASSERT_EQ(side.UsedPitchers.size(), 1u);
            EXPECT_EQ(side.currentPitcher()->PitcherID, side.LineupDetails.PitcherID);
            for (std::size_t i = 0; i < lines; ++i) {
                // Under the DH this runs to 10: the pitcher's own line follows the nine batters.
                EXPECT_EQ(side.GameBatters[i].BattingSlot, i + 1);
                EXPECT_TRUE(side.GameBatters[i].Active);
                EXPECT_EQ(side.GameFielders[i].PlayerID, side.GameBatters[i].PlayerID);
            }
        }
        // With the DH, slot 9 is a "B" in "CF", so "P" and 299 can only come from the pitcher's
        // details.
        const GameBatterEntry& last = game.Home.GameBatters.back();
        EXPECT_EQ(last.PlayerType, "P");
        EXPECT_EQ(last.Position, "P ");
        EXPECT_EQ(last.PlayerID, useDH ? 299 : 209) << (useDH ? "the pitcher's own line" : "the pitcher batting ninth");
    }
}
