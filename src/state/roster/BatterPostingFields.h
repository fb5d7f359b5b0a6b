// The part of a batter's record that posting a game counts into and writes back to his row.
#pragma once

#include "state/roster/BattingCounts.h"

#include <QString>

#include <cstdint>

// His totals and their rates (the batting counts, games and the splits against left- and
// right-handers), the combined player he counts for, and his injury. A posting works on these
// alone, so a season row it reads or keeps is a fraction of the whole record.
struct BatterPostingFields : BattingCounts {
    qint32 playerID = 0;
    qint32 CombinedPlayerID = 0;

    qint16 G = 0;
    qint16 vsLeftAB = 0;
    qint16 vsLeftH = 0;
    qint16 vsLeft2B = 0;
    qint16 vsLeft3B = 0;
    qint16 vsLeftHR = 0;
    qint16 vsLeftRBI = 0;
    qint16 vsLeftBB = 0;
    qint16 vsLeftSO = 0;
    qint16 vsLeftHBP = 0;
    qint16 vsLeftSH = 0;
    qint16 vsLeftSF = 0;
    qint16 vsLeftGIDP = 0;
    double vsLeftAvg = 0;
    double vsLeftOBP = 0;
    double vsLeftSLG = 0;
    double vsLeftOPS = 0;
    double vsLeftRC = 0;
    qint16 vsRightAB = 0;
    qint16 vsRightH = 0;
    qint16 vsRight2B = 0;
    qint16 vsRight3B = 0;
    qint16 vsRightHR = 0;
    qint16 vsRightRBI = 0;
    qint16 vsRightBB = 0;
    qint16 vsRightSO = 0;
    qint16 vsRightHBP = 0;
    qint16 vsRightSH = 0;
    qint16 vsRightSF = 0;
    qint16 vsRightGIDP = 0;
    double vsRightAvg = 0;
    double vsRightOBP = 0;
    double vsRightSLG = 0;
    double vsRightOPS = 0;
    double vsRightRC = 0;

    QString InjuryDate; // " " when injuries are not in use
    qint16 InjuryNbrDate = 0;
    qint16 InjuredDays = 0;
    qint16 InjuredDaysRemaining = 0;
};
