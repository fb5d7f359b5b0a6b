// Finding an import worksheet's batter, starter and reliever rows by the fill colours of column B.
#pragma once

#include <QString>

class XlsxSheet;

// Worksheet rows, 1-based; 0 where a block or its end was not found.
struct RowBlocks {
    int BatterStartRow = 0;
    int BatterEndRow = 0;
    int StarterStartRow = 0;
    int StarterEndRow = 0;
    int RelieverStartRow = 0;
    int RelieverEndRow = 0;
    bool operator==(const RowBlocks&) const = default;
};

// One scan down column B, each block starting where the one before stopped: the batters start at
// the first row of a batter marker colour (yellow, red, green, the three pale greens, light
// yellow) and end above the first white row; the starters likewise with the pitcher marker colours
// (the same but light yellow); the relievers at the next pitcher-coloured row only when its
// column C holds exactly "D". A scan that finds nothing within its rows (1000 for the batters, 500
// for each pitcher scan) leaves 0 and the next scan goes on below the rows it tested.
RowBlocks FindRowBlocks(const XlsxSheet& sheet);

// Why the sheet's colours cannot be read, in the words of the import window: its styles are
// missing or damaged, so the blocks could not be found and the charts' colours would be wrong.
// Empty when its styles are sound.
QString sheetColoursProblem(const XlsxSheet& sheet);

// What the window says after the blocks were looked for: the colours problem, or that no
// batter and no starter block was found; empty when a block was found.
QString rowBlocksProblem(const XlsxSheet& sheet, const RowBlocks& found);
