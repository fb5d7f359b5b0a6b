// The pitchers' charts: for each pitcher his type, his name on his throwing hand's colour, the
// thirty cells of his pitching chart and his stamina, then a thin black spacer.
#include "game/rostergrids/PitcherMarking.h"
#include "game/rostergrids/RosterViewCore.h"

using namespace roster;

// Builds a pair of rows for each listed pitcher, a data row and a spacer, under one header row.
// The grid starts with room for the whole side, row advances only for pitchers who are listed, and
// setRows then cuts the grid to what was used. The same pass gathers the active count and the
// injured list, which become captions after the loop. The grid is moved into the view last because
// trimming and sizing still write through it.
RosterView buildPitcherChart(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const bool stamina = input.PitcherStamina;
    const int cols = stamina ? at.data(32) : at.data(31);
    // Two rows a pitcher and the header: 3 pitchers give 2 * 3 + 1 = 7 rows.
    auto grid = startGrid(cols, 2 * int(input.pitchers.size()) + 1, profile);

    put(*grid, 0, at.rating, QStringLiteral("Typ"), GridAlign::CenterCenter);
    put(*grid, 0, at.name, QStringLiteral("Player"), GridAlign::CenterCenter);
    // The headings run from 10 for the first cell to 39 for the thirtieth.
    for (int i = 0; i < 30; ++i)
        put(*grid, 0, at.data(i), QString::number(i + 10), GridAlign::CenterCenter);
    put(*grid, 0, at.data(30), stamina ? QStringLiteral("T") : QString(), GridAlign::CenterCenter);
    if (stamina)
        put(*grid, 0, at.data(31), QStringLiteral("2"), GridAlign::CenterCenter);

    InjuredList injured;
    int row = 0;
    ActiveCount active;
    for (size_t index = 0; index < input.pitchers.size(); ++index) {
        const PitcherRecord& pitcher = input.pitchers[index];
        if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
            continue;
        // The index is passed because the count looks back at the earlier records of the same
        // pitcher.
        if (countsAsActivePitcher(input.pitchers, index, input.pitchersTold))
            active.add();
        const int r = ++row;
        grid->setRowHeight(r, DataRowHeight);
        putPitcherNameRow(*grid, r, at, pitcher, GridAlign::CenterCenter, input, profile, injured);
        for (int i = 0; i < 30; ++i) {
            const QString& cell = pitcher.PitchCell[size_t(i)];
            putColored(*grid, r, at.data(i), cell == QLatin1String("(HR)") ? QStringLiteral("(hr)") : cell,
                GridAlign::CenterCenter, std::uint32_t(pitcher.PitchColor[size_t(i)]));
        }
        if (stamina) {
            put(*grid, r, at.data(30), number(pitcher.tiredRating), GridAlign::CenterCenter);
            put(*grid, r, at.data(31), number(pitcher.secondWindRating), GridAlign::CenterCenter);
        }
        const int spacer = ++row;
        grid->setRowHeight(spacer, SpacerRowHeight);
        paintSpacer(*grid, spacer, cols - 1);
    }

    RosterView view;
    view.kind = RosterViewKind::PitcherChart;
    view.RosterRowCount = row;
    // row is the last row written, so one more makes room for the header; with nobody listed only
    // the header stays.
    grid->setRows(row + 1);
    view.gridWidth = sizePlayersGrid(*grid, profile);
    pitcherCaptions(view, input, profile, injured);
    view.companions.activeCount = active.caption(false, profile);
    view.companions.chartExport = profile.chartExport;
    view.grid = std::move(grid);
    return view;
}
