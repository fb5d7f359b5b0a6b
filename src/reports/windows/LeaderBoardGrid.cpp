// The grid of one leader board.
#include "reports/windows/LeaderBoardGrid.h"

// Builds the grid of one board from an already cut list, copying name, team and figure as text and
// setting colours, alignments and widths. The fixed cells take the same colours as the rest.
std::unique_ptr<GridModel> leaderBoardGrid(const LeaderList& board, int rows, const ReportColours& colours)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(3);
    grid->setRows(rows);
    grid->setFixedRows(0);
    grid->setBackColor(colours.back);
    grid->setForeColor(colours.fore);
    grid->setBackColorFixed(colours.back);
    grid->setForeColorFixed(colours.fore);
    // Stops at whichever ends first, so a short board leaves blank rows and a long one is cut.
    for (int row = 0; row < rows && row < int(board.size()); ++row) {
        const LeaderEntry& entry = board[std::size_t(row)];
        grid->setText(row, 0, entry.playerName);
        grid->setText(row, 1, entry.teamID);
        grid->setText(row, 2, entry.statText);
    }
    grid->setColAlignment(0, GridAlign::LeftTop);
    grid->setColAlignment(1, GridAlign::CenterCenter);
    grid->setColAlignment(2, GridAlign::CenterCenter);
    grid->setColWidth(0, 1800);
    grid->setColWidth(1, 510);
    grid->setColWidth(2, 750);
    return grid;
}
