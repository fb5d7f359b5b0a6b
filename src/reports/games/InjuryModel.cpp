// The injured players read from the batters' and pitchers' tables.
#include "reports/games/InjuryModel.h"

#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>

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

// A pitcher listed right after another row of his is left out: his starter's and reliever's rows.
std::vector<InjuredPlayer> withoutRepeatedPitchers(const std::vector<InjuredPlayer>& players)
{
    std::vector<InjuredPlayer> kept;
    for (std::size_t at = 0; at < players.size(); ++at)
        if (at == 0
            || !OnePlayer(players[at].LahmanPlayerID, players[at].playerName, players[at - 1].LahmanPlayerID,
                players[at - 1].playerName))
            kept.push_back(players[at]);
    return kept;
}

bool sameInjury(const InjuredPlayer& a, const InjuredPlayer& b)
{
    return a.InjuryDate == b.InjuryDate && a.InjuredDays == b.InjuredDays
        && a.InjuredDaysRemaining == b.InjuredDaysRemaining;
}

// A batter's two rows on one club (a trade that joined him to his row there) are hurt together,
// and the second is left out wherever it stands: rows of equal days remaining come in the table's
// order, which may put other clubs' men between them. His rows on two clubs are hurt in two clubs'
// games, and batters of one name without Lahman IDs are listed as they stand.
std::vector<InjuredPlayer> withoutRepeatedBatters(const std::vector<InjuredPlayer>& players)
{
    const auto oneMansRow = [](const InjuredPlayer& a, const InjuredPlayer& b) {
        return a.TeamName == b.TeamName && !a.LahmanPlayerID.trimmed().isEmpty()
            && !b.LahmanPlayerID.trimmed().isEmpty() && sameInjury(a, b)
            && OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
    };
    std::vector<InjuredPlayer> kept;
    for (const InjuredPlayer& player : players)
        if (std::none_of(
                kept.begin(), kept.end(), [&](const InjuredPlayer& listed) { return oneMansRow(listed, player); }))
            kept.push_back(player);
    return kept;
}

} // namespace

InjuryModel buildInjuries(Database& db, Source source)
{
    const SourceTables tables = sourceTables(source);
    const std::vector<TeamListEntry> teams = readAllTeams(db, 0);
    return {withoutRepeatedBatters(readInjured(db, tables.batters, teams)),
        withoutRepeatedPitchers(readInjured(db, tables.pitchers, teams))};
}
