// The league statistics as text lines.
#include "reports/kit/TextLine.h"
#include "reports/leaguestats/LeagueStatsColumns.h"
#include "reports/leaguestats/LeagueStatsWriters.h"

// Walks the passes and, within each, the three tables, taking both headings and values from the
// same column list so that they stay aligned. A table without teams still gets its heading, totals
// and closing empty line.
void writeLeagueStatsText(const LeagueStatsModel& model, Place place, ResultLines& lines)
{
    const int nameWidth = place == Place::Window ? 26 : 29;
    for (const LeagueStatsPass& pass : model.passes)
        for (StatsTable table : {StatsTable::Batting, StatsTable::Pitching, StatsTable::Fielding}) {
            const std::vector<StatColumn>& columns = statColumns(table);
            // Heading, team and totals lines share this flag, so all lines of a table end alike.
            const bool trailingTab = table == StatsTable::Batting;
            QStringList heading{padded(pass.label + tableWord(table), nameWidth)};
            for (const StatColumn& column : columns)
                heading << QString::fromLatin1(column.label);
            lines.line(tabLine(heading, trailingTab));
            // The table selects which of the pass's sorted lists is printed, while the totals
            // below are the same record for all three tables.
            for (const LeagueTeam& team : passTeams(pass, table)) {
                QStringList fields{padded(team.fullName, nameWidth)};
                for (const StatColumn& column : columns)
                    fields << statText(column, team);
                lines.line(tabLine(fields, trailingTab));
            }
            QStringList totals{padded(QStringLiteral("Totals"), nameWidth)};
            for (const StatColumn& column : columns)
                totals << statText(column, pass.totals);
            lines.line(tabLine(totals, trailingTab));
            lines.line(QString());
        }
}
