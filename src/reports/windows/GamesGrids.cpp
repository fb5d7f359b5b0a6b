// The grids of the game results, injury report and notable-games windows.
#include "reports/windows/GamesGrids.h"

#include "platform/ui/Palette.h"
#include "reports/games/GameResultsModel.h"
#include "reports/kit/ReportGrids.h"

namespace {

// Turns the models of the game windows into filled grids, ready to show. Each builder asks for a
// report grid with its number of columns, adds the heading as an ordinary row, adds a row per
// entry, and then sets alignments and widths by column position. Because of that, the order of the
// cells, the alignments and the widths must change together.
constexpr std::uint32_t FileNameColour = Palette::Green;

// The new row's index is the row count before growing. Cells beyond the list's end are left as
// they are.
void addRow(GridModel& grid, const QStringList& cells)
{
    const int row = grid.rows();
    grid.setRows(row + 1);
    for (int col = 0; col < cells.size(); ++col)
        grid.setText(row, col, cells[col]);
}

// Fills from column 0 and touches only as many columns as there are widths; gameLogGrid relies on
// this and sets the rest itself.
void setWidths(GridModel& grid, std::initializer_list<int> twips)
{
    int col = 0;
    for (int width : twips)
        grid.setColWidth(col++, width);
}

} // namespace

std::unique_ptr<GridModel> gameResultsGrid(const GameResultsModel& model, const ReportColours& colours)
{
    auto grid = newReportGrid(7, colours);
    addRow(*grid, {"Date", "Visitors", "Home", "", "Results File 1", "", "Results File 2"});
    for (const GameResultRow& game : model.games) {
        // Taken before addRow, so it is the index of the row about to be added and can be used to
        // style its cells.
        const int row = grid->rows();
        // A file that is not linked leaves its hidden link cell empty, while its name is still
        // shown.
        addRow(*grid,
            {game.date, game.visitors, game.home, game.file1.linked() ? resultFileUrl(game.file1.path) : QString(),
                game.file1.name, game.file2.linked() ? resultFileUrl(game.file2.path) : QString(), game.file2.name});
        for (const int col : {GameResultsFile1Col, GameResultsFile2Col}) {
            grid->setCellForeColor(row, col, FileNameColour);
            // Underlined only where there is a name, so a game without a second file shows no mark
            // there.
            grid->setCellFontUnderline(row, col, !grid->text(row, col).isEmpty());
        }
    }
    for (int col = 0; col < 7; ++col)
        grid->setColAlignment(col, GridAlign::LeftTop);
    // The link columns 3 and 5 are kept 1 twip wide: out of sight, yet still there to be read.
    setWidths(*grid, {1200, 2850, 2850, 1, GameResultsFileWidth, 1, GameResultsFileWidth});
    return grid;
}

std::unique_ptr<GridModel> injuryGrid(const std::vector<InjuredPlayer>& players, const ReportColours& colours)
{
    auto grid = newReportGrid(5, colours);
    addRow(*grid, {"Date", "Player", "Team", "Nbr Days", "Remaining"});
    for (const InjuredPlayer& player : players)
        addRow(*grid,
            {player.InjuryDate, player.playerName, player.TeamName, QString::number(player.InjuredDays),
                QString::number(player.InjuredDaysRemaining)});
    const GridAlign aligns[] = {GridAlign::CenterCenter, GridAlign::LeftTop, GridAlign::LeftTop,
        GridAlign::CenterCenter, GridAlign::CenterCenter};
    for (int col = 0; col < 5; ++col)
        grid->setColAlignment(col, aligns[col]);
    setWidths(*grid, {1200, 1900, 1900, 1000, 1000});
    return grid;
}

std::unique_ptr<GridModel> gameLogGrid(const GameLogModel& model, const ReportColours& colours)
{
    // The two extra columns are the game's ID and its link, which is why the heading row starts
    // with two empty cells.
    const int cols = 2 + int(model.headings.size());
    auto grid = newReportGrid(cols, colours);
    addRow(*grid, QStringList{QString(), QString()} + model.headings);
    for (const GameLogRow& row : model.rows)
        addRow(*grid, QStringList{QString::number(row.GameID), row.link} + row.cells);
    using Layout = GameLogModel::Layout;
    switch (model.layout) {
    case Layout::NotablePlayers:
        setWidths(*grid, {1, 1, 1900, 1300, 650});
        break;
    case Layout::NotableGames:
        setWidths(*grid, {1, 1, 1300, 1900, 400, 400, 400, 1900, 400, 400, 400});
        break;
    case Layout::PlayerLog:
        setWidths(*grid, {1, 1, 1300, 650});
        break;
    }
    // The first column the widths above did not reach: five were set for notable players, four for
    // a player's log. A log with 10 headings has 12 columns, so columns 4 to 11 become 420 wide.
    const int firstNarrow = model.layout == Layout::NotablePlayers ? 5 : 4;
    if (model.layout != Layout::NotableGames)
        for (int col = firstNarrow; col < cols; ++col)
            grid->setColWidth(col, 420);
    // The two hidden columns are skipped. Column 2 is left-aligned in each layout; the others on
    // the left are the 1300 wide column 3 of notable players and the two 1900 wide columns, 3 and
    // 7, of notable games.
    for (int col = 2; col < cols; ++col) {
        const bool left = col == 2 || (model.layout == Layout::NotablePlayers && col == 3)
            || (model.layout == Layout::NotableGames && (col == 3 || col == 7));
        grid->setColAlignment(col, left ? GridAlign::LeftTop : GridAlign::CenterCenter);
    }
    return grid;
}

int gameLogGridWidth(GameLogModel::Layout layout)
{
    switch (layout) {
    case GameLogModel::Layout::NotablePlayers:
        return 7610;
    case GameLogModel::Layout::NotableGames:
        return 7800;
    case GameLogModel::Layout::PlayerLog:
        // Leaves the switch for the last return, which serves the player's log.
        break;
    }
    return 5510;
}
