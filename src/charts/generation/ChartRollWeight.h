// The weight of a chart number, as the chart generators and editors ask for it.
#pragma once

// The weight in 216ths of chart number chartRoll (10..39). For any other number the weight
// asked before, chartRollWeight, comes back unchanged.
int GetChartRollWeight(int chartRoll, int chartRollWeight);
