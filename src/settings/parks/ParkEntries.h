// The ballpark editor's boxes as text: what a park shows in them, their checks, and the park
// values taken back from them.
#pragma once

#include "settings/parks/EntryRefusal.h"
#include "state/gamedata/BallparkData.h"

#include <optional>

inline const QString BallparkSettingsTitle = QStringLiteral("Ballpark Settings");

struct ParkEntries {
    QString txtName, txtLoc, txtCap, txtYear;
    QString txtLFFence, txtCFFence, txtRFFence, txtLFGap, txtRFGap;
    QString txt1BRate, txt2BRate, txt3BRate, txtHRRate, txtHitRate;
    QString txtDefAdj, txtPitcherTiredAdj, txt2ndWindAdj;
};

// Whole numbers as plain digits, factors as "0.000".
ParkEntries parkEntries(const BallparkData& park);

// The first entry the command refuses, in the command's order of checks; nothing when all pass.
// Whole numbers must also fit their fields (16 bits, the capacity 32).
[[nodiscard]] std::optional<EntryRefusal> checkParkEntries(const ParkEntries& entries, EntryCommand command);

// Every box into the park (after the save's checks passed).
void takeParkEntries(const ParkEntries& entries, BallparkData& park);
// The five factors and the defensive adjustment (after the refresh's checks passed).
void takeParkFactorEntries(const ParkEntries& entries, BallparkData& park);
