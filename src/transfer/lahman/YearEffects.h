// Statistical year effects of a Lahman season: league averages per plate appearance and per
// batter faced, fielding rates per game, pitcher usage, as the year-effect table holds them.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <utility>
#include <vector>

class Database;

struct ComputedYearEffect {
    QString EraName;
    // ZOLTYears fields and values, EraName and yearID first; the chart cells are left to the
    // table's defaults.
    std::vector<std::pair<QString, Value>> fields;

    // The value of a field; Null when the row does not set it.
    Value field(const QString& name) const;
};

// The year effects of one season from the staging tables (see LahmanSource.h): " <year> Combined"
// for all its leagues together, then "<year> <lgID>" for each league of its Batting rows, in the
// order of lgID. PA is AB + BB + HBP + SH + SF; sums run over the league's rows of Batting,
// Pitching and Fielding. The factors against a baseline are 1 and DefAdjustment is 0. A rate
// whose divisor is 0 is 0. Raises DbError on failure.
std::vector<ComputedYearEffect> computeYearEffects(Database& staging, int year);
