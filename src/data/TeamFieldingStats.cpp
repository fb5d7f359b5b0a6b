// Loading a team's fielding lines.
#include "data/TeamFieldingStats.h"

#include "platform/db/Database.h"

// Reads the rows in one query and copies them by column number, so the column list of the SELECT
// and the field numbers in the loop must change together. A team without rows gives an empty list.
std::vector<FieldingStatsRecord> LoadTeamFieldingStats(
    Database& season, const QString& teamId, bool showPostSeasonStats, bool singlePlayerMode)
{
    // A one-player run stays on FieldingStats even with post-season statistics asked for.
    const bool tournament = showPostSeasonStats && !singlePlayerMode;
    // The table name is put into the text because SQL cannot bind a name, and comes from two fixed
    // literals; the team id is bound.
    Recordset rs = season.openRecordset(
        QStringLiteral("SELECT playerName, Position, GamesAtPos, PutOuts, Assists, DoublePlays, Errors, PassBalls, "
                       "OpponentSB, OpponentCS, FieldingPct, GreatDefensivePlays, playerID, playerType FROM %1 WHERE "
                       "TeamID = ? ORDER BY rowid")
            .arg(tournament ? QStringLiteral("TourneyFieldingStats") : QStringLiteral("FieldingStats")),
        {teamId});
    std::vector<FieldingStatsRecord> records;
    records.reserve(size_t(rs.recordCount()));
    for (int i = 0; i < rs.recordCount(); ++i) {
        rs.moveTo(i);
        FieldingStatsRecord r;
        r.PlayerName = rs.field(0).toText();
        r.Position = rs.field(1).toText();
        r.GamesAtPos = rs.field(2).toInteger();
        r.PutOuts = rs.field(3).toInteger();
        r.Assists = rs.field(4).toInteger();
        r.DoublePlays = rs.field(5).toInteger();
        r.Errors = rs.field(6).toInteger();
        r.PassBalls = rs.field(7).toInteger();
        r.OpponentSB = rs.field(8).toInteger();
        r.OpponentCS = rs.field(9).toInteger();
        r.FieldingPct = rs.field(10).toDouble();
        // These last three columns may be null and then become 0, 0 and an empty type.
        r.GreatDefensivePlays = rs.field(11).orIfNull(0).toInteger();
        r.playerID = rs.field(12).orIfNull(0).toLong();
        r.playerType = rs.field(13).orIfNull(QString()).toText();
        records.push_back(std::move(r));
    }
    return records;
}
