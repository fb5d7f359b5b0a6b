// What the batting and pitching halves of the actual-statistics load share.
#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ActualStatsSet;
struct FieldingRows;
class Database;
class Recordset;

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
    bool of(const Recordset& line) const;

private:
    // The clubs of each player-year, by key.
    QHash<QString, QStringList> clubs_;
};

// A table's other clubs, read the first time a load needs them and kept for the loads after.
using KeptOtherClubs = std::optional<OtherClubs>;

// Positions from `fieldingRows` when given, the rows of currentTeamId read already.
void loadBattingLines(Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set,
    KeptOtherClubs& otherClubs, const FieldingRows* fieldingRows = nullptr);
void loadPitchingLines(
    Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set, KeptOtherClubs& otherClubs);

} // namespace actualstats
