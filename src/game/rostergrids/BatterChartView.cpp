// The batters' charts: for each batter a row against left-handers, a row against right-handers
// and a thin black spacer; the pitchers' batting charts follow when asked for.
#include "game/rostergrids/BatterBlockRows.h"
#include "game/rostergrids/RosterFrame.h"
#include "game/rostergrids/RosterViewCore.h"
#include "vocabulary/ChartNumbers.h"

using namespace roster;

namespace {

// Builds the batters' chart grid from the top down. buildBatterChart makes a grid large enough for
// the full lists, then loops over the batters and, when asked, the pitchers, while ChartWriter
// lays down a block of three rows per listed player and keeps the running row and the injured
// list. Since both loops share one writer, the pitchers' blocks continue directly below the
// batters'. After the loops the writer's row gives the final grid height, and its injured list the
// caption.
struct ChartWriter {
    GridModel& grid;
    const RosterViewInput& input;
    const RosterProfile& profile;
    RosterColumns at;
    int label; // "vsL" / "vsR"
    int ratings; // the walk and strikeout ratings
    int lastCol;
    InjuredList injured;
    int row = 0;

    // Paints one row's thirty chart cells, headed 10 to 39: cell 0 stands under 10 and cell 29
    // under 39. The cast keeps the bits of a signed colour, so -1 becomes 0xFFFFFFFF.
    void chartCells(int r, const std::array<QString, ChartCells>& cells, const std::array<qint32, ChartCells>& colors)
    {
        for (int i = 0; i < 30; ++i)
            putColored(
                grid, r, at.data(i), cells[size_t(i)], GridAlign::CenterCenter, std::uint32_t(colors[size_t(i)]));
    }

    // The number, kind, running rating and name of a block's first row, with the batter views'
    // marks; then the bunt rating and defence of its second row.
    template <typename Player> std::pair<int, int> startBlock(const Player& player, const QString& kind)
    {
        // Row 0 is the header, so the increment comes before the use: the first block takes rows 1
        // and 2, its spacer row 3, and the next block starts at row 4.
        const int first = ++row;
        grid.setRowHeight(first, DataRowHeight);
        putBatterNameRow(grid, first, at, player, kind, input, profile, injured);
        const int second = ++row;
        grid.setRowHeight(second, DataRowHeight);
        putBatterDefenceRow(grid, second, at, player);
        grid.setRowToolTip(second, true);
        return {first, second};
    }

    template <typename Player> void walkAndStrikeoutRatings(const Player& player, int first, int second)
    {
        // Without the option the grid is built without a ratings column, so nothing may be written
        // at that index.
        if (!input.BatterBBSORating)
            return;
        putColored(grid, first, ratings, number(player.BBRating), GridAlign::CenterCenter, Yellow);
        putColored(grid, second, ratings, number(player.SORating), GridAlign::CenterCenter, Blue, White);
    }

    void endBlock()
    {
        const int spacer = ++row;
        grid.setRowHeight(spacer, SpacerRowHeight);
        paintSpacer(grid, spacer, lastCol);
    }
};

} // namespace

RosterView buildBatterChart(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    // A count, one past the last index: the label sits at data(30) and the ratings, when shown, at
    // data(31).
    const int cols = input.BatterBBSORating ? at.data(32) : at.data(31);
    // An upper bound that includes players the loops skip; setRows cuts the surplus later. Two
    // batters and one pitcher give 3 * 3 + 1 = 10 rows.
    const int blocks = int(input.batters.size() + (input.options.ShowPitcherBatting ? input.pitchers.size() : 0));
    auto grid = startGrid(cols, 3 * blocks + 1, profile);

    put(*grid, 0, at.rating, QStringLiteral("RT"), GridAlign::CenterCenter);
    put(*grid, 0, at.name, QStringLiteral("Player"), GridAlign::CenterCenter);
    for (int i = 0; i < 30; ++i)
        put(*grid, 0, at.data(i), QString::number(i + 10), GridAlign::CenterCenter);
    put(*grid, 0, at.data(30), QStringLiteral(" "), GridAlign::CenterCenter);
    if (input.BatterBBSORating)
        put(*grid, 0, at.data(31), QStringLiteral("B/K"), GridAlign::CenterCenter);
    // The defence of a block's second row, over the rating and the name.
    grid->setToolTipRule({at.rating, at.name, at.name});

    ChartWriter writer{*grid, input, profile, at, at.data(30), at.data(31), cols - 1, {}};
    ActiveCount active;
    for (const BatterRecord& batter : input.batters) {
        if (!listed(batter.Inactive, batter.NoLongerWithTeam, input, profile))
            continue;
        // Counted before the position filter, so narrowing the view to one position leaves the
        // active count unchanged.
        if (countsAsActiveBatter(input.batters, batter, input.pitchersTold))
            active.add();
        if (!passesPositionFilter(batter, input.options.ShowByPosition))
            continue;
        const auto [first, second] = writer.startBlock(batter, QStringLiteral("B"));
        writer.chartCells(first, batter.vsLCell, batter.vsLColor);
        put(*grid, first, writer.label, QStringLiteral("vsL"));
        writer.chartCells(second, batter.vsRCell, batter.vsRColor);
        put(*grid, second, writer.label, QStringLiteral("vsR"));
        writer.walkAndStrikeoutRatings(batter, first, second);
        writer.endBlock();
    }
    if (input.options.ShowPitcherBatting) {
        for (const PitcherRecord& pitcher : input.pitchers) {
            if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
                continue;
            const auto [first, second] = writer.startBlock(pitcher, QStringLiteral("P"));
            // A pitcher has one set of batting cells, so his second row shows no chart and neither
            // row gets a hand label.
            writer.chartCells(first, pitcher.BatCell, pitcher.BatColor);
            writer.walkAndStrikeoutRatings(pitcher, first, second);
            writer.endBlock();
        }
    }

    RosterView view;
    view.kind = RosterViewKind::BatterChart;
    // The index of the last row used, spacers included; the header makes the grid one row taller.
    view.RosterRowCount = writer.row;
    grid->setRows(writer.row + 1);
    view.gridWidth = sizePlayersGrid(*grid, profile);
    view.companions.injuries = writer.injured.caption();
    view.companions.positionFilter = true;
    view.companions.pitcherBatting = true;
    view.companions.activeCount = active.caption(true, profile);
    view.companions.chartExport = profile.chartExport;
    view.companions.staffOptions = false;
    view.grid = std::move(grid);
    return view;
}
