// The active chart: header, effect rows and the previous play's copy.
#include "state/game/ActiveChart.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

// Index k of the effect arrays belongs to chart number k + 9, so the one cell that stands out
// here, index 5, is looked for under chart number 14.
BallparkData park()
{
    BallparkData data;
    data.ParkYearID = 1985;
    data.ParkStadium = "Lone Star Ballpark";
    for (int k = 1; k <= 30; ++k) {
        data.ParkRoll[k] = " ";
        data.ParkRollColor[k] = 65280;
    }
    data.ParkRoll[5] = "HR";
    data.ParkRollColor[5] = 255;
    return data;
}

// The name starts with a blank that the row label must keep. Index 30 is the last cell of the row,
// chart number 39, so a row written one cell short would be noticed.
YearEffectData era()
{
    YearEffectData data;
    data.EraName = " 1985 AL";
    for (int k = 1; k <= 30; ++k)
        data.EraRollColor[k] = 16777215;
    data.EraRoll[30] = "BB";
    data.EraRollColor[30] = 65535;
    return data;
}

} // namespace

TEST(ActiveChart, TheEffectRowsFollowTheRulesInForce)
{
    // With park effects the sheet has four rows, the park on row 2 and the year on row 3. Without
    // them it has three, and the year moves up to row 2.
    const struct {
        bool parkEffects;
        int yearRow;
    } cases[] = {{true, 3}, {false, 2}};
    for (const auto& c : cases) {
        ActiveChart chart;
        chart.startSheet(c.parkEffects ? 4 : 3, 31);
        if (c.parkEffects)
            chart.setParkEffectRow(park());
        chart.setYearEffectRow(era(), c.parkEffects);
        EXPECT_EQ(chart.grid().text(c.yearRow, 0), " 1985 AL Year Effect");
        // cellText and cellColor take a chart number, while grid() takes a column, which is the
        // chart number less 9. Index 30 of the year is therefore read as 30 + 9 = 39.
        EXPECT_EQ(chart.cellText(c.yearRow, 39), "BB");
        EXPECT_EQ(chart.cellColor(c.yearRow, 39), 65535u);
        if (c.parkEffects) {
            EXPECT_EQ(chart.grid().text(2, 0), "1985 Lone Star Ballpark Effect");
            EXPECT_EQ(chart.cellText(2, 14), "HR");
            EXPECT_EQ(chart.cellColor(2, 14), 255u);
        }
    }
}

TEST(ActiveChart, TheHeaderNamesTheExtraColumnsOfTheSheetInForce)
{
    // The stamina headings need both the stamina sheet and the stamina flag: "B" with the flag on
    // leaves column 31 empty. The modifier reaches column 32 only when bbso is on.
    const struct {
        const char* sheet;
        const char* modifier;
        bool stamina, bbso;
        const char* col31;
        const char* col32;
    } cases[] = {
        {"PS", "", true, false, "T", "2"}, // the stamina columns
        {"PS", "SO", false, true, "", "SO"}, // the stamina sheet without the stamina rule
        {"BBSO", "BB", false, false, "", ""}, // no walk and strikeout ratings
        {"BBSO", "BB", false, true, "", "BB"},
        {"B", "SO", true, true, "", "SO"},
    };
    for (const auto& c : cases) {
        ActiveChart chart;
        chart.startSheet(2, 33);
        // value() throws for a code that belongs to no sheet, so a mistyped code in the table
        // fails the test.
        chart.setHeader(chartSheetOfCode(QLatin1String(c.sheet)).value(), c.modifier, c.stamina, c.bbso);
        EXPECT_EQ(chart.grid().text(0, 1), "10");
        EXPECT_EQ(chart.grid().text(0, 30), "39");
        EXPECT_EQ(chart.grid().text(0, 31), QString(c.col31)) << c.sheet << c.modifier;
        EXPECT_EQ(chart.grid().text(0, 32), QString(c.col32)) << c.sheet << c.modifier;
    }
}

