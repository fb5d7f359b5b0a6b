// The pitchers' chart chances, one row a pitcher, with their real-life record when the club's
// real-life lines are loaded and their stamina when the league uses it.
#include "game/rostergrids/PitcherMarking.h"
#include "game/rostergrids/RosterViewCore.h"

using namespace roster;

namespace {

// The build's column count, which decides how far the stripes reach.
int builtColumns(const RosterViewInput& input, const RosterColumns& at)
{
    // One total above zero is enough to make this false.
    const bool noTotals = input.ActualTeamAB <= 0 && input.ActualTeamIPOuts <= 0;
    // data() of the count is one past the last column: seven chances and three real-life figures
    // end at data(9), and the stamina pair takes data(10) and data(11).
    if (input.hasActualTotals())
        return input.PitcherStamina ? at.data(12) : at.data(10);
    if (noTotals && !input.PitcherStamina)
        return at.data(7);
    // Serves two cases: the stamina pair after the seven chances (7 + 2), or hasActualTotals()
    // being false while one team total is above zero.
    return at.data(9);
}

} // namespace

RosterView buildPitcherProb(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const bool actual = input.hasActualTotals();
    // The pair follows whichever block comes last, so it moves three columns to the right when the
    // real-life figures are there.
    const int staminaCol = actual ? at.data(10) : at.data(7);
    const int cols = builtColumns(input, at);
    auto grid = startGrid(cols, int(input.pitchers.size()) + 1, profile);

    // The home view's two headers are spelt out.
    const bool home = profile.twinQuirks && input.side == Side::Home;
    // Nine headings go into neighbouring columns starting at the type, so the last, HR+, has to
    // land on data(6), where the loop below writes the seventh chance.
    writeHeader(*grid, at.rating,
        {{"Typ"}, {"Player", GridAlign::LeftTop}, {"Chrt % SO"}, {"Chrt % GO/FO"},
            {home ? "Chrt % GreenK" : "Chrt % GrnK"}, {home ? "Chrt % BB/HBP" : "Chrt % BB/HP"}, {"Chrt % Hit"},
            {"Chrt % HR-"}, {"Chrt % HR+"}});
    if (actual)
        writeHeader(*grid, at.data(7), {{"Actual W"}, {"Actual L"}, {"Actual ERA"}});
    if (input.PitcherStamina)
        writeHeader(*grid, staminaCol, {{"T"}, {"2"}});

    InjuredList injured;
    int row = 0;
    ActiveCount active;
    for (size_t index = 0; index < input.pitchers.size(); ++index) {
        const PitcherRecord& pitcher = input.pitchers[index];
        if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
            continue;
        if (countsAsActivePitcher(input.pitchers, index, input.pitchersTold))
            active.add();
        const int r = ++row;
        putPitcherNameRow(*grid, r, at, pitcher, GridAlign::LeftTop, input, profile, injured);
        // The order must be that of the headings, since the position in this array alone picks the
        // column.
        const double chances[] = {pitcher.SOChance, pitcher.OutChance, pitcher.GreenKChance, pitcher.BBorHBPChance,
            pitcher.AllowHitChance, pitcher.HRReduceChance, pitcher.HRIncreaseChance};
        for (int k = 0; k < 7; ++k)
            put(*grid, r, at.data(k), rate(chances[k]), GridAlign::RightTop);
        if (actual) {
            // A pitcher without a real-life line keeps his row, and these three cells are simply
            // not written.
            if (const ActualPitchingUsage* line = findActualPitching(input, pitcher.LahmanPlayerID)) {
                put(*grid, r, at.data(7), number(line->W), GridAlign::RightTop);
                put(*grid, r, at.data(8), number(line->L), GridAlign::RightTop);
                put(*grid, r, at.data(9), twoDecimals(line->ERA), GridAlign::RightTop);
            }
        }
        if (input.PitcherStamina) {
            put(*grid, r, staminaCol, number(pitcher.tiredRating), GridAlign::CenterCenter);
            put(*grid, r, staminaCol + 1, number(pitcher.secondWindRating), GridAlign::CenterCenter);
        }
    }

    RosterView view;
    view.kind = RosterViewKind::PitcherProb;
    view.RosterRowCount = row;
    grid->setRows(row + 1);
    // stripe runs down to the grid's last row, so the unused rows are cut first.
    stripe(*grid, at.first, cols - 1);
    // Sets the column count anew: without totals or stamina the build and its stripes end before
    // data(7), but the sized grid runs to data(8).
    view.gridWidth = sizeProbGrid(*grid, profile, input);
    pitcherCaptions(view, input, profile, injured);
    view.companions.activeCount = active.caption(false, profile);
    view.grid = std::move(grid);
    return view;
}
