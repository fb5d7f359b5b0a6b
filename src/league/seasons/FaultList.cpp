// The faults that refuse a piece of work, told as one message.
#include "league/seasons/FaultList.h"

QString faultListText(const QString& heading, const QStringList& faults, int shown)
{
    QStringList lines{heading};
    for (int i = 0; i < faults.size() && i < shown; ++i)
        lines << faults[i];
    if (faults.size() > shown)
        lines << QStringLiteral("... and %1 more.").arg(faults.size() - shown);
    return lines.join(QLatin1Char('\n'));
}
