// The weight of a chart number, as the chart generators and editors ask for it.
#include "charts/generation/ChartRollWeight.h"

#include "vocabulary/ChartNumbers.h"

int GetChartRollWeight(int chartRoll, int chartRollWeight)
{
    if (chartRoll < FirstChartNumber || chartRoll > LastChartNumber)
        return chartRollWeight;
    return chartNumberWeight(chartRoll);
}
