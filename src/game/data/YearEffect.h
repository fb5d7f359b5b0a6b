// Loading the year effect of a game, and its baseline, from ZOLTYears.
#pragma once

#include "game/data/FieldReading.h"
#include "state/gamedata/BaselineAverages.h"
#include "state/gamedata/YearEffectData.h"

#include <cstdint>

class Database;

// The built-in baseline averages, used when an era's baseline is not found.
inline constexpr double DefaultHitAvg = 0.233315368;
inline constexpr double DefaultSinglesAvg = 0.170826929;
inline constexpr double DefaultDoublesAvg = 0.038935589;
inline constexpr double DefaultTriplesAvg = 0.00853307;
inline constexpr double DefaultHRAvg = 0.016487172;
inline constexpr double DefaultSOAvg = 0.118718465;
inline constexpr double DefaultBBAvg = 0.084097025;

inline const GameDataMessage YearEffectNotFound{
    QStringLiteral("Error reading Year Effect data - contact Tarquel"), QStringLiteral("ZOLT Year Effects")};

// Does nothing while the league rule useYearEffects is off or SelectedEraID is 0. With the era's
// NormalizeEraID above 0 (a caller holding an era of its own) only that baseline's averages are
// read; otherwise the era whose EraId is SelectedEraID is read into `era` (cleared first), the
// baseline averages take their defaults, and for an era with averages its baseline is looked up
// (NormalizeEraID says which, as far as it was settled). Era not found exactly once: returns
// false with the era cleared; the caller shows YearEffectNotFound. Raises DbError when a field
// read is Null.
[[nodiscard]] bool LoadYearEffects(
    Database& common, bool useYearEffects, std::int16_t SelectedEraID, YearEffectData& era, BaselineAverages& baseline);

// The scales of the era's plays that the calibration by replay found (ZOLTYears): the
// base-stealing classes' attempt rates (StealScale), the steals' success (StealSuccessScale) and
// the chance that an out becomes an error chance (OutErrorScale). Each is 1 for an era not found,
// or a common database without the field.
struct EraPlayScales {
    double StealScale = 1;
    double StealSuccessScale = 1;
    double OutErrorScale = 1;
};
// Raises DbError.
EraPlayScales eraPlayScales(Database& common, std::int16_t eraID);
