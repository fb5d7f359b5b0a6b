// The caption's end in a report window the tournament window opened.
#include "reports/windows/TourneyCaption.h"

QString tourneyCaptionSuffix(Source source, const QString& tourneyType)
{
    if (source != Source::Tournament)
        return {};
    if (tourneyType == QLatin1String("P"))
        return QStringLiteral(" (Post Season)");
    if (tourneyType == QLatin1String("T") || tourneyType == QLatin1String("D"))
        return QStringLiteral(" (Tournament)");
    return {};
}
