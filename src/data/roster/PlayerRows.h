// What the batter and pitcher loaders read alike from a player's row.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// The team of the player's actual statistics: ActualTeamID when it holds text, else teamID.
QString actualStatisticsTeam(const Recordset& rs);

// A walk or strikeout rating as the game uses it: 40 for a Null or 0.
quint8 walkStrikeoutRating(const Value& value);

// ImageFile as stored (empty for none) and the picture's full path when that file is in the
// picture folder (else empty).
void readPicture(const Recordset& rs, PlayerPictureFolder& pictures, QString& imageFile, QString& imagePath);

// Reads the team's rows of a tournament table in playerID order and hands each to `apply`
// with the record of the same playerID; rows of players not in `records` are passed over.
template <typename Record, typename Apply>
void overlayByPlayerID(
    Database& db, const QString& table, const QString& teamId, std::vector<Record>& records, Apply apply)
{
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
