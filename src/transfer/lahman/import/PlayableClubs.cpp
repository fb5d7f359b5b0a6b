// The players each imported club has for a game.
#include "transfer/lahman/import/PlayableClubs.h"

#include "platform/db/Database.h"
#include "transfer/lahman/import/TeamHomeSettings.h"

namespace {

QString counted(qint64 count, const char* one, const char* many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

int battersNeededForAGame(int year)
{
    return designatedHitterRules(year).americanLeagueHomeDH ? BattersForAGameWithDH : BattersForAGame;
}

QStringList clubsShortOfPlayers(Database& season, const LahmanTeamList& list, bool freeAgents)
{
    QStringList lines;
    if (freeAgents)
        return lines;
    for (const LahmanTeamEntry& club : list) {
        if (!club.Selected)
            continue;
        const qint64 batters
            = season.scalar(QStringLiteral("SELECT count(*) FROM ZOLTBatters WHERE teamID = ?"), {club.SeasonTeamID})
                  .toInt64();
        const qint64 pitchers = season
                                    .scalar(QStringLiteral("SELECT count(DISTINCT LahmanPlayerID) FROM ZOLTPitchers "
                                                           "WHERE teamID = ?"),
                                        {club.SeasonTeamID})
                                    .toInt64();
        const int battersNeeded = battersNeededForAGame(club.yearID);
        if (batters >= battersNeeded && pitchers >= PitchersForAGame)
            continue;
        lines << QString::number(club.yearID) + QLatin1Char(' ') + club.name + QStringLiteral(" (") + club.SeasonTeamID
                + QStringLiteral(") has ") + counted(batters, "batter", "batters") + QStringLiteral(" and ")
                + counted(pitchers, "pitcher", "pitchers") + QStringLiteral("; a game needs ")
                + counted(battersNeeded, "batter", "batters") + QStringLiteral(" and ")
                + counted(PitchersForAGame, "pitcher", "pitchers") + QLatin1Char('.');
    }
    return lines;
}
