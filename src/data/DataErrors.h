// The messages shown when a row that must be there exactly once is missing or doubled.
#pragma once

inline constexpr char TeamDataErrorText[] = "Team data error - contact Tarquel";
inline constexpr char ComputerManagerDataErrorText[] = "Computer Manager data error - contact Tarquel";
inline constexpr char SavedLineupDataErrorText[] = "Saved Lineup data error - contact Tarquel";
inline constexpr char BatterDatabaseErrorText[] = "Batter database error - contact Tarquel";
inline constexpr char PitcherDatabaseErrorText[] = "Pitcher database error - contact Tarquel";
inline constexpr char LeagueRulesDataErrorText[] = "League rules data error - contact Tarquel";
