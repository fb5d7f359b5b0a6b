// A player's first line of a Lahman table with his club, found from one read of the table.
#include "charts/generation/FirstLahmanLines.h"

#include "platform/db/Database.h"
#include "platform/db/NoCaseKey.h"

namespace {

// Finds the first row of a table for a player and club through a hash from a caseless key to the
// _rowid_. The hash is built at the first call of of() and never refreshed, so rows added later
// are not found. The zero character in the key keeps pairs such as "ab" with "c" and "a" with "bc"
// apart.
QString playerClubKey(const QString& playerId, const QString& teamId)
{
    return noCaseKey(playerId + QChar(0) + teamId);
}

} // namespace

FirstLahmanLines::FirstLahmanLines(Database& season, QString table)
    : season_(season)
    , table_(std::move(table))
{
}

Recordset FirstLahmanLines::of(const QString& playerId, const QString& teamId)
{
    if (!firstRows_) {
        firstRows_.emplace();
        auto rs = season_.openRecordset(
            QStringLiteral("SELECT _rowid_, playerID, ZOLTTeamID FROM %1 ORDER BY _rowid_").arg(table_));
        // A Null is equal to nothing.
        for (; !rs.eof(); rs.moveNext())
            if (!rs.field(1).isNull() && !rs.field(2).isNull()) {
                const QString key = playerClubKey(rs.field(1).toText(), rs.field(2).toText());
                // Rows come in _rowid_ order, so keeping the entry already there keeps the first
                // line.
                if (!firstRows_->contains(key))
                    firstRows_->insert(key, rs.field(0).toInt64());
            }
    }
    const auto found = firstRows_->constFind(playerClubKey(playerId, teamId));
    // WHERE 0 matches no row, so the caller sees eof() at once.
    if (found == firstRows_->cend())
        return season_.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(table_));
    return season_.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE _rowid_ = ?").arg(table_), {*found});
}
