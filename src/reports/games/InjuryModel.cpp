// The injured players read from the batters' and pitchers' tables.
#include "reports/games/InjuryModel.h"

#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "state/roster/OnePlayer.h"

namespace {

int numberOr0(const Value& value)
{
    return value.isNull() ? 0 : value.toLong();
}

std::vector<InjuredPlayer> readInjured(Database& db, const QString& table, const std::vector<TeamListEntry>& teams)
{
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE InjuredDaysRemaining > 0 AND NoLongerWithTeam = 0 "
                                       "ORDER BY InjuredDaysRemaining DESC, _rowid_")
                            .arg(table);
    std::vector<InjuredPlayer> players;
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        InjuredPlayer player;
        player.playerName = rs["playerName"].toText();
        if (rs.hasField("LahmanPlayerID"))
            player.LahmanPlayerID = rs["LahmanPlayerID"].toText();
        const QString teamId = rs["teamID"].toText();
        const TeamListEntry* team = findTeamByID(teams, teamId);
        player.TeamName = team ? team->fullName : teamId;
        player.InjuryDate = rs["InjuryDate"].toText();
        player.InjuredDays = numberOr0(rs["InjuredDays"]);
        player.InjuredDaysRemaining = numberOr0(rs["InjuredDaysRemaining"]);
        players.push_back(std::move(player));
    }
    return players;
}

// A row listed right after another of the same man's is left out. With `ofOneClub` only a row of
// the same club whose Lahman ID tells it his: a batter's two rows on one club (a trade that joined
// him to his row there) are hurt together, while his rows on two clubs are hurt in two clubs' games
// and batters of one name without IDs are listed as they stand.
std::vector<InjuredPlayer> withoutRepeatedNames(const std::vector<InjuredPlayer>& players, bool ofOneClub)
{
    const auto told = [&](const InjuredPlayer& a, const InjuredPlayer& b) {
        return !ofOneClub
            || (a.TeamName == b.TeamName && !a.LahmanPlayerID.trimmed().isEmpty()
                && !b.LahmanPlayerID.trimmed().isEmpty());
    };
    std::vector<InjuredPlayer> kept;
    for (std::size_t at = 0; at < players.size(); ++at) {
        const bool repeat = at != 0 && told(players[at], players[at - 1])
            && OnePlayer(players[at].LahmanPlayerID, players[at].playerName, players[at - 1].LahmanPlayerID,
                players[at - 1].playerName);
        if (!repeat)
            kept.push_back(players[at]);
    }
    return kept;
}

} // namespace

InjuryModel buildInjuries(Database& db, Source source)
{
    const SourceTables tables = sourceTables(source);
    const std::vector<TeamListEntry> teams = readAllTeams(db, 0);
    return {withoutRepeatedNames(readInjured(db, tables.batters, teams), true),
        withoutRepeatedNames(readInjured(db, tables.pitchers, teams), false)};
}
