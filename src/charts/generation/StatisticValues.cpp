// Reading real-life statistics for the generators.
#include "charts/generation/StatisticValues.h"

#include "platform/db/Value.h"
#include "platform/sys/Rounding.h"

Statistic statistic(const Value& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

double required(const Statistic& value, const char* field)
{
    if (!value)
        throw UncomputableStatistics(QStringLiteral("no value in %1").arg(QLatin1String(field)));
    return *value;
}

int wholeCount(double x)
{
    const double rounded = roundHalfEven(x);
    if (!(rounded >= -32768 && rounded <= 32767))
        throw UncomputableStatistics(QStringLiteral("a count out of range (%1)").arg(x));
    return int(rounded);
}
