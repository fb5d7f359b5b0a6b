// The check of an unpacked season database, on its own read-only connection.
#include "league/seasons/SeasonDatabaseCheck.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <optional>

namespace {

// A read-only connection with every defensive setting, closed when it goes out of scope.
class UntrustedConnection {
public:
    explicit UntrustedConnection(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return;
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        open_ = true;
    }
    ~UntrustedConnection() { sqlite3_close_v2(db_); }
    UntrustedConnection(const UntrustedConnection&) = delete;
    UntrustedConnection& operator=(const UntrustedConnection&) = delete;

    bool isOpen() const { return open_; }

    // The first column of the first row as text, or nothing when the statement fails.
    std::optional<QString> firstText(const char* sql, const QString& parameter = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        const QByteArray bound = parameter.toUtf8();
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
        std::optional<QString> result;
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        else if (rc == SQLITE_DONE)
            result = QString();
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
    bool open_ = false;
};

} // namespace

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
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.size() == 0)
        return {};
    UntrustedConnection db(path);
    if (!db.isOpen() || db.firstText("PRAGMA quick_check") != QStringLiteral("ok"))
        return {};
    for (const QString& table : requiredSeasonTables()) {
        const auto type = db.firstText("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", table);
        if (type != QStringLiteral("table"))
            return {false, table};
        // The table's own definition must be readable, not only named.
        const QByteArray read
            = QByteArrayLiteral("SELECT * FROM \"") + table.toUtf8() + QByteArrayLiteral("\" LIMIT 1");
        if (!db.firstText(read.constData()))
            return {false, table};
    }
    return {true, {}};
}
