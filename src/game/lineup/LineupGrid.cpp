// The lineup grid model.
#include "game/lineup/LineupGrid.h"

#include "game/codes/TextCode.h"
#include "game/lineup/PlayerLookup.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Palette.h"
#include "state/game/GameSide.h"

#include <algorithm>

namespace {

// Widths go in column order (ID, label, name, position), so this array must change whenever the
// Lineup...Col constants do. The ID column gets 1 twip, which keeps the ID readable from the row
// while it takes practically no room on screen.
constexpr int ColumnWidths[LineupGridCols] = {1, 250, 1785, 450};

void put(GridModel& grid, int row, int col, const QString& text)
{
    grid.setText(row, col, text);
    grid.setCellAlignment(row, col, GridAlign::LeftTop);
}

// LineupIdx counts from 1, so 0 means no lineup, and an index past the end of the list is treated
// the same way. The pointer goes into side.Lineups, so it must not be kept across a change to that
// list.
const LineupRecord* lineupInUse(const GameSide& side)
{
    if (side.LineupIdx < 1 || side.LineupIdx > std::int16_t(side.Lineups.size()))
        return nullptr;
    return &side.Lineups[side.LineupIdx - 1];
}

void showPitcherIn(GridModel& grid, int row, const GameSide& side, std::int32_t pitcherID)
{
    grid.setText(row, LineupIdCol, QString::number(pitcherID));
    put(grid, row, LineupNameCol, LookupPlayerName(side, pitcherID, QStringLiteral("P")).name);
}

// The runner fields are compared with the batting slot, not with a player's ID: RunnerOnSecond ==
// 4 puts "<2>" on slot 4 alone.
QString runnerMarks(const LineupDetails& details, int slot)
{
    QString marks;
    if (details.RunnerOnFirst == slot)
        marks += QStringLiteral("<1>");
    if (details.RunnerOnSecond == slot)
        marks += QStringLiteral("<2>");
    if (details.RunnerOnThird == slot)
        marks += QStringLiteral("<3>");
    return marks;
}

} // namespace

void BuildLineupGrid(GridModel& grid)
{
    grid.setRows(LineupGridRows);
    grid.setCols(LineupGridCols);
    grid.clear();
    grid.setFixedRows(1);
    grid.setKeyCol(LineupIdCol);
    for (int col = 0; col < LineupGridCols; ++col)
        grid.setColWidth(col, ColumnWidths[col]);
    put(grid, 0, LineupLabelCol, QStringLiteral("#"));
    put(grid, 0, LineupNameCol, QStringLiteral("Player"));
    put(grid, 0, LineupPosCol, QStringLiteral("Pos"));
    for (int slot = 1; slot <= 9; ++slot)
        put(grid, slot, LineupLabelCol, QString::number(slot));
    put(grid, LineupPitcherRow, LineupLabelCol, QStringLiteral("P"));
}

void ShowLineupInGrid(GridModel& grid, const GameSide& side, const LineupGridShow& show)
{
    // Laying out first means each early return below leaves an empty, labelled grid instead of the
    // rows of an earlier lineup.
    BuildLineupGrid(grid);
    const LineupRecord* lineup = lineupInUse(side);
    if (!lineup) {
        if (show.inGameChange || side.StarterID == 0)
            return;
        showPitcherIn(grid, LineupPitcherRow, side, side.StarterID);
        if (!show.useDH) {
            showPitcherIn(grid, 9, side, side.StarterID);
            put(grid, 9, LineupPosCol, QStringLiteral("P"));
        }
        return;
    }
    const LineupDetails& details = side.LineupDetails;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::int32_t id = lineup->playerID[slot - 1];
        // An empty slot is skipped but keeps the number BuildLineupGrid gave it.
        if (id == 0)
            continue;
        grid.setText(slot, LineupIdCol, QString::number(id));
        QString name = LookupPlayerName(side, id, lineup->PlayerType[slot - 1]).name;
        if (show.inGameChange) {
            // The label is replaced, not added to: "4" becomes "4>" when slot 4 is up.
            if (details.BatterUp == slot)
                put(grid, slot, LineupLabelCol, QString::number(slot) + QLatin1Char('>'));
            name += runnerMarks(details, slot);
        }
        put(grid, slot, LineupNameCol, name);
        put(grid, slot, LineupPosCol, lineup->Position[slot - 1].trimmed());
    }
    if (lineup->playerIDP != 0) {
        showPitcherIn(grid, LineupPitcherRow, side, lineup->playerIDP);
        if (show.useDH)
            put(grid, LineupPitcherRow, LineupPosCol, QStringLiteral("P"));
    }
}

LoadedLineup GetBatterLineup(GameSide& side, std::int32_t& selectedLineupID, bool inGameChange, bool useDH)
{
    // This must come before the search, which goes by ID. When no lineup is in use either, the ID
    // stays 0.
    if (selectedLineupID == 0 && inGameChange)
        if (const LineupRecord* inUse = lineupInUse(side))
            selectedLineupID = inUse->lineupID;
    const auto found = std::find_if(side.Lineups.begin(), side.Lineups.end(), [&](const LineupRecord& lineup) {
        return lineup.LineupType == TextCode("L") && lineup.lineupID == selectedLineupID;
    });
    if (found == side.Lineups.end())
        return {};
    // The index is set only after a match, so a failed search keeps the old lineup in use. A match
    // at offset 2 gives LineupIdx 3, and the edit below goes back to offset 2.
    side.LineupIdx = std::int16_t(found - side.Lineups.begin() + 1);
    LineupRecord& lineup = side.Lineups.edit(std::size_t(side.LineupIdx - 1));
    if (lineup.playerIDP == 0 && !inGameChange && side.StarterID != 0) {
        lineup.playerIDP = side.StarterID;
        if (!useDH) {
            // Whoever was saved in slot 9 is overwritten. ID, position and type are parallel
            // arrays and must change together; the position is stored with a trailing blank, which
            // the grid trims.
            lineup.playerID[8] = side.StarterID;
            lineup.Position[8] = QStringLiteral("P ");
            lineup.PlayerType[8] = QStringLiteral("P");
        }
    }
    return {true, SavedLineupHand(lineup)};
}

LineupHand SavedLineupHand(const LineupRecord& lineup)
{
    // Left is tested first, so a lineup with both fields set counts as saved against left-handers.
    if (lineup.BattingvsL != 0)
        return LineupHand::Left;
    if (lineup.BattingvsR != 0)
        return LineupHand::Right;
    return LineupHand::Unknown;
}

void HighlightLineupRow(GridModel& grid, int row)
{
    grid.setCellForeColor(row, LineupLabelCol, Palette::White);
    grid.setCellBackColor(row, LineupLabelCol, Palette::Green);
}

void ResetLineupGridColours(GridModel& grid, int row)
{
    grid.setCellForeColor(row, LineupLabelCol, Palette::Black);
    grid.setCellBackColor(row, LineupLabelCol, Palette::White);
}

int LineupDropRow(int y, int rowHeight)
{
    // Guards the division below against a grid that has no row height yet.
    if (rowHeight <= 0)
        return 1;
    // With a row height of 300, y = 950 gives row 3, y = 150 gives 0 and is raised to 1, and y =
    // 9000 gives 30 and is cut to 10.
    return std::clamp(y / rowHeight, 1, LineupPitcherRow);
}
