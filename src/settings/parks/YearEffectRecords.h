// The year effect editor's rows of ZOLTYears: its two lists, the year effect it loads, a new year
// effect's values, the factors from averages and the save.
#pragma once

#include "game/data/YearEffect.h"
#include "game/pregame/ListFamilies.h"

#include <cstdint>
#include <optional>
#include <vector>

class Database;

// The year effects of years up to 9000, by year and name; item data EraId.
std::vector<ComboEntry> LoadYearEffectCombo(Database& common);
// The normalisation eras (both span fields above 0), in stored order; item data EraId.
std::vector<ComboEntry> LoadNormalizationCombo(Database& common);

// Loads the era and its baseline as the game does, whatever the league rules say of year
// effects. False when the era is not there once (the caller shows YearEffectNotFound).
bool loadYearEffectForEditor(
    Database& common, std::int16_t SelectedEraID, YearEffectData& era, BaselineAverages& baseline);

// A new year effect from the era shown before: name blank, year 0, factors 1, no averages, the
// chart blank on green; the fields the editor neither shows nor saves as the new one takes them.
YearEffectData newYearEffectDefaults(const YearEffectData& shown);
BaselineAverages builtInBaseline();

// Whether the five hit averages are all other than 0 ("Set Original Factors" needs them).
bool hasEraAverages(const YearEffectData& era);

// The seven factors from the era's averages over the baseline's; a factor whose baseline
// average is 0 keeps its value.
void setYearFactorsFromAverages(YearEffectData& era, const BaselineAverages& baseline);

struct [[nodiscard]] YearSaveResult {
    std::int32_t EraId = 0; // the row written; a new year effect's key
    QString message; // empty when saved
    bool saved() const { return message.isEmpty(); }
};

// Writes the name, the six factors shown, the defensive adjustment, the year, the baseline link
// (EraRangeStart = minus NormalizeEraID) and the chart into the row `eraID` names, or a new row
// (nullopt). A row not found once: "Error reading Year Effect data - contact Tarquel", nothing
// written. Raises DbError on a database failure, nothing written.
YearSaveResult SaveYearEffect(Database& common, const YearEffectData& era, std::optional<std::int16_t> eraID);
