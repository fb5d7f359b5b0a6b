// Reading the team row a game's set-up uses.
#include "game/setup/TeamSetupRow.h"

#include "platform/db/Database.h"

namespace {

bool flagOf(const Recordset& rs, const char* field)
{
    return rs[QLatin1String(field)].orIfNull(0).toBool();
}

} // namespace

std::optional<TeamSetupRow> readTeamSetupRow(Database& season, std::int32_t teamIdx)
{
    Recordset rs
        = season.openRecordset(QStringLiteral("SELECT * FROM ZOLTTeams WHERE ZOLTTeams.TeamIdx = ?"), {teamIdx});
    // No row and several rows are treated alike, so a duplicated TeamIdx is not settled by
    // whichever row comes first.
    if (rs.recordCount() != 1)
        return std::nullopt;
    TeamSetupRow row;
    // The one field that must not be Null: the players, lineups and real-life lines of the side
    // are looked up by it.
    row.teamID = rs["teamID"].toRequiredText();
    row.lgIdx = rs["lgIdx"].orIfNull(0).toByte();
    row.divIdx = rs["divIdx"].orIfNull(0).toByte();
    row.RdBackClr = rs["RdBackClr"].orIfNull(0).toLong();
    row.RdForeClr = rs["RdForeClr"].orIfNull(0).toLong();
    row.HmBackClr = rs["HmBackClr"].orIfNull(0).toLong();
    row.HmForeClr = rs["HmForeClr"].orIfNull(0).toLong();
    row.fullName = rs["fullName"].toText();
    row.shortName = rs["shortName"].toText();
    row.ComputerManaged = flagOf(rs, "ComputerManaged");
    row.AlwaysHumanManaged = flagOf(rs, "AlwaysHumanManaged");
    row.HomeDH = flagOf(rs, "HomeDH");
    row.W = rs["W"].orIfNull(0).toInteger();
    row.L = rs["L"].orIfNull(0).toInteger();
    row.AnthemType = rs["AnthemType"].toText();
    row.ImageFile = rs["ImageFile"].toText();
    row.ParkID = rs["ParkID"].orIfNull(0).toInteger();
    return row;
}

// Unlike the team row, a missing league is no failure: it gives count 0 and era 0. Two rows give
// count 2 and the era of the first one returned; the query sets no order.
LeagueSetupRow readLeagueSetupRow(Database& season, std::uint8_t lgIdx)
{
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM Leagues WHERE Leagues.lgIdx = ?"), {lgIdx});
    // The test for an empty set comes before the field is read, as there would be no row to read
    // it from.
    return {std::int16_t(rs.recordCount()), rs.empty() ? std::int16_t(0) : rs["EraID"].orIfNull(0).toInteger()};
}
