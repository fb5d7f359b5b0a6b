// The pitcher work grid: one row per eligible pitcher, from his actual usage or his chart.
#pragma once

struct ManagerWork;

// Pitcher grid columns.
namespace pitchercol {
inline constexpr int PlayerID = 1;
inline constexpr int PitcherType = 2; // "S" or "R"
inline constexpr int First = 3; // GS, or OutChance + SOChance + GreenKChance
inline constexpr int Second = 4; // IPOuts, or HRReduceChance
inline constexpr int Third = 5; // G, or AllowHitChance + BBorHBPChance
inline constexpr int Fourth = 6; // SV, or HRIncreaseChance
inline constexpr int Used = 7; // "*" once taken into the list being built
inline constexpr int Name = 8;
inline constexpr int Count = 10;
} // namespace pitchercol

// Fills the grid with the eligible pitchers in roster order. With GenBasedOnUsage each needs an
// actual pitching line; when one has none the option is cleared and the charts fill the grid.
void fillPitcherGrid(ManagerWork& work);
