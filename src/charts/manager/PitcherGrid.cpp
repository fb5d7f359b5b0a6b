// The pitcher work grid.
#include "charts/manager/PitcherGrid.h"

#include "charts/manager/ManagerWork.h"

namespace {

// The pointers refer to elements of work.team.TeamPitchers, so they stay valid only while that
// vector is not resized or reassigned.
std::vector<const PitcherRecord*> eligiblePitchers(const ManagerWork& work)
{
    std::vector<const PitcherRecord*> pitchers;
    for (const auto& pitcher : work.team.TeamPitchers)
        if (isEligible(pitcher.NoLongerWithTeam, pitcher.Inactive, work.options))
            pitchers.push_back(&pitcher);
    return pitchers;
}

void writeIdentity(GridModel& grid, int row, const PitcherRecord& pitcher)
{
    grid.setText(row, pitchercol::PlayerID, QString::number(pitcher.playerID));
    grid.setText(row, pitchercol::PitcherType, pitcher.pitcherType);
    grid.setText(row, pitchercol::Name, pitcher.playerName);
}

} // namespace

// The staff lists sort and mark these rows and read them back by column, so this runs before
// ChooseStarters, ChooseClosers and ChooseRelievers.
void fillPitcherGrid(ManagerWork& work)
{
    const auto pitchers = eligiblePitchers(work);
    GridModel& grid = work.grids.grdPitchers;
    resetGrid(grid, int(pitchers.size()), pitchercol::Count);

    // Every line is looked up before a cell is written, so the grid never mixes usage figures with
    // chart chances.
    std::vector<const ActualPitchingRecord*> lines;
    if (work.options.GenBasedOnUsage) {
        for (const PitcherRecord* pitcher : pitchers) {
            lines.push_back(work.actual.findPitching(pitcher->LahmanPlayerID));
            if (!lines.back()) {
                // The change outlasts this call: StaffList reads the same option to pick its sort
                // column and to allow re-ordering by low value. The break leaves `lines` short,
                // but it is not read once the option is off.
                work.options.GenBasedOnUsage = false;
                break;
            }
        }
    }

    int row = 0;
    for (const PitcherRecord* pitcher : pitchers) {
        ++row;
        writeIdentity(grid, row, *pitcher);
        if (work.options.GenBasedOnUsage) {
            // Grid rows count from 1 and `lines` from 0, so row 1 reads lines[0].
            const ActualPitchingRecord& line = *lines[size_t(row - 1)];
            grid.setText(row, pitchercol::First, QString::number(line.GS));
            grid.setText(row, pitchercol::Second, QString::number(line.IPOuts));
            grid.setText(row, pitchercol::Third, QString::number(line.G));
            grid.setText(row, pitchercol::Fourth, QString::number(line.SV));
        } else {
            grid.setText(
                row, pitchercol::First, chanceText(pitcher->OutChance + pitcher->SOChance + pitcher->GreenKChance));
            grid.setText(row, pitchercol::Second, chanceText(pitcher->HRReduceChance));
            // Lower is better here, unlike the First column.
            grid.setText(row, pitchercol::Third, chanceText(pitcher->AllowHitChance + pitcher->BBorHBPChance));
            grid.setText(row, pitchercol::Fourth, chanceText(pitcher->HRIncreaseChance));
        }
    }
}