TEST(ActiveChart, ThePreviousPlayShowsTheKeptChartBesideTheCurrentOne)
{
    ActiveChart chart;
    GridModel shown;
    EXPECT_FALSE(chart.showPrevious(shown)) << "nothing kept yet";

    chart.startSheet(3, 33);
    chart.grid().setText(1, 0, "Batter");
    chart.grid().setText(1, 4, "1B");
    chart.grid().setCellBackColor(1, 4, ChartColour::Green);
    chart.grid().setText(2, 31, "BB");
    chart.grid().setText(2, 32, "SO");
    chart.setHeader(ChartSheet::Batter, "", false, false);
    // Chart number 13 marks header column 13 - 9 = 4, which is checked below in the kept copy.
    chart.showRolledColumn(13);
    chart.savePrevious("Smith singles.", true);
    EXPECT_FALSE(chart.hasPrevious()) << "nothing kept while the game is laid out";
    chart.savePrevious("Smith singles.", false);

    // This sheet is 2 by 31 and the kept one 3 by 33, so the checks on shown also prove that the
    // kept size comes back and not the current one.
    chart.startSheet(2, 31);
    chart.grid().setText(1, 0, "Pitcher");
    chart.grid().setCellBackColor(0, 31, ChartColour::Blue);
    chart.setHeader(ChartSheet::Pitcher, "", false, false);
    ASSERT_TRUE(chart.showPrevious(shown));
    EXPECT_EQ(shown.rows(), 3);
    EXPECT_EQ(shown.cols(), 33);
    EXPECT_EQ(shown.text(1, 0), "Batter");
    EXPECT_EQ(shown.text(1, 4), "1B");
    EXPECT_EQ(shown.cellBackColor(1, 4), ChartColour::Green);
    EXPECT_EQ(shown.cellBackColor(0, 4), ChartColour::RolledHeader);
    EXPECT_EQ(shown.text(2, 31), "BB");
    EXPECT_EQ(shown.text(2, 32), "SO");
    EXPECT_EQ(shown.text(0, 10), "19") << "the header texts as they stand";
    EXPECT_EQ(chart.previousPlayByPlayText(), "Smith singles.");
    EXPECT_EQ(chart.grid().text(1, 0), "Pitcher") << "the chart in force is not touched";
}

TEST(ChartCellGridSize, RowsAndColumnsKeepTheCellsTheyShareAndNewCellsStartEmpty)
{
    ChartCellGrid grid;
    grid.setCols(3);
    grid.setRows(2);
    grid.setText(1, 2, "K");
    grid.setCellBackColor(1, 2, 255);
    grid.setRows(4);
    EXPECT_EQ(grid.text(1, 2), "K");
    EXPECT_EQ(grid.cellBackColor(1, 2), 255u);
    grid.setText(3, 0, "BB");
    grid.setRows(3);
    grid.setRows(5);
    EXPECT_EQ(grid.text(3, 0), "") << "a row given up and grown again starts empty";
    EXPECT_FALSE(grid.cellBackColor(4, 1).has_value());
    // In a flat list of cells, (1, 2) is index 5 at three columns but index 6 at four. Widening
    // without moving the cells would show the "K" at (1, 1).
    grid.setCols(4);
    EXPECT_EQ(grid.text(1, 2), "K") << "a cell keeps its row and column when columns are added";
    EXPECT_EQ(grid.text(1, 3), "");
}

TEST(ActiveChart, TheKeptChartStaysAsItWasWhateverIsWrittenAfterIt)
{
    ActiveChart chart;
    GridModel shown;
    // Sheet after sheet, each kept when the next one starts: the kept one is always the last.
    for (const char* label : {"Pitcher", "Batter", "Steal", "Pitcher again"}) {
        chart.startSheet(2, 31);
        // Each round writes the same two cells with another label, so a kept chart that shared its
        // cells with a later sheet would show the wrong one.
        chart.setRowLabel(1, label);
        chart.setCell(1, 20, label, ChartColour::Green);
        chart.savePrevious(label, false);
    }
    // Written after keeping without a new sheet: the kept chart does not follow.
    chart.setRowLabel(1, "Changed");
    // Chart number 25 is header column 16. It is marked after the last save, so the kept chart has
    // White there and the current one RolledHeader.
    chart.showRolledColumn(25);
    chart.grid().setCellBackColor(1, 20, ChartColour::Blue);
    ASSERT_TRUE(chart.showPrevious(shown));
    EXPECT_EQ(shown.text(1, 0), "Pitcher again");
    EXPECT_EQ(shown.text(1, 11), "Pitcher again");
    EXPECT_EQ(shown.cellBackColor(1, 11), ChartColour::Green);
    EXPECT_EQ(shown.cellBackColor(0, 16), ChartColour::White);
    EXPECT_EQ(chart.grid().text(1, 0), "Changed");
    EXPECT_EQ(chart.grid().cellBackColor(0, 16), ChartColour::RolledHeader);

    // A new sheet starts empty, whichever cells it is laid out on.
    chart.startSheet(3, 33);
    EXPECT_EQ(chart.grid().text(1, 0), "");
    EXPECT_EQ(chart.grid().text(1, 11), "");
    // This cell was blue a moment ago. Its colour must be unset again, not painted white as the
    // header cells are.
    EXPECT_FALSE(chart.grid().cellBackColor(1, 11).has_value());
    EXPECT_EQ(chart.grid().cellAlignment(1, 11), GridAlign::General);
    EXPECT_EQ(chart.grid().cellBackColor(0, 1), ChartColour::White);
}

TEST(ChartCellGridSize, ACopyKeepsItsCellsWhenTheOriginalIsWrittenOrEmptied)
{
    ChartCellGrid grid;
    grid.clear(2, 31);
    grid.setText(1, 5, "HR");
    grid.setCellForeColor(1, 5, 255);
    ChartCellGrid copy = grid;
    grid.setText(1, 5, "K");
    EXPECT_EQ(copy.text(1, 5), "HR");
    // Without sizes, clear empties the cells but leaves the grid at 2 by 31, as the last two
    // checks show.
    grid.clear();
    EXPECT_EQ(copy.text(1, 5), "HR");
    EXPECT_EQ(copy.cellForeColor(1, 5), 255u);
    EXPECT_EQ(grid.text(1, 5), "");
    copy.setCols(40);
    EXPECT_EQ(copy.text(1, 5), "HR") << "widened past the cells' layout";
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 31);
}

