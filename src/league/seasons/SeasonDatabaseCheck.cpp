// The check of an unpacked season database, on a read-only, defensive connection of its own.
#include "league/seasons/SeasonDatabaseCheck.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

// Decides whether a file can be used as a season database: it must open, pass quick_check and hold
// each table listed here. The first table that fails ends the check and is named in the result, so
// the order of the list decides which one is reported.
const QStringList& requiredSeasonTables()
{
    static const QStringList tables = {
        QStringLiteral("ZOLTTeams"),
        QStringLiteral("ZOLTBatters"),
        QStringLiteral("ZOLTPitchers"),
        QStringLiteral("Schedule"),
        QStringLiteral("Leagues"),
        QStringLiteral("LeagueRules"),
        QStringLiteral("Divisions"),
        QStringLiteral("Lineups"),
        QStringLiteral("PitcherRestSettings"),
    };
    return tables;
}

SeasonDatabaseCheck ValidateSeasonDatabase(const QString& path)
{
    std::unique_ptr<Database> db;
    try {
        db = Database::openUntrusted(path);
        if (db->scalar(QStringLiteral("PRAGMA quick_check")).toText() != QLatin1String("ok"))
            return {};
    } catch (const DbError&) {
        return {};
    }
    for (const QString& table : requiredSeasonTables()) {
        try {
            const Value type
                = db->scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"), {table});
            // A view of the right name answers "view" and a missing name gives no "table" text, so
            // both are refused. NOCASE lets "schedule" stand for "Schedule".
            if (type.toText() != QLatin1String("table"))
                return {false, table};
            // The table's own definition must be readable, not only named.
            db->scalar(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(table));
        } catch (const DbError&) {
            return {false, table};
        }
    }
    return {true, {}};
}
