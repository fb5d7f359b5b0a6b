/*
 * Counts one team's wins and losses in a series with a single query over the played games,
 * whichever side the team was on.
 */
#include "data/TourneySeriesRecord.h"

#include "platform/db/Database.h"

SeriesRecord seriesRecordOf(Database& db, int seriesNbr, std::int32_t teamIdx)
{
    // Each comparison yields 1 or 0, so SUM counts the games that match; a tie adds to neither
    // sum.
    Recordset counts = db.openRecordset(QStringLiteral("SELECT "
                                                       "SUM((VisitorTeamIndex = ?1 AND VisitorScore > HomeScore) "
                                                       "OR (HomeTeamIndex = ?1 AND HomeScore > VisitorScore)), "
                                                       "SUM((VisitorTeamIndex = ?1 AND VisitorScore < HomeScore) "
                                                       "OR (HomeTeamIndex = ?1 AND HomeScore < VisitorScore)) "
                                                       "FROM TourneySchedule WHERE SeriesNbr = ?2 AND Played <> 0"),
        {teamIdx, seriesNbr});
    if (counts.empty())
        return {};
    counts.moveFirst();
    // SUM over no rows is null, so a series not yet begun reads 0-0.
    return {int(counts.field(0).orIfNull(0).toInteger()), int(counts.field(1).orIfNull(0).toInteger())};
}
