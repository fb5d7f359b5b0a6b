// The players of a Lahman database (its Master or People table, read into the staging database
// of openLahmanSource) whose display name holds a filter text.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class Database;

struct LahmanPlayerEntry {
    QString playerID;
    QString bats; // the stored letter; "R" when empty
    QString throws; // likewise
    QString name; // nameFirst, a blank, nameLast, each without trailing blanks
};

// The display name of a Master row.
QString lahmanDisplayName(const QString& nameFirst, const QString& nameLast);

// Every Master row with a playerID whose display name contains `filter` (letter case ignored,
// blanks included); every such row when the filter is empty. In the table's order.
std::vector<LahmanPlayerEntry> searchLahmanPlayers(Database& staging, const QString& filter);

// A handedness letter as a colour number: "L" 255, "R" 65280, "B" 65535 (bats only); nothing for
// any other text, which leaves the colour chosen before.
std::optional<qint32> batsColourOf(const QString& letter);
std::optional<qint32> throwsColourOf(const QString& letter);
