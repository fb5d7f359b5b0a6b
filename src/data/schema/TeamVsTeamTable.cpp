// TeamVsTeam: the head-to-head wins of every ordered pair of the season's teams.
#include "data/schema/SeasonSchema.h"

TableSchema teamVsTeamTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("TeamVsTeam");
    table.def.fields = {
        longField("TeamIndex", 0),
        longField("vsTeamIndex", 0),
        integerField("vsTeamWins", 0),
    };
    table.indexes = {{QStringLiteral("TeamVsTeamPair"), {QStringLiteral("TeamIndex"), QStringLiteral("vsTeamIndex")}}};
    return table;
}
