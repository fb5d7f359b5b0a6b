// The year effect (era) of the game, as LoadYearEffects leaves it.
#pragma once

#include "state/gamedata/CommonCharts.h"

#include <QString>

#include <cstdint>

struct YearEffectData {
    // The baseline era's EraId: 0 asks the load to find it; read and written by the load.
    std::int32_t NormalizeEraID = 0;

    std::int32_t EraId = 0;
    QString EraName;
    std::int16_t EraYearID = 0;
    std::int16_t EraRangeStart = 0; // > 0: a span of seasons; < 0: minus the baseline's EraId
    std::int16_t EraRangeEnd = 0;
    double EraPAFactor = 0;
    double EraPErrorsRate = 0, EraPPORate = 0, EraPARate = 0, EraPDPRate = 0;
    double EraCErrorsRate = 0, EraCPORate = 0, EraCARate = 0, EraCDPRate = 0, EraCPctPOSO = 0;
    double Era1BErrorsRate = 0, Era1BPORate = 0, Era1BARate = 0, Era1BDPRate = 0;
    double Era2BErrorsRate = 0, Era2BPORate = 0, Era2BARate = 0, Era2BDPRate = 0;
    double Era3BErrorsRate = 0, Era3BPORate = 0, Era3BARate = 0, Era3BDPRate = 0;
    double EraSSErrorsRate = 0, EraSSPORate = 0, EraSSARate = 0, EraSSDPRate = 0;
    double EraOFErrorsRate = 0, EraOFPORate = 0, EraOFARate = 0, EraOFDPRate = 0;
    double EraBBRate = 0, EraSORate = 0, EraHBPRate = 0;
    double EraHitAvg = 0, EraSinglesAvg = 0, EraDoublesAvg = 0, EraTriplesAvg = 0, EraHRAvg = 0;
    double EraSOAvg = 0, EraBBAvg = 0;
    double EraHitRate = 0, EraSinglesRate = 0, EraDoublesRate = 0, EraTriplesRate = 0, EraHRRate = 0;
    double EraSBRate = 0, EraRunsRate = 0, EraSBAvg = 0, EraSHRate = 0;
    double EraAvgBBBFP = 0, EraAvgHBFP = 0, EraAvgHRBFP = 0;
    std::int16_t EraAvgRPBFGame = 0, EraAvgRPIPOutsGame = 0;
    double EraAvgSOBFP = 0;
    std::int16_t EraAvgSPBFGame = 0, EraAvgSPIPOutsGame = 0;
    double EraRBIAvg = 0;
    std::int16_t EraDefAdjustment = 0;
    ChartTexts EraRoll; // the year-effect chart; element k is chart number k + 9
    ChartColours EraRollColor;
};