namespace {

// Every cell of the chart's grid, with its formats, as one text to compare.
std::string cellsOf(const ChartCellGrid& grid)
{
    std::string all;
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            // An unset colour is written as 1 and so looks the same as a real colour 1. Charts
            // compared this way should use other colours.
            all += grid.text(row, col).toStdString() + '|' + std::to_string(grid.cellBackColor(row, col).value_or(1))
                + '|' + std::to_string(grid.cellForeColor(row, col).value_or(1)) + '|'
                + std::to_string(int(grid.cellAlignment(row, col))) + ';';
        }
    return all;
}

// Index i is chart number 10 + i, unlike the park and year arrays, which are filled from index 1.
struct PitcherCells {
    std::array<QString, 30> texts;
    std::array<std::int32_t, 30> colours{};
};

PitcherCells pitcherCells(const char* strikeout)
{
    PitcherCells cells;
    cells.texts.fill(QStringLiteral("G"));
    cells.colours.fill(ChartColour::Green);
    // Index 2 is chart number 12, the only cell in which one test pitcher differs from another.
    cells.texts[2] = QLatin1String(strikeout);
    return cells;
}

// Both the reused chart and the fresh one are filled here, so a difference between them can only
// come from what the reused chart went through before. The four rows are the header, the pitcher,
// the park and the year.
void pitcherSheet(ActiveChart& chart, const BallparkData& ballpark, const YearEffectData& year,
    const PitcherCells& pitcher, int cols = 31)
{
    chart.startSheet(4, cols);
    chart.setCells<std::int32_t>(1, 10, pitcher.texts, pitcher.colours);
    chart.setYearEffectRow(year, true);
    chart.setParkEffectRow(ballpark);
}

} // namespace

// One chart goes through a run of sheets and is compared with a chart that has no past. Nothing
// left over from an earlier sheet may show in a later one.
TEST(ActiveChart, EverySheetShowsThePitcherParkAndEraInForceHoweverItsCellsWereLeft)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        ActiveChart chart;
        chart.shown = shown;
        BallparkData ballpark = park();
        YearEffectData year = era();
        PitcherCells pitcher = pitcherCells("K");
        // The park, year and pitcher are captured by reference and read at each call, so the fresh
        // chart follows the changes that the steps make to them.
        const auto matchesAFreshChart = [&](int cols) {
            ActiveChart fresh;
            fresh.shown = shown;
            pitcherSheet(fresh, ballpark, year, pitcher, cols);
            EXPECT_EQ(cellsOf(chart.grid()), cellsOf(fresh.grid()));
        };
        // Sheets one after another, each kept when the next starts, some writing over the rows.
        const std::function<void()> steps[] = {
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
            [&] {
                // Only two rows are laid out here, so the next step has to bring the park and year
                // rows back in full.
                chart.startSheet(2, 32);
                chart.setCell(1, 14, "BB", ChartColour::Yellow);
                chart.showRolledColumn(14);
            },
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
            [&] {
                chart.startSheet(4, 31);
                // These two writes hit the park's index 5 (chart number 14) and the year's index
                // 30 (grid column 30), the cells with texts of their own. The sheet has the
                // pitcher sheet's size, so only the contents tell them apart.
                chart.setCell(2, 14, "1B", ChartColour::Blue);
                chart.grid().setCellForeColor(3, 30, ChartColour::Blue);
            },
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
            [&] {
                ballpark.ParkRoll[5] = "2B"; // another cell of the same park
                year.EraRollColor[30] = 255;
                pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31);
            },
            [&] {
                // "2B" becomes "3B" inside the same QString object, so a check that compared only
                // the object's address would miss the change.
                ballpark.ParkRoll[5].replace(0, 1, QStringLiteral("3")); // changed where it is held
                pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31);
            },
            [&] {
                pitcher = pitcherCells("K+"); // a new pitcher
                pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31);
            },
            [&] {
                // The other side's pitcher, then this one again.
                pitcherSheet(chart, ballpark, year, pitcherCells("BB"), 31);
                EXPECT_EQ(chart.cellText(1, 12), "BB");
            },
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
            [&] { pitcherSheet(chart, ballpark, year, pitcher, 33), matchesAFreshChart(33); },
            [&] { pitcherSheet(chart, ballpark, year, pitcher), matchesAFreshChart(31); },
        };
        for (const auto& step : steps) {
            // The steps run in this order because each builds on the values and cells the earlier
            // ones left.
            step();
            chart.savePrevious(QString(), false);
        }
        EXPECT_EQ(chart.cellText(2, 14), "3B");
    }
}
