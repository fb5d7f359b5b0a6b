// What the report windows' grid builders share: a new grid in the report colours, rows shaded
// in alternating colours, and a sort by a clicked column that keeps a totals row last.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"

#include <memory>

// A grid of `cols` columns with its heading row fixed, its cells and fixed cells in the colours.
std::unique_ptr<GridModel> newReportGrid(int cols, const ReportColours& colours);

// Paints every row below the heading from column firstCol on: odd rows (1, 3, ...) take the
// grid's fore colour as their back colour and its back colour as their text, even rows the other
// way round. The heading row and the columns before firstCol keep their colours. A totals row is
// painted by its place like any other.
void shadeGridRows(GridModel& grid, int firstCol);

// Whether a view ends in a totals row, which keeps its place under a sort.
enum class TotalsRow { Last, None };

// A window's sorts by a clicked column. The first sort after the window opens is descending and
// each further one goes the other way, whatever column, view or team it sorts.
class ColumnSort {
public:
    // Sorts the rows below the heading (all but the last when it is a totals row) by the column,
    // each row moving whole: numerically when the first row's text in that column ends in a digit,
    // generically otherwise (numbers as numbers, other texts as text). Then shades the rows again
    // by their places from column shadeFromCol on. With no row to sort nothing changes, the
    // direction included, and it returns false.
    bool sortByColumn(GridModel& grid, int col, TotalsRow totals, int shadeFromCol);
    // Whether the next sort is ascending.
    bool ascendingNext() const { return ascendingNext_; }

private:
    bool ascendingNext_ = false;
};
