// Checking a season database that came from outside (an unpacked archive) before it is used.
#pragma once

#include <QString>
#include <QStringList>

// The tables that make a database a season database, in the order they are checked.
const QStringList& requiredSeasonTables();

struct [[nodiscard]] SeasonDatabaseCheck {
    bool valid = false;
    // The table that is missing or unreadable; empty when the file is no database at all (or a
    // damaged one).
    QString failedTable;
};

// Opens the file with Database::openUntrusted (read-only, defensive), runs PRAGMA quick_check,
// and checks that each required table is a readable table. An Access file from an older release
// is no SQLite database and fails with no table name. The file is never changed.
SeasonDatabaseCheck ValidateSeasonDatabase(const QString& path);
