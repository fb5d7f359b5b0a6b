// Field reading shared by the game-data loaders.
#include "game/data/FieldReading.h"

#include "platform/db/DbError.h"
#include "state/gamedata/BaselineAverages.h"

// Assigns field by field into the caller's baseline: a Null in DoublesAvg raises after the hit and
// singles averages have already been replaced.
void readBaselineHitAverages(const Recordset& rs, BaselineAverages& baseline)
{
    baseline.NormalizeHitAvg = rs["HitAvg"].toDouble();
    baseline.NormalizeSinglesAvg = rs["SinglesAvg"].toDouble();
    baseline.NormalizeDoublesAvg = rs["DoublesAvg"].toDouble();
    baseline.NormalizeTriplesAvg = rs["TriplesAvg"].toDouble();
    baseline.NormalizeHRAvg = rs["HRAvg"].toDouble();
}
