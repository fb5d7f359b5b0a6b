// The hit averages of a year-effect row, and the report of a park, year effect or era that is
// not there.
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

struct BaselineAverages;

// The five hit averages of a year-effect row (HitAvg ... HRAvg) into NormalizeHitAvg ...
// NormalizeHRAvg; raises DbError for a Null.
void readBaselineHitAverages(const Recordset& rs, BaselineAverages& baseline);

struct Program;

// The black-on-orange-red exclamation box of a game-data row that is not found exactly once.
void showGameDataError(Program& program, const QString& text, const QString& title);
