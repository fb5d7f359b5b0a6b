// Chart numbers 10 to 39 and their weights out of 216.
#pragma once

inline constexpr int FirstChartNumber = 10;
inline constexpr int LastChartNumber = 39;
inline constexpr int ChartCells = 30;
inline constexpr int ChartWeightTotal = 216;
// The pitcher's chart number that sends the throw to the Yellow X chart.
inline constexpr int YellowXChartNumber = 38;

// The weight of chart number 10..39 in 216ths: its tens digit times the weight of its units
// digit (2, 3, 4, 5, 6, 6, 4, 3, 2, 1 for 0..9). 0 outside 10..39.
int chartNumberWeight(int chartNumber);

// The chart number of a throw of 1..216: the throws are dealt out in ascending order of chart
// number, each taking its weight. 0 for a throw outside 1..216.
int chartNumberForThrow(int thrown);
