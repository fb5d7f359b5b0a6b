// What an effect chart should do and what its cells do, in 216ths of a plate appearance.
#pragma once

#include <QString>

struct EffectSummary {
    int HitVarTarget = 0;
    int SinglesVarTarget = 0, SinglesVarActual = 0;
    int DoublesVarTarget = 0, DoublesVarActual = 0;
    int TriplesVarTarget = 0, TriplesVarActual = 0;
    int HRVarTarget = 0, HRVarActual = 0;
    int SOVarTarget = 0, SOVarActual = 0; // the year effect's only
    int AutoOutCellWeight = 0;
    int AutoOutDefShare = 0;
    int AutoOutVar = 0;
};
