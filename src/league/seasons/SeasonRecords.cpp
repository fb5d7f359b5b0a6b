// SeasonsDB rows.
#include "league/seasons/SeasonRecords.h"

#include "platform/db/Database.h"

// Reads and writes the SeasonsDB rows of single seasons, found by their name. A copy can read its
// source's flags here and hand them to the new row; reusing a row falls back on adding one when
// the name has none.
SeasonFlags seasonFlagsOf(Database& common, const QString& name)
{
    auto rows = common.openRecordset(QStringLiteral("SELECT TourneyMode, LRSplitsGenerated, PlayerRatingsGenerated, "
                                                    "ManagersGenerated FROM SeasonsDB WHERE LeagueName = ?"),
        {name});
    // With several rows of one name nothing tells which is meant, so they give the same all-false
    // flags as no row.
    if (rows.recordCount() != 1)
        return {};
    // A flag column that holds Null reads as false.
    auto flag = [&](int index) { return rows.field(index).orIfNull(false).toBool(); };
    return {flag(0), flag(1), flag(2), flag(3)};
}

qint32 AddSeasonRecord(Database& common, const QString& name, const SeasonFlags& flags)
{
    common.execute(QStringLiteral("INSERT INTO SeasonsDB (LeagueName, Active, TourneyMode, LRSplitsGenerated, "
                                  "PlayerRatingsGenerated, ManagersGenerated) VALUES (?, 0, ?, ?, ?, ?)"),
        {name, flags.TourneyMode, flags.LRSplitsGenerated, flags.PlayerRatingsGenerated, flags.ManagersGenerated});
    // Read straight after the INSERT: another insert on this connection would change it.
    return qint32(common.lastInsertRowId());
}

qint32 AddOrReuseSeasonRecord(Database& common, const QString& name)
{
    // Of several rows with the name the one with the lowest LeagueID is reused; the others stay as
    // they are.
    const Value existing = common.scalar(
        QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ? ORDER BY LeagueID"), {name});
    if (existing.isNull())
        return AddSeasonRecord(common, name);
    // The name is written too, so the row takes the spelling given now where the match disregarded
    // case.
    common.execute(QStringLiteral("UPDATE SeasonsDB SET LeagueName = ?, Active = 0, TourneyMode = 0, "
                                  "LRSplitsGenerated = 0, PlayerRatingsGenerated = 0, ManagersGenerated = 0 "
                                  "WHERE LeagueID = ?"),
        {name, existing});
    return existing.toLong();
}
