// The flexible grid's cells, formats and sorts.
#include "platform/ui/GridModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a grid from tab-separated lines, the first of which becomes the fixed heading row 0. The
// list must not be empty, since first() needs an element.
void fill(GridModel& grid, const QStringList& rows)
{
    // One tab separates two cells, so "Name\tHR" gives 1 + 1 = 2 columns.
    grid.setCols(int(rows.first().count('\t')) + 1);
    grid.setFixedRows(1);
    for (const auto& row : rows)
        grid.addItem(row);
}

// Starts at fixedRows(), so the heading is left out and the result shows just the order of the
// sorted rows.
QString column(const GridModel& grid, int col)
{
    QStringList texts;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        texts << grid.text(row, col);
    return texts.join(',');
}

} // namespace

TEST(GridModel, SortsBelowTheFixedRowsByEachKind)
{
    const QStringList rows = {"Name\tHR", "b\t10", "A\t9", "c\t100", "B\tx"};
    // Column 1 holds 10, 9, 100 and x. The generic order compares numbers by value and puts text
    // after them, the numeric one ranks x below 9, and the string one goes by characters, so 100
    // comes before 9. Without case, b and B tie and keep the order they were added in, descending
    // as well as ascending: "c,b,B,A" is no mere reversal of "A,b,B,c".
    const struct {
        GridSort order;
        int col;
        const char* expected;
    } cases[] = {
        {GridSort::GenericAscending, 1, "9,10,100,x"},
        {GridSort::GenericDescending, 1, "x,100,10,9"},
        {GridSort::NumericDescending, 1, "100,10,9,x"},
        {GridSort::NumericAscending, 1, "x,9,10,100"},
        {GridSort::StringAscending, 1, "10,100,9,x"},
        {GridSort::StringNoCaseAscending, 0, "A,b,B,c"},
        {GridSort::StringAscending, 0, "A,B,b,c"},
        {GridSort::StringNoCaseDescending, 0, "c,b,B,A"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh grid, because the order of ties depends on the order the rows
        // had before the sort.
        GridModel grid;
        fill(grid, rows);
        grid.sort(c.col, c.order);
        EXPECT_EQ(column(grid, c.col), c.expected) << int(c.order);
        EXPECT_EQ(grid.text(0, 0), "Name") << "the fixed row stays";
    }
}

TEST(GridModel, SortKeepsEachRowsFormatsAndBreaksTiesByTheNextKey)
{
    GridModel grid;
    fill(grid, {"Team\tW\tL", "BAL\t83\t78", "NYA\t97\t64", "TOR\t99\t62", "DET\t84\t77"});
    // Row 2 is NYA at this point; the colour and the height are set before the sort so that the
    // move can be seen.
    grid.setCellBackColor(2, 0, 0x0000FF);
    grid.setRowHeight(2, 480);
    // Raises DET in row 4 from 84 to 97 wins, level with NYA, so that column 2 has to decide
    // between them.
    grid.setText(4, 1, "97");
    grid.sort(std::vector<int>{1, 2}, GridSort::NumericDescending);
    EXPECT_EQ(column(grid, 0), "TOR,DET,NYA,BAL") << "97-77 before 97-64 on the second key";
    EXPECT_EQ(grid.cellBackColor(3, 0), 0x0000FFu) << "NYA's colour moves with it";
    EXPECT_EQ(grid.rowHeight(3), 480) << "and so does its height";
    // Row 2 now holds DET, whose height was never set, so nothing of NYA's may stay behind.
    EXPECT_EQ(grid.rowHeight(2), GridModel::DefaultRowHeight);
}

TEST(GridModel, ARowRangeSortLeavesTheTotalsRowLast)
{
    GridModel grid;
    fill(grid, {"Name\tHR", "Rice\t28", "Boggs\t8", "Evans\t29", "Totals\t65"});
    grid.setCellFontBold(4, 0, true);
    // Both ends of the range are included: rows 1 to 3 are sorted. Were row 4 in it, its 65 would
    // come first in descending order.
    grid.sortRows(1, 3, {1}, GridSort::NumericDescending);
    EXPECT_EQ(column(grid, 0), "Evans,Rice,Boggs,Totals");
    EXPECT_TRUE(grid.cellFontBold(4, 0)) << "the totals row keeps its place and look";
    // The range 0 to 99 is cut to rows 1 to 4. The totals row takes part this time and stays last
    // because 65 is the largest number.
    grid.sortRows(0, 99, {1}, GridSort::NumericAscending);
    EXPECT_EQ(grid.text(0, 0), "Name") << "the range is held below the fixed rows and inside the grid";
    EXPECT_EQ(column(grid, 0), "Boggs,Rice,Evans,Totals");
    grid.sortRows(3, 3, {1}, GridSort::NumericDescending);
    EXPECT_EQ(column(grid, 0), "Boggs,Rice,Evans,Totals") << "one row sorts to itself";
}

TEST(GridModel, CellsOutsideTheGridAreIgnored)
{
    GridModel grid;
    grid.setCols(2);
    grid.setRows(2);
    // A write outside the 2 by 2 grid neither enlarges it nor fails, and reading the same place
    // gives an empty text.
    grid.setText(5, 5, "lost");
    grid.setCellBackColor(-1, 0, 1);
    EXPECT_EQ(grid.text(5, 5), "");
    grid.setText(1, 1, "kept");
    grid.setRows(4);
    EXPECT_EQ(grid.text(1, 1), "kept");
    // Narrowing to one column puts cell (1, 1) outside the grid, while the four rows remain.
    grid.setCols(1);
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_EQ(grid.rows(), 4);
}

TEST(GridModel, AlignedTextTellsViewsOnlyOfARealChange)
{
    GridModel grid;
    grid.setCols(2);
    grid.setRows(2);
    QSignalSpy changes(&grid, &QAbstractItemModel::dataChanged);
    // Text and alignment both change here, yet views get one signal for the two.
    grid.setAlignedText(1, 1, "7", GridAlign::CenterTop);
    grid.setAlignedText(1, 1, "7", GridAlign::CenterTop);
    EXPECT_EQ(changes.count(), 1) << "the same text and alignment again is no change";
    // This changes the alignment alone, the next call the text alone, and the one after lies
    // outside the grid: 1 + 1 + 1 + 0 = 3 signals.
    grid.setAlignedText(1, 1, "7", GridAlign::LeftTop);
    grid.setAlignedText(1, 1, "8", GridAlign::LeftTop);
    grid.setAlignedText(9, 9, "lost", GridAlign::LeftTop);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(grid.text(1, 1), "8");
    EXPECT_EQ(grid.cellAlignment(1, 1), GridAlign::LeftTop);
}

TEST(GridModel, DataGivesColoursAlignmentAndDefaults)
{
    GridModel grid;
    fill(grid, {"H1\tH2", "text\t12.5"});
    // The grid's back colour reaches ordinary cells without a colour of their own; the fixed row
    // keeps its grey.
    grid.setBackColor(0x008C60);
    grid.setCellForeColor(1, 0, 0xFF0000);
    grid.setCellAlignment(1, 0, GridAlign::CenterCenter);
    EXPECT_EQ(grid.data(grid.index(1, 0), GridModel::ForeColorRole).toUInt(), 0xFF0000u);
    EXPECT_EQ(grid.data(grid.index(1, 1), GridModel::BackColorRole).toUInt(), 0x008C60u);
    EXPECT_EQ(grid.data(grid.index(0, 1), GridModel::BackColorRole).toUInt(), 0xC0C0C0u) << "fixed cells";
    EXPECT_EQ(grid.data(grid.index(1, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.data(grid.index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter))
        << "general alignment puts numbers right";
    EXPECT_EQ(grid.colWidth(0), GridModel::DefaultColWidth);
    grid.setColWidth(0, 3975);
    EXPECT_EQ(grid.colWidth(0), 3975);
}

TEST(GridModel, KeyColumnsGiveTheRowKeyAndTooltipsFollowTheirRowsThroughASort)
{
    GridModel grid;
    fill(grid, {"\t\tPlayer", "7\tB\tZed", "\t\tslap hitter", "3\tP\tAmos", "\t\tgood glove"});
    // Key columns add up: the second call does not replace the first, and the row key lists the
    // texts of both.
    grid.setKeyCol(0);
    grid.setKeyCol(1);
    EXPECT_EQ(grid.rowKey(1), (QStringList{"7", "B"}));
    EXPECT_EQ(grid.data(grid.index(3, 2), GridModel::KeyRole).toStringList(), (QStringList{"3", "P"}));
    EXPECT_TRUE(grid.data(grid.index(3, 1), GridModel::KeyColRole).toBool());
    EXPECT_FALSE(grid.data(grid.index(3, 2), GridModel::KeyColRole).toBool());

    // Under this rule columns 1 and 2 of a marked row show the text of column 2, and column 0
    // shows nothing. The rule has no effect on rows that are not marked.
    grid.setToolTipRule({1, 2, 2});
    grid.setRowToolTip(2, true);
    EXPECT_EQ(grid.toolTip(2, 2), "slap hitter");
    EXPECT_EQ(grid.data(grid.index(2, 1), Qt::ToolTipRole).toString(), "slap hitter");
    EXPECT_TRUE(grid.toolTip(2, 0).isEmpty()) << "left of the rule's columns";
    EXPECT_FALSE(grid.data(grid.index(4, 2), Qt::ToolTipRole).isValid()) << "a row without the mark";

    // Capitals sort before small letters here, so the marked row moves from 2 to 4 and its mark
    // has to go with it.
    grid.sort(2, GridSort::StringAscending); // Amos, Zed, good glove, slap hitter
    EXPECT_EQ(grid.toolTip(4, 2), "slap hitter");
    EXPECT_TRUE(grid.toolTip(2, 2).isEmpty());
    // Row 4 carried the mark just before, so this shows that clearing removes marks too.
    grid.clear();
    EXPECT_FALSE(grid.rowToolTip(4));
}
