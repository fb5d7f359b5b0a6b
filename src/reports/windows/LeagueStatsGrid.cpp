// The grid of one league statistics table.
#include "reports/windows/LeagueStatsGrid.h"

#include "reports/kit/ReportGrids.h"

namespace {

// Columns 0 and 1 stay empty, so the team names start here and the figures one column further
// right.
constexpr int FirstShownCol = 2;
constexpr int NameWidth = 1875;
constexpr int FigureWidth = 550;

// Batting gets a games column put in front of those statColumns gives. The list holds pointers,
// not copies, so the columns they point to must live longer than this call.
std::vector<const StatColumn*> gridColumns(StatsTable table)
{
    std::vector<const StatColumn*> columns;
    if (table == StatsTable::Batting)
        columns.push_back(&gridBattingGames());
    for (const StatColumn& column : statColumns(table))
        columns.push_back(&column);
    return columns;
}

} // namespace

std::unique_ptr<GridModel> leagueStatsGrid(const LeagueStatsPass& pass, StatsTable table, const ReportColours& colours)
{
    const std::vector<const StatColumn*> columns = gridColumns(table);
    // The count is the two empty columns, the name and one column per figure: 13 fielding figures
    // make 2 + 1 + 13 = 16.
    auto grid = newReportGrid(FirstShownCol + 1 + int(columns.size()), colours);

    QStringList heading{QString(), QString(), QStringLiteral("Team")};
    for (const StatColumn* column : columns)
        heading << QString::fromLatin1(column->gridLabel);
    grid->addItem(heading.join('\t'));
    // A row is one string with tabs between its cells, so its cells must keep the heading's order
    // and number.
    for (const LeagueTeam& team : passTeams(pass, table)) {
        QStringList row{QString(), QString(), team.fullName};
        for (const StatColumn* column : columns)
            row << statText(*column, team);
        grid->addItem(row.join('\t'));
    }
    QStringList totals{QString(), QString(), QStringLiteral("Totals")};
    for (const StatColumn* column : columns)
        totals << statText(*column, pass.totals);
    grid->addItem(totals.join('\t'));

    grid->setColWidth(0, 1);
    grid->setColWidth(1, 1);
    grid->setColWidth(FirstShownCol, NameWidth);
    grid->setColAlignment(FirstShownCol, GridAlign::LeftTop);
    for (int col = FirstShownCol + 1; col < grid->cols(); ++col) {
        grid->setColWidth(col, FigureWidth);
        grid->setColAlignment(col, GridAlign::CenterCenter);
    }
    shadeGridRows(*grid, FirstShownCol);
    return grid;
}

// For 13 figures of 550 twips the sum is 1 + 1 + 1875 + 7150 = 9027.
int leagueStatsGridWidth(const GridModel& grid)
{
    int width = 0;
    for (int col = 0; col < grid.cols(); ++col)
        width += grid.colWidth(col);
    return width;
}
