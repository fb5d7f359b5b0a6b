// The hit averages of a year-effect row, and the message of a park, year effect or era that is
// not there.
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

struct BaselineAverages;

// The five hit averages of a year-effect row (HitAvg ... HRAvg) into NormalizeHitAvg ...
// NormalizeHRAvg; raises DbError for a Null.
void readBaselineHitAverages(const Recordset& rs, BaselineAverages& baseline);

// A game-data row that is not found exactly once. The caller shows the text under the title in an
// exclamation box in the game's warning colours, and stops the game's start.
struct GameDataMessage {
    QString text;
    QString title;
};
