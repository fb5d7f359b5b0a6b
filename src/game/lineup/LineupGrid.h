// The lineup grid of the lineup window as a model: its layout (a header row, batting slots 1 to
// 9, the pitcher row), the side's lineup in use written into it, the drop highlight, and the
// saved lineup chosen for a side.
#pragma once

#include "state/game/Side.h"

#include <cstdint>

class GridModel;
struct GameSide;
struct LineupRecord;

inline constexpr int LineupGridRows = 11;
inline constexpr int LineupGridCols = 4;
inline constexpr int LineupPitcherRow = 10;
// Columns: the player's ID (a key column), the slot label, the name, the position.
inline constexpr int LineupIdCol = 0;
inline constexpr int LineupLabelCol = 1;
inline constexpr int LineupNameCol = 2;
inline constexpr int LineupPosCol = 3;

// Empties the grid and lays it out: 11 rows and 4 columns, the headers "#", "Player" and "Pos",
// the slot labels "1" to "9" and "P", the column widths (twips) and the key column.
void BuildLineupGrid(GridModel& grid);

struct LineupGridShow {
    bool inGameChange = false; // marks the batter up (">") and the runners ("<1>" ...)
    bool useDH = false;
};

// Lays the grid out afresh and writes the side's lineup in use into it: each filled slot's ID,
// name and position (a one-letter position without its blank), the lineup's pitcher on the
// pitcher row ("P" beside him under the DH rule). With no lineup in use before a game, a starter
// chosen for the side shows on the pitcher row (and in slot 9 at "P" without the DH).
void ShowLineupInGrid(GridModel& grid, const GameSide& side, const LineupGridShow& show);

// Which hand the loaded lineup was saved against.
enum class LineupHand { Unknown, Left, Right };

// The hand a saved lineup bats against.
LineupHand SavedLineupHand(const LineupRecord& lineup);

struct LoadedLineup {
    bool found = false;
    LineupHand hand = LineupHand::Unknown;
};

// Makes the saved batting lineup `selectedLineupID` the side's lineup in use (LineupIdx); during
// a change in play an ID of 0 means the lineup in use, and is set to it. Before a game, a lineup
// without a pitcher takes the starter chosen for the side (side.StarterID), who without the DH
// also bats ninth. A lineup that is not found leaves everything as it was.
LoadedLineup GetBatterLineup(GameSide& side, std::int32_t& selectedLineupID, bool inGameChange, bool useDH);

// The drag highlight on the slot label of a row: white on green; ResetLineupGridColours puts the
// label of the row back to black on white.
void HighlightLineupRow(GridModel& grid, int row);
void ResetLineupGridColours(GridModel& grid, int row);

// The row a drop at `y` (from the top of the grid, in the grid's units) lands on: the row under
// it, the header counting as slot 1 and anything below the pitcher row as the pitcher row.
int LineupDropRow(int y, int rowHeight);
