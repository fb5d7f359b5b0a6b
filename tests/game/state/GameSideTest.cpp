// A side's box-score lines and line score: finding active lines, and lists that grow.
#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace {

// Lines 1..n of a side, line i in slot i at the given positions, all active.
void fillSide(GameSide& side, const std::vector<const char*>& positions)
{
    // Entry i gets slot i + 1 and player 101 + i, so the index a search returns is one less than
    // the slot.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GameBatterEntry batter;
        batter.BattingSlot = std::uint8_t(i + 1);
        batter.Active = true;
        batter.PlayerID = int(101 + i);
        side.GameBatters.push_back(batter);
        GameFielderEntry fielder;
        fielder.BattingSlot = batter.BattingSlot;
        fielder.Position = positions[i];
        fielder.Active = true;
        side.GameFielders.push_back(fielder);
    }
}

} // namespace

TEST(GameSide, FindsTheActiveLineOfASlotOrPosition)
{
    GameSide side;
    fillSide(side, {"CF", "SS", "1B", "LF", "RF", "3B", "C ", "2B", "DH", "P "});
    side.GameBatters[3].Active = false; // slot 4 replaced by line 11
    // The copy keeps slot 4 but is taken after the line was made inactive, so Active has to be set
    // again.
    GameBatterEntry substitute = side.GameBatters[3];
    substitute.Active = true;
    substitute.PlayerID = 500;
    side.GameBatters.push_back(substitute);

    // Slot 4 has two lines, and the search must pass over the inactive one at index 3 to reach
    // index 10. Slots 12 and 0 have no line at all.
    const struct {
        int slot;
        std::optional<std::size_t> found;
    } batters[] = {{4, 10}, {1, 0}, {10, 9}, {12, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : batters)
        EXPECT_EQ(FindGameBatter(side, c.slot), c.found) << "slot " << c.slot;

    // Position codes are two characters wide, with a trailing blank after a single letter, and are
    // compared in full.
    EXPECT_EQ(FindGameFielder(side, "C "), 6u);
    EXPECT_EQ(FindGameFielder(side, "C"), std::nullopt) << "a one-letter position names nobody";
    EXPECT_EQ(FindGameFielderInSlot(side, 2), 1u);
    side.GameFielders[1].Active = false;
    EXPECT_EQ(FindGameFielder(side, "SS"), std::nullopt);
}

TEST(GameSide, AThirtyFirstInningAndAnEleventhPitcherAreKept)
{
    GameState game;
    // The runs are the inning modulo 3, so inning 31 holds 1 and inning 30 holds 0.
    for (int inning = 1; inning <= 31; ++inning)
        game.Home.setRunsInInning(inning, std::int16_t(inning % 3));
    EXPECT_EQ(game.Home.runsInInning(31), 1);
    EXPECT_EQ(game.Home.runsInInning(30), 0);
    EXPECT_EQ(game.Home.runsInInning(32), 0) << "an inning not reached";
    // Writing inning 40 directly makes the list long enough for it, with one entry for each inning
    // up to 40.
    game.Visitor.setRunsInInning(40, 2);
    EXPECT_EQ(game.Visitor.RunsByInning.size(), 40u);

    for (int n = 1; n <= 11; ++n) {
        UsedPitcherSlot pitcher;
        pitcher.PitcherID = 900 + n;
        game.Visitor.UsedPitchers.push_back(pitcher);
    }
    ASSERT_NE(game.Visitor.currentPitcher(), nullptr);
    // The current pitcher is the last one added: 900 + 11 = 911.
    EXPECT_EQ(game.Visitor.currentPitcher()->PitcherID, 911);
    EXPECT_EQ(game.Visitor.UsedPitchers.size(), 11u);
}
