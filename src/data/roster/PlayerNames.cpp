// A player's name by his playerID.
#include "data/roster/PlayerNames.h"

#include "platform/db/Database.h"
#include "state/roster/FieldReads.h"

namespace {

// The table name is spliced into the SQL because a placeholder can only stand for a value; the
// playerID is bound.
QString playerName(Database& db, const QString& table, qint32 playerId)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT playerName FROM %1 WHERE playerID = ?").arg(table), {playerId});
    // A playerID without a row is an ordinary result, so this is tested before any field is read.
    if (rs.empty())
        return QStringLiteral("Unknown");
    return trimmedRight(rs["playerName"].toRequiredText());
}

} // namespace

QString GetBatterName(Database& db, qint32 playerId)
{
    return playerName(db, QStringLiteral("ZOLTBatters"), playerId);
}

QString GetPitcherName(Database& db, qint32 playerId)
{
    return playerName(db, QStringLiteral("ZOLTPitchers"), playerId);
}
