// Loading a team's pitchers: the stored rows under the league's rules, their defence texts and
// pictures and, on request, the tournament statistics and rest laid over the season's.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <vector>

class Database;

// The pitchers whose teamID is `teamId`, in the order the rules choose. Raises DbError for a
// missing table or field and for a Null where the row must hold a value.
std::vector<PitcherRecord> readTeamPitchers(Database& db, const QString& teamId, const RosterLoadRules& rules);

// Reads again, as readTeamPitchers reads them, the fields of `pitchers` that games change (the
// statistics, the rest and the injury) from the team's rows. False, with `pitchers` unchanged,
// when the team's rows are no longer those players in that order. Raises DbError.
[[nodiscard]] bool rereadPitcherStatistics(
    Database& db, const QString& teamId, const RosterLoadRules& rules, std::vector<PitcherRecord>& pitchers);

// Takes into `kept` the fields a posting wrote to the pitcher's row of the season, as
// rereadPitcherStatistics would read them back: the statistics and the rest when `statistics`,
// and the injury when the rules use injuries.
void keepWrittenPitcherFields(
    const PitcherRecord& written, bool statistics, const RosterLoadRules& rules, PitcherRecord& kept);
