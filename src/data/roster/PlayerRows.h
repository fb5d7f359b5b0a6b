// What the batter and pitcher loaders read alike from a player's row.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "data/roster/RosterLoadRules.h"
#include "platform/db/Database.h"
#include "state/roster/FieldReads.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The team of the player's actual statistics: ActualTeamID when it holds text, else teamID.
QString actualStatisticsTeam(const Recordset& rs);

// A walk or strikeout rating as the game uses it: 40 for a Null or 0.
quint8 walkStrikeoutRating(const Value& value);

// The fields a batter's and a pitcher's record read alike: identity, running and bunting,
// the walk and strikeout ratings, and the stored defence text when it holds text.
template <typename Record> void readPlayerIdentity(const Recordset& rs, Record& player)
{
    player.playerID = rs[QStringLiteral("playerID")].toLong();
    if (!rs[QStringLiteral("LahmanPlayerID")].isNull())
        player.LahmanPlayerID = rs[QStringLiteral("LahmanPlayerID")].toText();
    player.lgIdx = rs[QStringLiteral("lgIdx")].toByte();
    player.teamID = actualStatisticsTeam(rs);
    player.CombinedPlayerID = rs[QStringLiteral("CombinedPlayerID")].toLong();
    player.playerName = trimmedRight(rs[QStringLiteral("playerName")].toRequiredText());
    player.bats = rs[QStringLiteral("bats")].toLong();
    player.BuntRating = rs[QStringLiteral("BuntRating")].toRequiredText();
    player.runRating = rs[QStringLiteral("runRating")].toByte();
    player.BBRating = walkStrikeoutRating(rs[QStringLiteral("BBRating")]);
    player.SORating = walkStrikeoutRating(rs[QStringLiteral("SORating")]);
    if (!rs[QStringLiteral("DefText")].isNullOrEmpty())
        player.DefText = rs[QStringLiteral("DefText")].toText();
}

// The injury fields as stored while injuries are in use (useInjuries not 0); otherwise a blank
// date and no days.
template <typename Record> void readInjury(const Recordset& rs, Record& player, qint16 useInjuries)
{
    if (useInjuries == 0) {
        player.InjuryDate = QStringLiteral(" ");
        player.InjuryNbrDate = 0;
        player.InjuredDays = 0;
        player.InjuredDaysRemaining = 0;
        return;
    }
    player.InjuryDate = rs[QStringLiteral("InjuryDate")].toRequiredText();
    player.InjuryNbrDate = rs[QStringLiteral("InjuryNbrDate")].toInteger();
    player.InjuredDays = rs[QStringLiteral("InjuredDays")].toInteger();
    player.InjuredDaysRemaining = rs[QStringLiteral("InjuredDaysRemaining")].toInteger();
}

// The select list of a reread of the fields that playing and posting games change: `fields`,
// then the injury fields readInjury reads when `injuries` is set, each quoted.
QString changingFieldList(QStringList fields, bool injuries);

// The injury fields a posting wrote, as readInjury reads them back.
template <typename Record> void keepWrittenInjury(const Record& written, Record& kept, qint16 useInjuries)
{
    if (useInjuries == 0)
        return;
    kept.InjuryDate = written.InjuryDate;
    kept.InjuryNbrDate = written.InjuryNbrDate;
    kept.InjuredDays = written.InjuredDays;
    kept.InjuredDaysRemaining = written.InjuredDaysRemaining;
}

// Every field of the team's rows of a player table (ZOLTBatters, ZOLTPitchers), in the order
// the rules choose.
Recordset openTeamPlayers(Database& db, const QString& table, const QString& teamId, const RosterLoadRules& rules);

// Every row of the team's players in `table`, each read by `read(rs, charts, pictures)`: `Charts`
// finds the table's chart columns once for the query.
template <typename Charts, typename Read>
auto readTeamPlayers(Database& db, const QString& table, const QString& teamId, const RosterLoadRules& rules, Read read)
{
    auto rs = openTeamPlayers(db, table, teamId, rules);
    PlayerPictureFolder pictures(rules.DataPath);
    const Charts charts(rs);
    std::vector<decltype(read(rs, charts, pictures))> players;
    players.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
        players.push_back(read(rs, charts, pictures));
    return players;
}

// ImageFile as stored (empty for none) and the picture's full path when that file is in the
// picture folder (else empty).
void readPicture(const Recordset& rs, PlayerPictureFolder& pictures, QString& imageFile, QString& imagePath);

// Reads the team's rows of a tournament table in playerID order and hands each to `apply`
// with the record of the same playerID; rows of players not in `records` are passed over. A
// team without records reads nothing (its tournament table need not exist).
template <typename Record, typename Apply>
void overlayByPlayerID(
    Database& db, const QString& table, const QString& teamId, std::vector<Record>& records, Apply apply)
{
    if (records.empty())
        return;
    QHash<qint32, size_t> indexOf;
    for (size_t i = 0; i < records.size(); ++i)
        indexOf.insert(records[i].playerID, i);
    auto rs
        = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE teamID = ? ORDER BY playerID").arg(table), {teamId});
    for (; !rs.eof(); rs.moveNext()) {
        const auto found = indexOf.constFind(rs[QStringLiteral("playerID")].toLong());
        if (found != indexOf.constEnd())
            apply(rs, records[*found]);
    }
}
