// Fielding ratings of one position: the worked ratings, the shrinking steps, error indexes and
// letters, and a catcher's arm.
#include "charts/ratings/FieldingRatings.h"
#include "charts/ratings/ErrorRatingLetter.h"

#include <gtest/gtest.h>

namespace {

// The expected values below are worked out from these per-game rates, so changing one shifts the
// ratings and error indexes that depend on it. The error scales are left at their defaults, which
// act as 1.
RatingEraRates testEra()
{
    RatingEraRates era;
    era.SSPORate = 1.6;
    era.SSARate = 2.8;
    era.SSDPRate = 0.55;
    era.SSErrorsRate = 0.1;
    era.OFPORate = 2.0;
    era.OFARate = 0.06;
    era.OFDPRate = 0.01;
    era.OFErrorsRate = 0.04;
    era.CPORate = 5.0;
    era.CARate = 0.4;
    era.CDPRate = 0.06;
    era.CErrorsRate = 0.07;
    // This is the share of a catcher's putouts that come from strikeouts. Only the remaining tenth
    // counts toward his rating, so 7 putouts a game become 0.7.
    era.CPctPOSO = 0.9;
    era.PPORate = 0.2;
    era.PARate = 0.5;
    era.PDPRate = 0.03;
    era.PErrorsRate = 0.03;
    return era;
}

// The position must be one that this kind of player is rated at, because the rule found for it is
// dereferenced right after the check, and EXPECT_NE does not end the test.
FieldingPositionEntry rate(PlayerKind kind, const FieldingRatingLine& line, const RatingEraRates& era = testEra())
{
    const PositionRule* rule = positionRule(kind, line.POS);
    EXPECT_NE(rule, nullptr) << line.POS.toStdString();
    return rateFieldingPosition(line, *rule, positionRates(*rule, era));
}

TEST(ErrorRatingLetter, EveryBandHasItsLetter)
{
    // The rows take both ends of each band, plus the 16-bit extremes to show that the outer bands
    // are open: everything below 2 is an A and everything from 36 up a Z. The letters I, O and Q
    // are not used.
    const struct {
        int index;
        char letter;
    } cases[] = {{-32768, 'A'}, {-5, 'A'}, {0, 'A'}, {1, 'A'}, {2, 'B'}, {3, 'B'}, {4, 'C'}, {7, 'C'}, {8, 'D'},
        {9, 'D'}, {10, 'E'}, {11, 'F'}, {12, 'G'}, {13, 'H'}, {14, 'J'}, {15, 'K'}, {16, 'L'}, {18, 'L'}, {19, 'M'},
        {20, 'M'}, {21, 'N'}, {22, 'P'}, {23, 'R'}, {24, 'S'}, {25, 'T'}, {26, 'U'}, {27, 'V'}, {28, 'W'}, {32, 'W'},
        {33, 'X'}, {34, 'Y'}, {35, 'Y'}, {36, 'Z'}, {32767, 'Z'}};
    for (const auto& c : cases)
        EXPECT_EQ(GetErrorRatingLetter(c.index), QLatin1Char(c.letter)) << c.index;
}

TEST(FieldingRatings, WorkedShortstops)
{
    // The numbers after the position are games, putouts, assists, double plays and errors. Here 12
    // / 150 = 0.08 errors a game against the era's 0.1 gives 0.08 / 0.1 x 27 = 21.6, rounded to
    // 22.
    const auto regular = rate(PlayerKind::Batter, {"SS", 150, 240, 450, 95, 12});
    EXPECT_EQ(regular.Pos, "SS");
    EXPECT_EQ(regular.Rating, 6);
    EXPECT_EQ(regular.ErrorRatingIndex, 22);
    EXPECT_EQ(regular.ErrorRating, QLatin1Char('P'));

    // 3 / 60 = 0.05 errors a game gives 13.5, which rounds up to 14.
    const auto partTime = rate(PlayerKind::Batter, {"SS", 60, 100, 190, 40, 3});
    EXPECT_EQ(partTime.Rating, 8);
    EXPECT_EQ(partTime.ErrorRatingIndex, 14);
    EXPECT_EQ(partTime.ErrorRating, QLatin1Char('J'));
}

TEST(FieldingRatings, ShortSeasonsAndPoorRatingsShrinkWithinFloorAndCap)
{
    const PositionRule& second = *positionRule(PlayerKind::Batter, QStringLiteral("2B"));
    const PositionRule& pitching = *positionRule(PlayerKind::Pitcher, QStringLiteral("P"));
    const PositionRule& firstBase = *positionRule(PlayerKind::Pitcher, QStringLiteral("1B"));
    // Under 100 games a rating is multiplied by games / 100 and rounded. Ratings below -3, and
    // those from a season as short as 8 games, are also multiplied by 0.33. That step comes before
    // the floor: holding -20 to -5 first would end at -1.65, so -2 rather than -5.
    const struct {
        const PositionRule& rule;
        int rating, games, finished;
    } cases[] = {
        {second, -3, 150, -3}, // -3 stays
        {second, -4, 150, -1}, // -1.32
        {second, -20, 150, -5}, // -6.6 gives -7, below the floor
        {second, 30, 150, 18}, // the cap
        {second, 30, 8, 1}, // 2.4 gives 2, then 0.66 gives 1
        {second, 6, 5, 0}, // 0.3 gives 0, which stays
        {second, 13, 60, 8}, // 7.8
        {pitching, 5, 12, 5}, // a pitcher's rating at P is not scaled by games
        {firstBase, 5, 12, 1}, // 0.6
    };
    for (const auto& c : cases)
        EXPECT_EQ(finishRating(c.rating, c.games, c.rule), c.finished)
            << c.rule.pos << " " << c.rating << " in " << c.games;
}

TEST(FieldingRatings, FewGamesWithoutErrorsTakeTheLeaguesRate)
{
    // No errors in 15 games is too little to earn an A, so the index is the 27 of a fielder who
    // errs exactly at the league's rate. By 25 games the clean record counts and the index is 0.
    const auto fifteen = rate(PlayerKind::Batter, {"SS", 15, 24, 42, 8, 0});
    EXPECT_EQ(fifteen.ErrorRatingIndex, 27);
    EXPECT_EQ(fifteen.ErrorRating, QLatin1Char('V'));
    const auto twentyFive = rate(PlayerKind::Batter, {"SS", 25, 40, 70, 14, 0});
    EXPECT_EQ(twentyFive.ErrorRatingIndex, 0);
    EXPECT_EQ(twentyFive.ErrorRating, QLatin1Char('A'));
    const auto atPitcher = rate(PlayerKind::Pitcher, {"P", 15, 3, 10, 1, 0});
    EXPECT_EQ(atPitcher.ErrorRating, QLatin1Char('V'));
}

TEST(FieldingRatings, BattingCentreFieldersAreMeasuredAgainstMoreErrors)
{
    const FieldingRatingLine left{"LF", 120, 250, 8, 2, 6};
    // Only the position differs between the two lines, so equal ratings and unequal error indexes
    // show that the centre fielder's adjustment touches errors alone.
    FieldingRatingLine centre = left;
    centre.POS = QStringLiteral("CF");
    const auto lf = rate(PlayerKind::Batter, left);
    const auto cf = rate(PlayerKind::Batter, centre);
    EXPECT_EQ(lf.Rating, cf.Rating);
    EXPECT_EQ(lf.ErrorRatingIndex, 34); // 0.05 / 0.04 x 27 = 33.75
    // 0.046 is the outfield rate of 0.04 raised by 15 percent.
    EXPECT_EQ(cf.ErrorRatingIndex, 29); // 0.05 / 0.046 x 27 = 29.3
    // A pitcher in centre field is measured against the plain rate.
    EXPECT_EQ(rate(PlayerKind::Pitcher, centre).ErrorRatingIndex, 34);
}

TEST(FieldingRatings, TheErasScaleOfAPositionScalesItsErrorIndexesButNotItsRatings)
{
    RatingEraRates scaled = testEra();
    scaled.OFErrorScale = 0.5;
    scaled.SSErrorScale = 1.2;
    const FieldingRatingLine left{"LF", 120, 250, 8, 2, 6};
    const auto plain = rate(PlayerKind::Batter, left);
    const auto halved = rate(PlayerKind::Batter, left, scaled);
    EXPECT_EQ(halved.Rating, plain.Rating);
    EXPECT_EQ(halved.ErrorRatingIndex, 17); // 33.75 x 0.5 = 16.9
    EXPECT_EQ(halved.ErrorRating, QLatin1Char('L'));
    // A short season without errors is at the league's rate of the position: 27 x 1.2.
    const auto fifteen = rate(PlayerKind::Batter, {"SS", 15, 24, 42, 8, 0}, scaled);
    // The scale also applies to the index put in place of a missing error record: 27 x 1.2 = 32.4,
    // rounded to 32.
    EXPECT_EQ(fifteen.ErrorRatingIndex, 32);
    EXPECT_EQ(fifteen.ErrorRating, QLatin1Char('W'));
    EXPECT_EQ(leagueRateErrorIndex(1), 27);
}

TEST(FieldingRatings, CatchersAreRatedOnPutoutsOtherThanStrikeoutsAndGetArmFlags)
{
    // Putouts of 7 a game against 5: 0.7 - 0.5 = 0.2 a game above the era once strikeouts are
    // taken out, where the plain difference would be 2.
    const auto catcher = rate(PlayerKind::Batter, {"C", 100, 700, 40, 6, 7});
    EXPECT_EQ(catcher.Rating, 4); // (0 + 0.2 + 0) x 4.5 x 4 = 3.6
    EXPECT_EQ(catcher.ErrorRatingIndex, 27);

    // Over 100 games the assists read as hundredths a game, measured against the era's 0.4.
    // Exactly 0.50, a quarter above the era, is not yet strong, and 0.29 is already weak.
    const struct {
        double assists;
        bool strong, weak;
    } arms[] = {{51, true, false}, {50, false, false}, {31, false, false}, {29, false, true}};
    for (const auto& c : arms) {
        const CatcherArm arm = catcherArm({"C", 100, 700, c.assists, 6, 7}, 0.4);
        EXPECT_EQ(arm.CatcherIRating, c.strong) << c.assists;
        EXPECT_EQ(arm.CatcherORating, c.weak) << c.assists;
    }
}

TEST(FieldingRatings, EachSideRatesItsOwnPositions)
{
    for (const char* pos : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        EXPECT_NE(positionRule(PlayerKind::Batter, QLatin1String(pos)), nullptr) << pos;
    for (const char* pos : {"P", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        EXPECT_NE(positionRule(PlayerKind::Pitcher, QLatin1String(pos)), nullptr) << pos;
    // Positions are matched with their letter case, so "ss" finds no rule. The general "OF" and
    // "DH" have none on either side, which is why such fielding rows yield no rating.
    for (const char* pos : {"P", "OF", "DH", "ss", ""})
        EXPECT_EQ(positionRule(PlayerKind::Batter, QLatin1String(pos)), nullptr) << pos;
    for (const char* pos : {"C", "OF", "DH"})
        EXPECT_EQ(positionRule(PlayerKind::Pitcher, QLatin1String(pos)), nullptr) << pos;
}

} // namespace
