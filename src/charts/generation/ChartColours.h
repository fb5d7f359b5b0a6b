// The colour numbers (0x00BBGGRR) of generated chart cells.
#pragma once

#include <QtGlobal>

namespace ChartColour {
inline constexpr qint32 Free = 0; // a cell not yet placed while a chart is generated
inline constexpr qint32 Green = 65280; // hits, "D" cells and blank pitching cells
inline constexpr qint32 Yellow = 65535; // walks, hit by pitch and the "X" cell
inline constexpr qint32 Blue = 16711680; // strikeouts
inline constexpr qint32 Red = 255; // outs
inline constexpr qint32 White = 16777215; // "E"
} // namespace ChartColour
