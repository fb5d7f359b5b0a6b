// The batters' chart chances against each hand (two rows a batter), beside their real-life
// rates against each hand when the club's real-life lines are loaded; the pitchers' batting
// chances follow when asked for.
#include "game/rostergrids/BatterBlockRows.h"
#include "game/rostergrids/RosterFrame.h"
#include "game/rostergrids/RosterViewCore.h"

using namespace roster;

namespace {

// Lays out chart chances as two rows per player. buildBatterProb settles the columns first,
// because the label and ratings move right by three when real-life rates are shown; then a shared
// startBlock writes the common cells of both rows and returns their numbers for the chances, rates
// and labels. The row counter and injured list run on from the batters into the pitchers, and the
// final row trims the grid before it is striped and sized.
struct Chances {
    double singles, doubles, triples, homeRuns, walks, strikeouts;
};

// "Chrt % Hit" (the four hits together), HR, 1B, 2B, 3B, BB/HP, SO.
void putChances(GridModel& grid, int row, const RosterColumns& at, const Chances& c)
{
    // The order follows the header, not the struct: home runs come before singles. Singles 15,
    // doubles 5, triples 1 and home runs 3 put 24 in the first cell, then 3, 15, 5 and 1.
    const double values[] = {c.singles + c.doubles + c.triples + c.homeRuns, c.homeRuns, c.singles, c.doubles,
        c.triples, c.walks, c.strikeouts};
    for (int k = 0; k < 7; ++k)
        put(grid, row, at.data(k), rate(values[k]), GridAlign::RightTop);
}

// Fills data(7) to data(9), which hold these rates when real-life totals are shown; without the
// totals data(7) is the label column, so the caller must test for them first.
void putActualRates(GridModel& grid, int row, const RosterColumns& at, const ActualSplitFigures& split)
{
    put(grid, row, at.data(7), rate(split.Avg), GridAlign::RightTop);
    put(grid, row, at.data(8), rate(split.OBP), GridAlign::RightTop);
    put(grid, row, at.data(9), rate(split.SLG), GridAlign::RightTop);
}

// The build's column count, which decides how far the stripes reach.
int builtColumns(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const bool noTotals = input.ActualTeamAB <= 0 && input.ActualTeamIPOuts <= 0;
    // With totals the label is data(10) and the ratings data(11), so the count is one more than
    // the last of these in use.
    if (input.hasActualTotals())
        return input.BatterBBSORating ? at.data(12) : at.data(11);
    // Ends right after the label at data(7). The ratings need data(8), so when they are shown this
    // shorter layout does not apply and the count is data(9).
    if ((noTotals || profile.compactColumns) && !input.BatterBBSORating)
        return at.data(8);
    return at.data(9);
}

} // namespace

RosterView buildBatterProb(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const bool actual = input.hasActualTotals();
    const int label = actual ? at.data(10) : at.data(7);
    const int ratings = label + 1;
    const int cols = builtColumns(input, profile);
    // Sized from the unfiltered lists, two rows a player plus the header; skipped players leave
    // spare rows for setRows to remove.
    const int blocks = int(input.batters.size() + (input.options.ShowPitcherBatting ? input.pitchers.size() : 0));
    auto grid = startGrid(cols, 2 * blocks + 1, profile);

    writeHeader(*grid, at.rating,
        {{"RT"}, {"Player"}, {"Chrt % Hit"}, {"Chrt % HR"}, {"Chrt % 1B"}, {"Chrt % 2B"}, {"Chrt % 3B"},
            {"Chrt % BB/HP"}, {"Chrt % SO"}});
    if (actual)
        writeHeader(*grid, at.data(7), {{"Actual Avg "}, {"Actual OBP"}, {"Actual SLG"}});
    put(*grid, 0, label, QStringLiteral(" "), GridAlign::LeftTop);
    if (input.BatterBBSORating)
        put(*grid, 0, ratings, QStringLiteral("B/K"), GridAlign::CenterCenter);

    // The same flag governs the rule here and the row marks in startBlock, so both are on or both
    // are off.
    if (profile.probToolTips)
        grid->setToolTipRule({at.name, at.name, at.name});

    InjuredList injured;
    ActiveCount active;
    int row = 0;
    // Both rows of a block but the chances: keys, ratings, name and defence, the marks.
    const auto startBlock = [&](const auto& player, const QString& kind) {
        const int first = ++row;
        putBatterNameRow(*grid, first, at, player, kind, input, profile, injured);
        const int second = ++row;
        putBatterDefenceRow(*grid, second, at, player);
        grid->setRowToolTip(second, profile.probToolTips);
        if (input.BatterBBSORating) {
            putColored(*grid, first, ratings, number(player.BBRating), GridAlign::CenterCenter, Yellow);
            putColored(*grid, second, ratings, number(player.SORating), GridAlign::CenterCenter, Blue, White);
        }
        return std::pair{first, second};
    };

    for (const BatterRecord& batter : input.batters) {
        if (!listed(batter.Inactive, batter.NoLongerWithTeam, input, profile))
            continue;
        // Comes before the position filter, so the caption also counts active batters the filter
        // hides.
        if (countsAsActiveBatter(input.batters, batter, input.pitchersTold))
            active.add();
        if (!passesPositionFilter(batter, input.options.ShowByPosition))
            continue;
        const auto [first, second] = startBlock(batter, QStringLiteral("B"));
        putChances(*grid, first, at,
            {batter.vsLSinglesChance, batter.vsLDoublesChance, batter.vsLTriplesChance, batter.vsLHRChance,
                batter.vsLBBorHBPChance, batter.vsLSOChance});
        putChances(*grid, second, at,
            {batter.vsRSinglesChance, batter.vsRDoublesChance, batter.vsRTriplesChance, batter.vsRHRChance,
                batter.vsRBBorHBPChance, batter.vsRSOChance});
        if (actual) {
            // A batter without a real-life line keeps his chart chances and gets no rates; his
            // three rate cells are left unwritten.
            if (const ActualBattingUsage* line = findActualBatting(input, batter.LahmanPlayerID)) {
                putActualRates(*grid, first, at, line->vsLeft);
                putActualRates(*grid, second, at, line->vsRight);
            }
        }
        put(*grid, first, label, QStringLiteral("vsL"));
        put(*grid, second, label, QStringLiteral("vsR"));
    }
    if (input.options.ShowPitcherBatting) {
        for (const PitcherRecord& pitcher : input.pitchers) {
            if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
                continue;
            const auto [first, second] = startBlock(pitcher, QStringLiteral("P"));
            // Just the first row gets chances: a pitcher's batting has no split by hand here, and
            // his second row carries the bunt rating and defence.
            putChances(*grid, first, at,
                {pitcher.BatSinglesChance, pitcher.BatDoublesChance, pitcher.BatTriplesChance, pitcher.BatHRChance,
                    pitcher.BatBBorHBPChance, pitcher.BatSOChance});
        }
    }

    RosterView view;
    view.kind = RosterViewKind::BatterProb;
    view.RosterRowCount = row;
    // Trimmed first, so that the striping and sizing below work on the rows in use.
    grid->setRows(row + 1);
    // The last column of the build keeps its own colours (the ratings, or the label).
    stripe(*grid, at.first, cols - 2);
    view.gridWidth = sizeProbGrid(*grid, profile, input);
    view.companions.injuries = injured.caption();
    view.companions.positionFilter = true;
    view.companions.pitcherBatting = true;
    view.companions.activeCount = active.caption(true, profile);
    view.companions.staffOptions = false;
    view.grid = std::move(grid);
    return view;
}
