// The year effect editor's boxes as text: what a year effect shows in them, their checks, and
// the values taken back from them.
#pragma once

#include "settings/parks/EntryRefusal.h"
#include "state/gamedata/YearEffectData.h"

#include <optional>

inline const QString YearEffectSettingsTitle = QStringLiteral("Year Effect Settings");

struct YearEntries {
    QString txtName, txtYear;
    QString txt1BRate, txt2BRate, txt3BRate, txtHRRate, txtHitRate, txtSOAdj;
    QString txtDefAdj;
};

YearEntries yearEntries(const YearEffectData& era);

// The first entry the command refuses, in the command's order of checks; nothing when all pass.
[[nodiscard]] std::optional<EntryRefusal> checkYearEntries(const YearEntries& entries, EntryCommand command);

// Every box into the era (after the save's checks passed).
void takeYearEntries(const YearEntries& entries, YearEffectData& era);
// The six factors and the defensive adjustment (after the refresh's checks passed).
void takeYearFactorEntries(const YearEntries& entries, YearEffectData& era);
