// The layouts of the two export records: which field of ZOLTBallparks or ZOLTYears each item
// carries, in file order.
#pragma once

#include "league/seasons/ExportItems.h"

#include <QString>

#include <vector>

struct SeasonExportField {
    QString name;
    ItemKind kind;
};

// A ballpark record is the team's ParkID (16-bit) followed by these 111 items. ParkImageLoc
// holds the picture's file name, empty when the picture is not in "Ballpark Images".
const std::vector<SeasonExportField>& ballparkRecordFields();
// Whether the ballpark merge writes the field: all but the park's averages.
bool isMergedBallparkField(const QString& name);

// The first item of a year-effect record in the current layout.
inline constexpr qint32 YearEffectExportTag = 2008173;
// The older, untagged layout: EraId (16-bit) and the 105 items after it. The current layout is
// the tag, these, and the tail.
const std::vector<SeasonExportField>& yearEffectCoreFields();
const std::vector<SeasonExportField>& yearEffectTailFields();
// The fields the year-effect merge writes into a row it finds; a row it adds takes every field.
const std::vector<QString>& yearEffectUpdatedFields();
