// Where the chances of an error fall, from the shipped fielding chart.
#include "transfer/lahman/calibration/ErrorChanceShares.h"

#include "program/Program.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(ErrorChanceShares, TheShippedChartGivesTheOutsToTheOutfieldAndTheECellsToTheInfield)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const ErrorChanceShares shares = errorChanceShares(*program->CommonDb, {0.5, 0.3, 0.2});
    EXPECT_NEAR(std::accumulate(shares.outs.begin(), shares.outs.end(), 0.0), 1, 1e-12);
    EXPECT_NEAR(std::accumulate(shares.cells.begin(), shares.cells.end(), 0.0), 1, 1e-12);
    // The errors row: SS 42 and 3B 38 and half of IM's 6 ... the outfield's 48 of 216.
    EXPECT_NEAR(shares.cells[6], 48 / 216.0, 1e-12);
    EXPECT_NEAR(shares.cells[1], 16 / 216.0, 1e-12) << "catchers";
    // Outs: half ground balls (P 20, C 4 of 216), three tenths fly balls (P 2, C 8, the outfield
    // 164), a fifth flies to the outfield.
    EXPECT_NEAR(shares.outs[1], (0.5 * 4 + 0.3 * 8) / 216, 1e-12);
    EXPECT_NEAR(shares.outs[6], (0.3 * 164 + 0.2 * 216) / 216, 1e-12);
    // A catcher's chances come mostly from the "E" cells, an outfielder's from the outs.
    EXPECT_LT(positionOutErrorShare(shares, 1, 0.45), 0.2);
    EXPECT_GT(positionOutErrorShare(shares, 6, 0.45), 0.6);
    EXPECT_EQ(positionOutErrorShare(shares, 6, 0), 0);
}
