// The five views of the team statistics window as grids.
#include "reports/teamstats/TeamStatsGrids.h"

#include "TeamStatsFixture.h"

#include <gtest/gtest.h>

namespace {

// Turns the hand-worked team into grids and reads back cell texts, widths and colours. The two
// helpers start at the name column, column 2, and the tests call teamStatsGrid for one view at a
// time. Expected rows are written out as shown text, so masks and rounding are checked together
// with the figures.
constexpr ReportColours Colours{0x003F40, 0xFFFFFF};

// Item i of the result is grid column i + 2 by default: the twelfth text of a batting row, item
// 11, is column 13, the average.
QStringList row(const GridModel& grid, int r, int from = 2)
{
    QStringList texts;
    for (int col = from; col < grid.cols(); ++col)
        texts << grid.text(r, col);
    return texts;
}

// Heading and totals rows are included, so one comparison fixes both the number of rows and their
// order.
QStringList names(const GridModel& grid)
{
    QStringList texts;
    for (int r = 0; r < grid.rows(); ++r)
        texts << grid.text(r, 2);
    return texts;
}

TEST(TeamStatsGrids, BattingWithAndWithoutThePitchersAndTheTeamRowLast)
{
    const TeamStatsModel model = smallTeamStats();
    TeamStatsGrid batting = teamStatsGrid(model, TeamStatsView::Batting, false, Colours);
    EXPECT_EQ(batting.grid->cols(), 25);
    EXPECT_EQ(names(*batting.grid), QStringList({"Player", "Ann Able*", "Totals"}));
    EXPECT_TRUE(batting.markedRow);
    EXPECT_EQ(batting.totals, TotalsRow::Last);
    EXPECT_EQ(batting.grid->text(0, 13), "Avg");
    EXPECT_EQ(batting.grid->text(0, 24), "");
    // The row has 23 texts from column 2 on, and mid drops the last, whose heading is blank. The
    // average is 45 / 170 = .265.
    EXPECT_EQ(row(*batting.grid, 2).mid(0, 22),
        QStringList({"Totals", "5", "170", "25", "45", "9", "1", "4", "23", "15", "30", ".265", ".330", ".400", ".730",
            "22.4", "2", "0", "1", "0", "2", "3"}));
    // Rows shaded by their places from column 2 on: odd rows reversed.
    EXPECT_EQ(batting.grid->cellBackColor(1, 2), Colours.fore);
    EXPECT_EQ(batting.grid->cellBackColor(2, 2), Colours.back);
    EXPECT_FALSE(batting.grid->cellBackColor(1, 1).has_value());
    EXPECT_EQ(batting.grid->colWidth(1), 1);
    EXPECT_EQ(batting.grid->colWidth(2), 1875);
    EXPECT_EQ(batting.grid->colWidth(3), 550);

    // The pitchers' batting follows the batters, never marked.
    TeamStatsModel marked = model;
    // The flag is set on a copy to show that it puts no star on a pitcher's batting line.
    marked.pitcherBatting[0].noLongerWithTeam = true;
    batting = teamStatsGrid(marked, TeamStatsView::Batting, true, Colours);
    EXPECT_EQ(names(*batting.grid), QStringList({"Player", "Ann Able*", "Carl Cole", "Totals"}));
    EXPECT_EQ(batting.grid->text(2, 17), "0.3");
}

TEST(TeamStatsGrids, SplitsPitchingAndFielding)
{
    const TeamStatsModel model = smallTeamStats();
    const TeamStatsGrid left = teamStatsGrid(model, TeamStatsView::VsLeft, false, Colours);
    const TeamStatsGrid right = teamStatsGrid(model, TeamStatsView::VsRight, false, Colours);
    EXPECT_EQ(left.grid->cols(), 19);
    EXPECT_EQ(left.grid->rows(), 2); // no totals row
    EXPECT_EQ(left.totals, TotalsRow::None);
    // The two views format column 13 differently: the left one drops the leading zero, the right
    // one keeps it.
    EXPECT_EQ(left.grid->text(1, 13), ".850");
    EXPECT_EQ(right.grid->text(1, 13), "0.850");

    const TeamStatsGrid pitching = teamStatsGrid(model, TeamStatsView::Pitching, false, Colours);
    EXPECT_EQ(pitching.grid->cols(), 23);
    // Ten outs print as 3.1 innings. Two earned runs over 3.333 innings give 5.40, and 4 + 1 men
    // on base give 1.50.
    EXPECT_EQ(row(*pitching.grid, 1),
        QStringList({"Carl Cole", "1", "1", ".500", "5.40", "1.50", "4", "2", "0", "0", "0", "3.1", "4", "1", "0", "0",
            "2", "0", "0", "22", "0"}));
    // The team row with its stored games and no batters faced.
    EXPECT_EQ(row(*pitching.grid, 2),
        QStringList({"Totals", "3", "2", ".600", "3.55", "1.14", "6", "5", "1", "1", "0", "45.2", "40", "12", "33",
            "20", "18", "3", "1", "...", "4"}));

    const TeamStatsGrid fielding = teamStatsGrid(model, TeamStatsView::Fielding, false, Colours);
    // Headings stand between the lines, so sorting the rows would part players from their
    // positions.
    EXPECT_FALSE(fielding.sortable);
    const GridModel& grid = *fielding.grid;
    EXPECT_EQ(grid.cols(), 13);
    // Positions without players keep their heading. The totals' values sit in row 13, below their
    // heading and without a name.
    EXPECT_EQ(names(grid),
        QStringList(
            {"", "P", "Carl Cole", "C", "Ann Able", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "Team Totals", "", ""}));
    EXPECT_EQ(row(grid, 1), QStringList({"P", "G", "PO", "A", "DP", "E", "FPct", "GDP", "", "", ""}));
    // The catcher's three extra columns push FPct from column 8 to column 11, so a column's
    // meaning depends on the heading above it.
    EXPECT_EQ(row(grid, 3), QStringList({"C", "G", "PO", "A", "DP", "E", "PB", "OpSB", "OpCS", "FPct", "GDP"}));
    // The percentage is (2 + 4) / (2 + 4 + 1) = .857.
    EXPECT_EQ(row(grid, 2), QStringList({"Carl Cole", "4", "2", "4", "0", "1", ".857", "0", "", "", ""}));
    EXPECT_EQ(row(grid, 13), QStringList({"", "5", "137", "50", "4", "3", "2", "3", "1", ".984", "1"}));
    // Headings drawn in the colours swapped, the columns a layout leaves empty not coloured; the
    // lines keep the grid's colours.
    EXPECT_EQ(grid.cellBackColor(1, 2), Colours.fore);
    // Column 9 is the last one the pitchers' layout uses; the totals heading has the catcher's
    // layout and is coloured through column 12.
    EXPECT_EQ(grid.cellForeColor(1, 9), Colours.back);
    EXPECT_FALSE(grid.cellBackColor(1, 10).has_value());
    EXPECT_EQ(grid.cellBackColor(12, 12), Colours.fore);
    EXPECT_FALSE(grid.cellBackColor(2, 3).has_value());
}

} // namespace
