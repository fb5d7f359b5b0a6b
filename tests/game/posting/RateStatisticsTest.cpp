// The rate statistics of the posting, and the result file names the schedule keeps.
#include "game/posting/SchedulePosting.h"
#include "reports/kit/Rates.h"

#include <gtest/gtest.h>

namespace posting_tests {
namespace {

TEST(PostingRates, BattingRatesGuardEveryDivision)
{
    // First row traced: 32 - 7 - 1 - 5 = 19 singles, so 19 + 2 * 7 + 3 * 1 + 4 * 5 = 56 total
    // bases over 104 at bats. On base is (32 + 11 + 2) / (104 + 11 + 2) = 45 / 117. Two walks
    // without an at bat still give an on-base rate of 1.
    const struct {
        int ab, h, doubles, triples, hr, bb, hbp;
        double avg, obp, slg;
    } cases[] = {
        {104, 32, 7, 1, 5, 11, 2, 32.0 / 104, 45.0 / 117, 56.0 / 104}, {0, 0, 0, 0, 0, 2, 0, 0, 1, 0}, // two walks
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 1, 0, 0, 0, 0, 0, 1.0 / 3, 1.0 / 3, 1.0 / 3}, // a sacrifice fly does not count
    };
    for (const auto& c : cases) {
        const BattingRates r = battingRates(c.ab, c.h, c.doubles, c.triples, c.hr, c.bb, c.hbp);
        EXPECT_DOUBLE_EQ(r.Avg, c.avg) << c.ab;
        EXPECT_DOUBLE_EQ(r.OBP, c.obp) << c.ab;
        EXPECT_DOUBLE_EQ(r.SLG, c.slg) << c.ab;
        EXPECT_DOUBLE_EQ(r.OPS, c.obp + c.slg) << c.ab;
        EXPECT_DOUBLE_EQ(r.RC, c.obp * c.slg * c.ab) << c.ab;
    }
}

TEST(PostingRates, PitchingRatesUseTheDecimalInningsAndGuardNoOuts)
{
    // Innings are rounded to three decimals, not cut off: 5 / 3 = 1.6667 becomes 1.667.
    EXPECT_DOUBLE_EQ(inningsPitched(28), 9.333);
    EXPECT_DOUBLE_EQ(inningsPitched(5), 1.667);
    // The rounded innings enter the average: 10 / 9.333 * 9 is about 9.6432, where exact thirds
    // would give 9.6429.
    EXPECT_DOUBLE_EQ(earnedRunAverage(10, 28), 10 / 9.333 * 9);
    EXPECT_DOUBLE_EQ(earnedRunAverage(42, 320), 42 / 106.667 * 9);
    // Without an out the result is 0, even though runs were earned.
    EXPECT_EQ(earnedRunAverage(3, 0), 0);
    EXPECT_EQ(earnedRunAverage(0, 27), 0);
    // This equals 126 * 3 / 320; a plain division by the rounded 106.667 gives about 1.181246 and
    // would fail.
    EXPECT_DOUBLE_EQ(walksAndHitsPerInning(126, 320), 1.18125);
    EXPECT_EQ(walksAndHitsPerInning(4, 0), 0);
    EXPECT_DOUBLE_EQ(winningPercentage(6, 3), 6.0 / 9);
    EXPECT_EQ(winningPercentage(0, 0), 0);
    // Starts outside the range of a rate, so 0.75 = 3 / (3 + 0 + 1) can only come from the call.
    double pct = -1;
    EXPECT_TRUE(fieldingPercentage(3, 0, 1, pct));
    EXPECT_DOUBLE_EQ(pct, 0.75);
    EXPECT_FALSE(fieldingPercentage(0, 0, 2, pct)) << "no chance handled: left as it was";
}

TEST(ScheduleResultFiles, TheRowKeepsTheBareNamesOfTheFilesSaved)
{
    const QString excel = "C:\\x\\Game Results\\GameResultsVIS@HOM57.xls";
    const QString sheet = "/data/DATA08/Replay/Game Results/ScoreSheetVIS@HOM57.htm";
    const QString box = "BoxScoreVIS@HOM57.htm";
    // A saved workbook takes the first name and leaves the second empty, but counts only along
    // with a score sheet or box score.
    const struct {
        bool scoreSheet, boxScore, excel;
        const char* file1;
        const char* file2;
    } cases[] = {
        {true, true, true, "GameResultsVIS@HOM57.xls", ""},
        {true, false, true, "GameResultsVIS@HOM57.xls", ""},
        {false, false, true, "", ""},
        {true, false, false, "", "ScoreSheetVIS@HOM57.htm"},
        {false, true, false, "BoxScoreVIS@HOM57.htm", ""},
    };
    for (const auto& c : cases) {
        const ResultFileNames names = resultFileNames(c.scoreSheet, c.boxScore, c.excel, excel, sheet, box);
        EXPECT_EQ(names.resultsFile1, c.file1);
        EXPECT_EQ(names.resultsFile2, c.file2);
    }
}

} // namespace
} // namespace posting_tests
