// Loading the year effect of a game, and its baseline, from ZOLTYears.
#pragma once

#include <cstdint>

struct Program;

// The built-in baseline averages, used when an era's baseline is not found.
inline constexpr double DefaultHitAvg = 0.233315368;
inline constexpr double DefaultSinglesAvg = 0.170826929;
inline constexpr double DefaultDoublesAvg = 0.038935589;
inline constexpr double DefaultTriplesAvg = 0.00853307;
inline constexpr double DefaultHRAvg = 0.016487172;
inline constexpr double DefaultSOAvg = 0.118718465;
inline constexpr double DefaultBBAvg = 0.084097025;

// Does nothing while the league rule UseYearEffects is off or SelectedEraID is 0. With NormalizeEraID above 0
// only that baseline's averages are read; otherwise the era whose EraId is SelectedEraID is read
// into the Era variables (cleared first), the baseline averages take their defaults, and for an
// era with averages its baseline is looked up (NormalizeEraID says which, as far as it was
// settled). Era not found exactly once: shows "Error reading Year Effect data - contact Tarquel"
// and returns false with the era cleared. Raises DbError when a field read is Null.
bool LoadYearEffects(Program& program, std::int16_t SelectedEraID);
