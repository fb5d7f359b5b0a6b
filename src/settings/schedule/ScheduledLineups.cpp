// A team's scheduled games and their lineups.
#include "settings/schedule/ScheduledLineups.h"

#include "data/ExactlyOne.h"
#include "data/ScheduleDates.h"
#include "platform/db/Database.h"

namespace {

// The one place that picks the table, so that loading and writing agree on it. A table name cannot
// be a bound parameter, so it is joined into the SQL from these two fixed texts.
QString scheduleTable(bool tourneyMode)
{
    return tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
}

} // namespace

std::vector<TeamGameEntry> LoadTeamGames(Database& season, qint32 teamIdx, bool tourneyMode)
{
    QString sql = QStringLiteral("SELECT GameID, GameDate, VisitorTeamIndex, VisitorLineupNbr, HomeTeamIndex, "
                                 "HomeLineupNbr FROM ")
        + scheduleTable(tourneyMode)
        + QStringLiteral(" WHERE Played = 0 AND (VisitorTeamIndex = ? OR HomeTeamIndex = ?)");
    // GameNotNeeded is asked for only when TourneySchedule is read.
    if (tourneyMode)
        sql += QStringLiteral(" AND GameNotNeeded = false");
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(ScheduleDateOrder) + QStringLiteral(", GameID");
    std::vector<TeamGameEntry> games;
    // The team is bound twice, once for each side of the OR, so its road and home games come in
    // one list.
    for (Recordset rs = season.openRecordset(sql, {teamIdx, teamIdx}); !rs.eof(); rs.moveNext()) {
        TeamGameEntry game;
        game.GameID = rs["GameID"].toLong();
        game.GameDate = rs["GameDate"].toText();
        game.date = scheduleDate(game.GameDate);
        game.VisitorTeamIndex = rs["VisitorTeamIndex"].toLong();
        game.VisitorLineupNbr = rs["VisitorLineupNbr"].toLong();
        game.HomeTeamIndex = rs["HomeTeamIndex"].toLong();
        game.HomeLineupNbr = rs["HomeLineupNbr"].toLong();
        games.push_back(game);
    }
    return games;
}

bool WriteScheduledLineup(Database& season, const ScheduledLineupWrite& write)
{
    const QString table = scheduleTable(write.tourneyMode);
    // Covers the lookups as well as the writes, so both rows are checked and changed as one unit.
    Transaction transaction(season);
    auto lineup = exactlyOneRow(
        season, QStringLiteral("Lineups"), {.where = QStringLiteral("LineupID = ?"), .params = {write.lineupID}});
    if (!lineup)
        return false;
    auto game = exactlyOneRow(season, table, {.where = QStringLiteral("GameID = ?"), .params = {write.gameID}});
    // Both rows must be found before either is edited, or a lineup could name a game that does not
    // name it back.
    if (!game)
        return false;
    lineup->edit();
    lineup->setField(QStringLiteral("GameID"), write.removing ? 0 : write.gameID);
    lineup->update();
    // Read from the game's row, not from the caller. If the team is not the visitor, the home side
    // is written, so teamIdx must be one of the game's two teams.
    const bool visiting = game->field(QStringLiteral("VisitorTeamIndex")).toLong() == write.teamIdx;
    game->edit();
    game->setField(visiting ? QStringLiteral("VisitorLineupNbr") : QStringLiteral("HomeLineupNbr"),
        write.removing ? 0 : write.lineupID);
    game->update();
    // Reached after both updates; a DbError before it leaves both rows as they were.
    transaction.commit();
    return true;
}
