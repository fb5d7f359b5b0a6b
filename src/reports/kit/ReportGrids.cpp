// Making, shading and sorting the report grids.
#include "reports/kit/ReportGrids.h"

// Builds, shades and sorts the grids of the report windows. newReportGrid stores the two colours
// in the grid, and shadeGridRows reads them back from there, so shading needs no colours passed
// in. sortByColumn moves the rows and then shades again, because the stripes belong to places and
// not to rows.
std::unique_ptr<GridModel> newReportGrid(int cols, const ReportColours& colours)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(cols);
    grid->setFixedRows(1);
    grid->setBackColor(colours.back);
    grid->setForeColor(colours.fore);
    grid->setBackColorFixed(colours.back);
    grid->setForeColorFixed(colours.fore);
    return grid;
}

void shadeGridRows(GridModel& grid, int firstCol)
{
    const std::uint32_t back = grid.backColor();
    const std::uint32_t fore = grid.foreColor();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool odd = row % 2 == 1;
        for (int col = firstCol; col < grid.cols(); ++col) {
            grid.setCellBackColor(row, col, odd ? fore : back);
            grid.setCellForeColor(row, col, odd ? back : fore);
        }
    }
}

bool ColumnSort::sortByColumn(GridModel& grid, int col, TotalsRow totals, int shadeFromCol)
{
    const int first = grid.fixedRows();
    // With 11 rows, one of them fixed, and a totals row, rows 1 to 9 are sorted and row 10 stays.
    const int last = grid.rows() - 1 - (totals == TotalsRow::Last ? 1 : 0);
    if (last < first || col < 0 || col >= grid.cols())
        return false;
    const QString firstText = grid.text(first, col);
    // The empty test must come first, as back() needs a character. Only the first row decides, so
    // an empty cell there makes the whole column sort generically.
    const bool numeric = !firstText.isEmpty() && firstText.back().isDigit();
    const GridSort order = numeric ? (ascendingNext_ ? GridSort::NumericAscending : GridSort::NumericDescending)
                                   : (ascendingNext_ ? GridSort::GenericAscending : GridSort::GenericDescending);
    grid.sortRows(first, last, {col}, order);
    // Turned only after a real sort; the early return above leaves it alone.
    ascendingNext_ = !ascendingNext_;
    shadeGridRows(grid, shadeFromCol);
    return true;
}
