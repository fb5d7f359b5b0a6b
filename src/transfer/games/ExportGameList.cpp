// The export window's list of games.
#include "transfer/games/ExportGameList.h"

#include "data/ScheduleDates.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"

namespace {

// Builds the list of played games not yet exported, each as its GameID and one line of text, from
// the regular or the tournament schedule. The teams are read once beforehand, and each game's two
// names are looked up in that list.
constexpr int RegularInnings = 9;

// An index without a team gives an empty name, so the game still gets its line.
QString teamName(const std::vector<TeamListEntry>& teams, std::int32_t teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    return team ? team->fullName : QString();
}

} // namespace

std::vector<ExportGameEntry> BuildExportGameList(Database& db, bool tourneyMode)
{
    const std::vector<TeamListEntry> teams = readAllTeams(db, tourneyMode ? -1 : 0);
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    // A Null in Exported counts as not exported, while a Null in Played drops the game.
    Recordset rs = db.openRecordset(
        QStringLiteral("SELECT GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, VisitorScore, HomeScore, Innings "
                       "FROM %1 WHERE Played <> 0 AND IFNULL(Exported, 0) = 0 ORDER BY %2, GameID")
            .arg(table, QLatin1String(ScheduleDateOrder)));
    std::vector<ExportGameEntry> games;
    for (; !rs.eof(); rs.moveNext()) {
        const int innings = rs["Innings"].orIfNull(0).toByte();
        QString text = rs["GameDate"].toText() + QLatin1Char(' ')
            + teamName(teams, rs["VisitorTeamIndex"].orIfNull(0).toLong()) + QLatin1Char(' ')
            + QString::number(rs["VisitorScore"].orIfNull(0).toByte()) + QStringLiteral(", ")
            + teamName(teams, rs["HomeTeamIndex"].orIfNull(0).toLong()) + QLatin1Char(' ')
            + QString::number(rs["HomeScore"].orIfNull(0).toByte());
        // After the date, 11 innings read "Comets 5, Rovers 4 (11 inn)"; 9 or fewer, or Null, add
        // nothing.
        if (innings > RegularInnings)
            text += QStringLiteral(" (%1 inn)").arg(innings);
        games.push_back({rs["GameID"].toLong(), text});
    }
    return games;
}
