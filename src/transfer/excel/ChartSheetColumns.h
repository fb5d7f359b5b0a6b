// The columns beside a chart that the chart workbook writes and the import reads: the player's
// name, and right of the chart, beyond the printed area, what a printed chart does not show but a
// season needs back, so that a team exported and imported again plays as it did.
#pragma once

#include <array>

namespace chartSheet {

inline constexpr int NameColumn = 2; // B: a player's name (a batter's second row: his defence text)

inline constexpr int PowerColumn = 36; // AJ: a batter's power against left- (first row) and right-
                                       // handers (second row); a pitcher's in his batting row
inline constexpr int StealColumn = 37; // AK: a batter's (second row) or pitcher's steal rating
inline constexpr int FirstChanceColumn = 39; // AM: the row's chances, one a column, in the orders below
inline constexpr int NameNumberColumn = 45; // AS: a batting row's pitcher, the n-th pitching row of his name
inline constexpr int CellsPrintColumn = 47; // AU: the print of the row's chart cells as written (ChartRowPrint.h)

// Chances are written as counts of the chart's base: a batting chart's in 216ths, a pitching
// chart's in 210ths, as the chart editor and the chart generator count them.
inline constexpr double BattingChanceBase = 216;
inline constexpr double PitchingChanceBase = 210;

// A batting chart's chance fields after its prefix ("vsL", "vsR", "Bat").
inline constexpr std::array<const char*, 6> BattingChances
    = {"SinglesChance", "DoublesChance", "TriplesChance", "HRChance", "BBorHBPChance", "SOChance"};
inline constexpr std::array<const char*, 8> PitchingChances = {"SOChance", "OutChance", "RunnerAdvanceChance",
    "BBorHBPChance", "HRReduceChance", "HRIncreaseChance", "AllowHitChance", "GreenKChance"};

// The captions of those columns in the heading rows.
inline constexpr std::array<const char*, 6> BattingChanceCaptions
    = {"1B/216", "2B/216", "3B/216", "HR/216", "BB/216", "SO/216"};
inline constexpr std::array<const char*, 8> PitchingChanceCaptions
    = {"SO/210", "Out/210", "Adv/210", "BB/210", "-HR/210", "+HR/210", "Hit/210", "GK/210"};

} // namespace chartSheet
