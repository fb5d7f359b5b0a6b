// The tables of the season and of the tournament.
#include "reports/kit/ReportSource.h"

#include "program/ReturnFlags.h"

// Decides whether a report reads the season or the tournament, and supplies the matching heading
// ending and table names. A window picks its Source through one of the first two functions, and
// that value then selects the text and tables.
Source reportWindowSource(const ReturnFlags& flags, qint16 tourneyMode)
{
    // The tournament flag is enough alone; the game flag counts only with a mode other than 0.
    if (flags.ReportFromTourney || (flags.ReportFromGame && tourneyMode != 0))
        return Source::Tournament;
    return Source::Season;
}

Source tourneyWindowSource(const ReturnFlags& flags)
{
    return flags.ReportFromTourney ? Source::Tournament : Source::Season;
}

QString seasonKindEnding(Source source, const QString& tourneyType)
{
    if (source != Source::Tournament)
        return {};
    if (tourneyType == QLatin1String("P"))
        return QStringLiteral(" (Post Season)");
    if (tourneyType == QLatin1String("T") || tourneyType == QLatin1String("D"))
        return QStringLiteral(" (Tournament)");
    // The match is exact, so another type, or "p" in lower case, adds no ending.
    return {};
}

SourceTables sourceTables(Source source)
{
    // The names fill SourceTables by position, and as all are strings, a swapped pair would still
    // compile.
    if (source == Source::Tournament)
        return {QStringLiteral("TourneyTeams"), QStringLiteral("TourneyBatters"), QStringLiteral("TourneyPitchers"),
            QStringLiteral("TourneyFieldingStats"), QStringLiteral("TourneySchedule")};
    return {QStringLiteral("ZOLTTeams"), QStringLiteral("ZOLTBatters"), QStringLiteral("ZOLTPitchers"),
        QStringLiteral("FieldingStats"), QStringLiteral("Schedule")};
}
