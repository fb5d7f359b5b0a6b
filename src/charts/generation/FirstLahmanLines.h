// A player's first line of a Lahman table with his club, found from one read of the table.
#pragma once

#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;

// The row "SELECT * FROM table WHERE playerID = ? AND ZOLTTeamID = ? ORDER BY _rowid_" stands on,
// both columns compared without case, but from one read of the table's keys at the first look
// instead of a scan of the table for each player.
class FirstLahmanLines {
public:
    FirstLahmanLines(Database& season, QString table);

    // The player's first line, or a recordset at its end where he has none.
    Recordset of(const QString& playerId, const QString& teamId);

private:
    Database& season_;
    QString table_;
    std::optional<QHash<QString, qint64>> firstRows_;
};
