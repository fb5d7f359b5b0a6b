// What the batting and pitching halves of the actual-statistics load share.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <cstdint>

struct ActualStatsSet;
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
// The result column "OtherClub" of a select from `table`: 1 when the season holds a line of the
// same player and year with another club (the free-agent pool is none), else 0.
QString otherClubColumn(const QString& table);

void loadBattingLines(Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set);
void loadPitchingLines(Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set);

} // namespace actualstats
