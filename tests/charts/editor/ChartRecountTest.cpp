// The chances a chart's cells give: each cell counts its weight for the first line it matches,
// result codes before colours, and the lines the editor shows under each chart.
#include "charts/editor/ChartRecount.h"

#include "vocabulary/ChartColours.h"

#include <gtest/gtest.h>

namespace {

// Builds small charts by hand, runs them through the three counting functions and compares the
// totals for each line. The same chart goes through the batter count and the pitcher-batting
// count, while the pitching chart has cases of its own because it recognises other codes. The last
// test turns counts and optional targets into the text lines. The colours are repeated here as
// qint32 because that is the form a chart cell stores.
constexpr qint32 Green = qint32(ChartColour::Green);
constexpr qint32 Red = qint32(ChartColour::Red);
constexpr qint32 Blue = qint32(ChartColour::Blue);
constexpr qint32 Yellow = qint32(ChartColour::Yellow);
constexpr qint32 White = qint32(ChartColour::White);

struct Placed {
    int chartNumber;
    const char* code;
    qint32 colour;
};

// Chart numbers start at 10, so number 35 lands at index 25. Cells not listed keep their default
// and add to no line, which lets a case name just the cells it is about.
ChartRow chartWith(std::initializer_list<Placed> cells)
{
    ChartRow chart;
    for (const Placed& cell : cells)
        chart[size_t(cell.chartNumber - 10)] = {QString::fromLatin1(cell.code), cell.colour};
    return chart;
}

TEST(ChartRecountTest, BattingChartsCountEachCellForItsFirstLine)
{
    struct Case {
        const char* name;
        ChartRow chart;
        BattingChartCounts batter;
        BattingChartCounts pitcherBatting;
    };
    // A cell's weight depends on its number: 10 to 19 weigh 2, 3, 4, 5, 6, 6, 4, 3, 2 and 1, the
    // twenties twice that and the thirties three times. In the first filled case "1" at 10 gives 2
    // and "1+" at 24 gives 12, so 14 singles, and "HR" at 35 gives 18. The two expected results
    // differ just for the yellow H, which the pitcher's batting chart adds to the walks: 15 + 3 =
    // 18.
    const Case cases[] = {
        {"blank chart", {}, {}, {}},
        {"singles and a home run", chartWith({{10, "1", Green}, {24, "1+", Green}, {35, "HR", Green}}),
            {.singles = 14, .homeRuns = 18}, {.singles = 14, .homeRuns = 18}},
        {"every single and double code",
            chartWith({{10, "1*", Green}, {11, "(1)", Green}, {12, "(1+)", Red}, {13, "2", Green}, {14, "2*", Green},
                {15, "(2)", Green}, {16, "3", Green}}),
            {.singles = 9, .doubles = 17, .triples = 4}, {.singles = 9, .doubles = 17, .triples = 4}},
        {"the code goes before the colour", chartWith({{35, "HR", Yellow}, {36, "HR", Green}, {20, "1", Blue}}),
            {.singles = 4, .homeRuns = 30}, {.singles = 4, .homeRuns = 30}},
        {"strikeouts are blue, whatever their code", chartWith({{30, " ", Blue}, {31, "K", Blue}}), {.strikeouts = 15},
            {.strikeouts = 15}},
        {"a yellow H is a hit batter, other yellows walks",
            chartWith({{39, "H", Yellow}, {38, " ", Yellow}, {37, "X", Yellow}}), {.walks = 15, .hitByPitch = 3},
            {.walks = 18}},
        {"red outs, white errors and an uncoloured H count nowhere",
            chartWith({{25, "G", Red}, {26, "E", White}, {27, "H", Green}}), {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countBatterChart(c.chart), c.batter) << c.name;
        EXPECT_EQ(countPitcherBattingChart(c.chart), c.pitcherBatting) << c.name;
    }
}

TEST(ChartRecountTest, PitchingChartCountsItsOwnLines)
{
    struct Case {
        const char* name;
        ChartRow chart;
        PitchingChartCounts counts;
    };
    // Here "(hr)" and "(HR)" share one line, 3 + 2 = 5, and a bare "HR" has the other, with 1 from
    // cell 19. Codes again win over colours, since the yellow "(HR)" is no walk and the red "HR"
    // no out. A plain "1" counts nowhere on this chart, unlike on a batter's.
    const Case cases[] = {
        {"singles, both home-run lines",
            chartWith({{16, "1+", Green}, {17, "(hr)", Green}, {18, "(HR)", Yellow}, {19, "HR", Red}}),
            {.singles = 4, .homeRunsMinus = 5, .homeRunsPlus = 1}},
        {"outs, strikeouts, walks",
            chartWith({{20, "G", Red}, {21, " ", Blue}, {22, "WP", Yellow}, {23, "PB", Yellow}}),
            {.strikeouts = 6, .outs = 4, .walksAndHitBatters = 18}},
        {"the Yellow X and the batter's own cells count nowhere",
            chartWith({{38, "X", Yellow}, {24, "2", Green}, {25, " ", Green}, {26, "K", Green}, {27, "E", White},
                {28, "1", Green}}),
            {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countPitchingChart(c.chart), c.counts) << c.name;
}

TEST(ChartRecountTest, AFullChartCountsTheWholeTwoHundredSixteen)
{
    // The 30 weights add up to 36 + 72 + 108 = 216. A blank yellow cell is a walk on both kinds of
    // chart, so one filled chart checks both totals.
    ChartRow chart;
    for (ChartCell& cell : chart)
        cell = {QStringLiteral(" "), Yellow};
    EXPECT_EQ(countBatterChart(chart).walks, 216);
    EXPECT_EQ(countPitchingChart(chart).walksAndHitBatters, 216);
}

TEST(ChartRecountTest, LinesShowTargetOrNaThenTheCount)
{
    // Walks and hit batters share the last line, so 3 and 3 show as 6. The strikeout target of -4
    // shows unchanged on a batter's lines.
    const BattingChartCounts counts{.singles = 38, .walks = 3, .hitByPitch = 3};
    EXPECT_EQ(batterChartLines(BatterSide::VsLeft, counts, std::array<int, 6>{40, 1, 2, 3, -4, 7}),
        QStringList({"vs Left 1B: 40/38", "vs Left 2B: 1/0", "vs Left 3B: 2/0", "vs Left HR: 3/0", "vs Left SO: -4/0",
            "vs Left BB/HBP: 7/6"}));
    // Without targets the left side reads NA, while a count of nothing still shows as 0.
    EXPECT_EQ(batterChartLines(BatterSide::VsRight, {}, std::nullopt).first(), "vs Right 1B: NA/0");
    EXPECT_EQ(pitchingChartLines({.strikeouts = 27}, std::nullopt).at(3), "Opp SO: NA/27");
    // A negative walk target shows as 0.
    EXPECT_EQ(pitchingChartLines({}, std::array<int, 6>{0, 0, 0, 0, 0, -5}).at(5), "Opp BB/HBP: 0/0");
    EXPECT_EQ(pitcherBattingChartLines({.walks = 3}, std::nullopt).at(5), "Pitcher BB/HBP: NA/3");
}

} // namespace
