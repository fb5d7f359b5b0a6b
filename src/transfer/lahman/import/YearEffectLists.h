// The finish page's year-effect lists: which are shown, their captions, their items, and the
// plate-appearance factor the chosen year effects suggest.
#pragma once

#include "transfer/lahman/import/SeasonBuild.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Database;

// The leagues among the imported clubs, in slot order: "AL", "NL", "FL" as present.
QStringList leagueSlots(const LahmanImportResults& results);

struct YearEffectItem {
    QString EraName;
    qint32 EraId = 0;
};

struct YearEffectLists {
    std::vector<YearEffectItem> items; // the same items in every filled list
    int filledLists = 0; // lists 1..filledLists hold the items
    std::array<bool, 3> visible{true, true, true};
    std::array<QString, 3> captions; // of lblEra(0) .. lblEra(2)
};

// The year effects whose five hit averages are not all 0, by year and name. With clubs of one
// year each league present has a list of its own ("Set AL Year Effect"); otherwise one list
// serves the season. With no year effect to offer, all three lists stay shown and empty.
YearEffectLists LoadYearEffectLists(Database& common, const LahmanImportResults& results);

// The year effect chosen for `slot` (1..3) records its PAFactor in slotFactors, and the text
// txtPAFactor shows is returned: the average of the chosen slots' factors as "0.000", or "0.95"
// while slot 1 (or a slot before a chosen one) has none. Nothing, and the slot's factor cleared,
// when the EraId names no single year effect: the box keeps its text.
std::optional<QString> LoadPAFactor(Database& common, std::array<double, 3>& slotFactors, int slot, qint32 eraId);
