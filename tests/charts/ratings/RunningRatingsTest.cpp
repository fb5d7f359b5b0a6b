// Running and bunting ratings: the score of a batting line, its stored rating and the bunt letter.
#include "charts/ratings/RunningRatings.h"

#include <gtest/gtest.h>

namespace {

// Supplies the quick runner's line that the score tests share, with 158 - 20 - 8 - 10 = 120
// singles. The tests pass such lines through the score, the rounding to a stored rating and the
// bunt letter, each checked separately against worked cases.
RunningLine fastLine()
{
    RunningLine line;
    line.SB = 50;
    line.CS = 10;
    line.BB = 60;
    line.SO = 80;
    line.Doubles = 20;
    line.Triples = 8;
    line.HR = 10;
    line.AB = 550;
    line.H = 158;
    return line;
}

TEST(RunningRatings, ScoresOfWorkedLines)
{
    // The singles are what remains of the hits: 560 - 20 doubles - 10 home runs = 530.
    RunningLine caught; // 530 singles, no steals, often caught
    caught.CS = 10;
    caught.BB = 40;
    caught.SO = 80;
    caught.AB = 600;
    caught.H = 560;
    caught.Doubles = 20;
    caught.HR = 10;
    const struct {
        RunningLine line;
        PlayerKind kind;
        double score;
    } cases[] = {
        {RunningLine{}, PlayerKind::Batter, 0.119},
        {RunningLine{}, PlayerKind::Pitcher, 0.179},
        {fastLine(), PlayerKind::Batter, 4.435},
        {fastLine(), PlayerKind::Pitcher, 5}, // 6.652 capped
        {caught, PlayerKind::Batter, -0.537},
    };
    // The expected scores are written to three decimals, so the tolerance is half of the last one.
    for (const auto& c : cases)
        EXPECT_NEAR(runScore(c.line, c.kind), c.score, 0.0005) << int(c.kind) << " " << c.score;
}

TEST(RunningRatings, NoBallsInPlayLeavesTriplesOut)
{
    RunningLine line = fastLine();
    // Leaves no balls in play: 550 at-bats - 540 strikeouts - 10 home runs = 0, which would be a
    // zero divisor for a triples rate.
    line.SO = line.AB - line.HR;
    RunningLine noTriples = line;
    noTriples.Triples = 0;
    // Hits drop from 158 to 150 along with the 8 triples, so both lines keep 120 singles and
    // differ in triples alone.
    noTriples.H -= line.Triples; // the same singles
    EXPECT_DOUBLE_EQ(runScore(line, PlayerKind::Batter), runScore(noTriples, PlayerKind::Batter));
}

TEST(RunningRatings, StoredRatingIsTheScoreRoundedHalfToEvenWithinZeroToFive)
{
    // The halves tell the rounding rule apart: 2.5 goes down to 2 and 3.5 up to 4, where rounding
    // halves up would make 2.5 a 3. The scores of -7 and 6.652 show the limits at both ends.
    const struct {
        double score;
        int rating;
    } cases[] = {{-0.537, 0}, {-7, 0}, {0.119, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {4.435, 4}, {4.5, 4},
        {4.51, 5}, {5, 5}, {6.652, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(runRatingFromScore(c.score), c.rating) << c.score;
}

TEST(RunningRatings, BuntLetterComparesSacrificesPerPlateAppearanceWithTheEra)
{
    // A batter's rate is SH / AB x paFactor: 5 / 500 x 0.9 = 0.009, above 0.0075, gives an A. With
    // a factor of 0.5 it is 0.005, which must be above the threshold and not just reach it.
    const struct {
        int SH, AB;
        PlayerKind kind;
        double paFactor, threshold;
        const char* letter;
    } cases[] = {
        {5, 0, PlayerKind::Batter, 0.9, 0.0075, "B"}, // no at-bats
        {0, 500, PlayerKind::Batter, 0.9, 0, "B"}, // no sacrifices, even against 0
        {5, 500, PlayerKind::Batter, 0.9, 0.0075, "A"}, // 0.009
        {5, 500, PlayerKind::Batter, 0.5, 0.005, "B"}, // equal is not above
        {5, 500, PlayerKind::Batter, 0.5, 0.0075, "B"}, // 0.005
        {5, 500, PlayerKind::Pitcher, 0.5, 0.0075, "A"}, // a pitcher's 0.01 is not scaled
    };
    for (const auto& c : cases) {
        RunningLine line;
        line.SH = c.SH;
        line.AB = c.AB;
        EXPECT_EQ(buntRating(line, c.kind, c.paFactor, c.threshold), QLatin1String(c.letter))
            << c.SH << "/" << c.AB << " " << c.paFactor << " " << c.threshold;
    }
}

} // namespace
