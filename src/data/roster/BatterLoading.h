// Loading a team's batters: the stored rows with their defaults, defence texts, pictures and,
// on request, the tournament statistics laid over the season's.
#pragma once

#include "data/roster/ActualFielding.h"
#include "data/roster/RosterLoadRules.h"
#include "state/roster/BatterRecord.h"

#include <QString>

#include <vector>

class Database;

// The batters whose teamID is `teamId`, in the order the rules choose. Each defence text is
// built from the batter's positions, then from his real-life positions in `actual` when he has
// an entry there. Raises DbError for a missing table or field and for a Null where the row
// must hold a value.
std::vector<BatterRecord> readTeamBatters(
    Database& db, const QString& teamId, const RosterLoadRules& rules, const std::vector<ActualFieldingEntry>& actual);

// Reads again, as readTeamBatters reads them, the fields of `batters` that games change (the
// statistics and the injury) from the team's rows. False, with `batters` unchanged, when the
// team's rows are no longer those players in that order. Raises DbError.
[[nodiscard]] bool rereadBatterStatistics(
    Database& db, const QString& teamId, const RosterLoadRules& rules, std::vector<BatterRecord>& batters);

// Takes into `kept` the fields a posting wrote to the batter's row, as rereadBatterStatistics would
// read them back: the statistics when `statistics`, and the injury when the rules use injuries.
void keepWrittenBatterFields(
    const BatterRecord& written, bool statistics, const RosterLoadRules& rules, BatterRecord& kept);
