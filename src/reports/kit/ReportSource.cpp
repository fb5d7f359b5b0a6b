// The tables of the season and of the tournament.
#include "reports/kit/ReportSource.h"

SourceTables sourceTables(Source source)
{
    if (source == Source::Tournament)
        return {QStringLiteral("TourneyTeams"), QStringLiteral("TourneyBatters"), QStringLiteral("TourneyPitchers"),
            QStringLiteral("TourneyFieldingStats"), QStringLiteral("TourneySchedule")};
    return {QStringLiteral("ZOLTTeams"), QStringLiteral("ZOLTBatters"), QStringLiteral("ZOLTPitchers"),
        QStringLiteral("FieldingStats"), QStringLiteral("Schedule")};
}
