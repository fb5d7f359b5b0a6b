// What the batting and pitching halves of the actual-statistics load share.
#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/RowsByNoCaseText.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ActualStatsSet;
struct FieldingRows;
class Database;

namespace actualstats {

// A count as a 16-bit number; raises DbError(Overflow) beyond its range.
qint16 shortCount(qint64 count);
// A stored count, 0 for a Null.
qint16 countOf(const Value& value);
// The number of seasons a line covers, from its text; 0 (one season, nothing divided) for a
// Null, an empty text or a text that is no number.
double seasonsOf(const Value& text);
// The count per season: divided to the nearest whole number, half to even, when seasons > 0.
qint16 perSeason(qint16 count, double seasons);
// Whether the load reads every team's lines.
bool readsAllTeams(const QString& currentTeamId, bool allTeams);
// Whether the season holds a line of a line's player and year with another club (the free-agent
// pool is none), as "EXISTS (SELECT 1 FROM table o WHERE o.playerID = playerID AND o.yearID =
// yearID AND o.ZOLTTeamID <> ZOLTTeamID AND o.ZOLTTeamID <> '999')" finds it, from the table's
// player-years and clubs read once instead of once a line.
class OtherClubs {
public:
    OtherClubs(Database& season, const QString& table);
    // From the table's rows read whole.
    explicit OtherClubs(Recordset& rows);
    bool of(const Recordset& line) const;

private:
    void add(const Value& playerId, const Value& yearId, const Value& club);

    // The clubs of each player-year, by key.
    QHash<QString, QStringList> clubs_;
};

// One of the real-life tables as the loads of a reader read it: its other clubs read the first
// time a load needs them, and when its rows are kept, the table read whole once instead of once a
// club.
class TableLines {
public:
    TableLines(const char* table, bool keepsRows)
        : table_(QLatin1String(table))
        , keepsRows_(keepsRows)
    {
    }

    // The lines of a club (its ZOLTTeamID), and every line, in stored order. Raise DbError.
    Recordset clubLines(Database& season, const QString& teamId);
    Recordset everyLine(Database& season);
    const OtherClubs& otherClubs(Database& season);

private:
    RowsByNoCaseText& rows(Database& season);

    QString table_;
    bool keepsRows_;
    std::optional<RowsByNoCaseText> rows_;
    std::optional<OtherClubs> otherClubs_;
};

// Positions from `fieldingRows` when given, the rows of currentTeamId read already, else from
// `fielding`'s.
void loadBattingLines(Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set,
    TableLines& batting, TableLines& fielding, const FieldingRows* fieldingRows);
void loadPitchingLines(
    Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set, TableLines& lines);

} // namespace actualstats
