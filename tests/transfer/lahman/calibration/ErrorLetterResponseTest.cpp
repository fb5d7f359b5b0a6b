// How a position's errors follow the scale of its fielders' error indexes: the shipped error
// chart's letters, each fielder weighted by his games.
#include "transfer/lahman/calibration/ErrorLetterResponse.h"

#include "program/Program.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

RatingEraRates shortstops()
{
    RatingEraRates era;
    era.SSPORate = 1.6;
    era.SSARate = 2.8;
    era.SSDPRate = 0.55;
    era.SSErrorsRate = 0.1;
    return era;
}

} // namespace

TEST(ErrorLetterResponse, TheShippedLettersLetTheirIndexOf36Stand)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const ErrorRowStanding rows = errorRowStanding(*program->CommonDb);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_NEAR(rows[1], 1 / 36.0, 1e-12) << "A";
    EXPECT_NEAR(rows[19], 27 / 36.0, 1e-12) << "V";
    EXPECT_NEAR(rows[23], 1, 1e-12) << "Z";
}

TEST(ErrorLetterResponse, StandingRisesWithTheScaleUntilTheLettersReachZ)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    // A shortstop at the league's rate (index 27, "V") for 150 games and 675 chances, one at half
    // of it (14, "J") for 50 games and 222.5 chances: each weighs by his chances.
    const ErrorLetterResponse response({{"SS", 150, 240, 420, 80, 15}, {"SS", 50, 80, 140, 27, 2.5}}, shortstops(),
        errorRowStanding(*program->CommonDb));
    const double first = 675, second = 222.5, all = first + second;
    const struct {
        double scale, standing;
    } cases[] = {
        {1, (first * 27 + second * 14) / all / 36}, // V and J (13.5 -> 14)
        {0.5, (first * 14 + second * 4) / all / 36}, // 13.5 -> 14 J and 6.75 -> 7 C
        {1.4, (first * 36 + second * 20) / all / 36}, // 37.8 Z and 18.9 -> 19 M
        {3, 1}, // every letter Z
    };
    for (const auto& c : cases)
        EXPECT_NEAR(response.standing(c.scale), c.standing, 1e-9) << c.scale;
    const double wanted = response.standing(1) * 1.2;
    const double scale = response.scaleFor(wanted, 0.2, 3);
    EXPECT_GE(response.standing(scale), wanted);
    EXPECT_LT(response.standing(scale - 0.01), wanted) << "the smallest scale that reaches it";
    EXPECT_EQ(response.scaleFor(2, 0.2, 3), 3) << "more than every error standing: the largest";
    EXPECT_TRUE(ErrorLetterResponse().empty());
    EXPECT_EQ(ErrorLetterResponse().standing(1), 0);
}

TEST(ErrorLetterResponse, PitchersStandByTheRowOfNoLetterWhateverTheirScale)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    RatingEraRates era;
    era.PPORate = 0.2;
    era.PARate = 0.4;
    era.PDPRate = 0.03;
    era.PErrorsRate = 0.04;
    // A starter who errs twice the league's rate and a reliever who never errs: the game reads
    // neither's letter, so both stand as often as the row of no letter ("V") lets them.
    const ErrorLetterResponse pitchers(
        {{"P", 34, 20, 40, 3, 4}, {"P", 70, 5, 10, 1, 0}}, era, errorRowStanding(*program->CommonDb), false);
    EXPECT_FALSE(pitchers.followsScale());
    for (double scale : {0.2, 1.0, 3.0})
        EXPECT_NEAR(pitchers.standing(scale), 27 / 36.0, 1e-12) << scale;
    const ErrorLetterResponse shortstop(
        {{"SS", 150, 240, 420, 80, 15}}, shortstops(), errorRowStanding(*program->CommonDb));
    EXPECT_TRUE(shortstop.followsScale());
}
