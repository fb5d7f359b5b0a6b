// Loading the real-life lines of a team's players, and finding a player's line.
#include "data/actual/ActualStats.h"

#include "data/actual/ActualStatsReading.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <cmath>
#include <limits>

namespace actualstats {

qint16 shortCount(qint64 count)
{
    if (count < std::numeric_limits<qint16>::min() || count > std::numeric_limits<qint16>::max())
        throw DbError(DbErrorCode::Overflow, QStringLiteral("A real-life count of %1 is too large").arg(count));
    return qint16(count);
}

qint16 countOf(const Value& value)
{
    return value.orIfNull(0).toInteger();
}

double seasonsOf(const Value& text)
{
    if (text.isNull())
        return 0;
    if (text.isNumber())
        return text.toDouble();
    bool ok = false;
    const double seasons = text.toText().trimmed().toDouble(&ok);
    return ok ? seasons : 0;
}

qint16 perSeason(qint16 count, double seasons)
{
    if (seasons <= 0)
        return count;
    return shortCount(qint64(std::nearbyint(count / seasons)));
}

bool readsAllTeams(const QString& currentTeamId, bool allTeams)
{
    return allTeams || currentTeamId == QLatin1String(FreeAgentTeamID);
}

QString otherClubColumn(const QString& table)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 o WHERE o.playerID = %1.playerID AND o.yearID = %1.yearID AND "
                          "o.ZOLTTeamID <> %1.ZOLTTeamID AND o.ZOLTTeamID <> '%2') AS OtherClub")
        .arg(table, QLatin1String(FreeAgentTeamID));
}

} // namespace actualstats

ActualStatsSet LoadActualStats(Database& season, const QString& currentTeamId, bool allTeams)
{
    ActualStatsSet set;
    actualstats::loadBattingLines(season, currentTeamId, allTeams, set);
    actualstats::loadPitchingLines(season, currentTeamId, allTeams, set);
    if (!actualstats::readsAllTeams(currentTeamId, allTeams) && season.tableExists(QStringLiteral("ZOLTTeams")))
        set.ActualTeamGames = qint32(season
                                         .scalar(QStringLiteral("SELECT total(ActualWins) + total(ActualLosses) FROM "
                                                                "ZOLTTeams WHERE teamID = ?"),
                                             {currentTeamId})
                                         .orIfNull(0)
                                         .toInt64());
    return set;
}

const ActualStatsRecord* ActualStatsSet::findBatting(const QString& lahmanPlayerId) const
{
    for (const auto& record : ActualStats)
        if (record.playerID == lahmanPlayerId)
            return &record;
    return nullptr;
}

const ActualPitchingRecord* ActualStatsSet::findPitching(const QString& lahmanPlayerId) const
{
    for (const auto& record : ActualPitchingStats)
        if (record.playerID == lahmanPlayerId)
            return &record;
    return nullptr;
}
