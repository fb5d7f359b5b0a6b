// The team-versus-team window's grids.
#include "reports/windows/TeamVsTeamGrid.h"

#include "reports/kit/ReportFormat.h"
#include "reports/kit/ReportGrids.h"

#include <cmath>

// Turns the team-versus-team figures into two grids of tab-joined lines: the matrix with its codes
// along the top and left side, and a four-column list of report lines. In both, a missing count
// becomes an empty cell, which keeps the later cells in their columns and differs from a count of
// 0.
std::unique_ptr<GridModel> teamVsTeamGrid(const TvTMatrix& matrix, const ReportColours& colours, double scale)
{
    // One more than the column codes, for the row codes in column 0.
    const int cols = int(matrix.columnIds.size()) + 1;
    auto grid = newReportGrid(cols, colours);
    grid->setFixedCols(1);
    grid->addItem(QStringLiteral(" \t") + matrix.columnIds.join(QLatin1Char('\t')));
    for (qsizetype row = 0; row < matrix.rowIds.size(); ++row) {
        QStringList line{matrix.rowIds[row]};
        // Needs a cells entry for each row code, since the row number indexes both.
        for (const std::optional<int>& wins : matrix.cells[std::size_t(row)])
            line << (wins ? countText(*wins) : QString());
        grid->addItem(line.join(QLatin1Char('\t')));
    }
    // In the default rounding mode a half goes to the even number: scale 0.75 gives 382.5, so 382,
    // where lround would give 383.
    const int width = int(std::nearbyint(TeamVsTeamColumnTwips * scale));
    for (int col = 0; col < cols; ++col) {
        grid->setColAlignment(col, col == 0 ? GridAlign::LeftTop : GridAlign::CenterCenter);
        grid->setColWidth(col, width);
    }
    return grid;
}

std::unique_ptr<GridModel> teamVsTeamReportGrid(const std::vector<TvTReportLine>& lines)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(4);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->addItem(QStringLiteral("Team Name\tAbbrev\tWins\tLosses"));
    for (const TvTReportLine& line : lines) {
        grid->addItem(QStringList{line.name, line.id, line.wins ? countText(*line.wins) : QString(),
            line.losses ? countText(*line.losses) : QString()}
                          .join(QLatin1Char('\t')));
        // addItem appends, so the line just added is the last row; its alignment can be set only
        // once it exists.
        const int row = grid->rows() - 1;
        grid->setCellAlignment(row, 0, GridAlign::LeftCenter);
        grid->setCellAlignment(row, 2, GridAlign::CenterCenter);
        grid->setCellAlignment(row, 3, GridAlign::CenterCenter);
    }
    // "Losses" takes a little more than the other counts' column so that its heading fits.
    const int widths[] = {1900, 900, 660, 780};
    for (int col = 0; col < 4; ++col)
        grid->setColWidth(col, widths[col]);
    return grid;
}
