// The part of a pitcher's record that posting a game counts into and writes back to his row.
#pragma once

#include "state/roster/BattingCounts.h"

#include <QString>

#include <cstdint>

// His pitching totals and their rates, his own batting (the batting counts), the combined player
// he counts for, his rest and his injury. A posting works on these alone, so a season row it reads
// or keeps is a fraction of the whole record.
struct PitcherPostingFields : BattingCounts {
    qint32 playerID = 0;
    qint32 CombinedPlayerID = 0;

    qint16 W = 0;
    qint16 L = 0;
    double Pct = 0;
    qint16 Games = 0;
    qint16 GS = 0;
    qint16 CG = 0;
    qint16 SHO = 0;
    qint16 SV = 0;
    qint16 IPOuts = 0;
    qint16 OppHits = 0;
    qint16 OppHR = 0;
    qint16 ER = 0;
    qint16 OppBB = 0;
    qint16 OppSO = 0;
    double ERA = 0;
    qint16 OppIBB = 0;
    qint16 WP = 0;
    qint16 OppHBP = 0;
    qint16 OppRuns = 0;
    qint16 OppAB = 0;
    qint16 BF = 0;
    double WHIP = 0;
    qint16 PitcherAutoOuts = 0; // 0 when stored as Null

    quint8 PitcherRestDays = 0; // season rest; 0 in a post-season
    quint8 TourneyPitcherRestDays = 0; // only when the tournament rows are laid over
    qint16 PitchedOnDay = 0; // season day; 0 in a post-season
    qint16 TourneyPitchedOnDay = 0; // only when the tournament rows are laid over
    quint8 IPOutsToday = 0;

    QString InjuryDate; // " " when injuries are not in use
    qint16 InjuryNbrDate = 0;
    qint16 InjuredDays = 0;
    qint16 InjuredDaysRemaining = 0;
};
