// The 30 cells of a player's chart and their colours, as the player tables hold them.
#include "data/schema/SeasonSchema.h"

#include "vocabulary/ChartNumbers.h"

void appendChartCellFields(std::vector<FieldDef>& fields, const QString& prefix, qint64 colour)
{
    for (int chart = FirstChartNumber; chart <= LastChartNumber; ++chart)
        fields.push_back(textField(prefix + QString::number(chart), 6, " "));
    for (int chart = FirstChartNumber; chart <= LastChartNumber; ++chart)
        fields.push_back(longField(prefix + QString::number(chart) + QStringLiteral("Color"), colour));
}
