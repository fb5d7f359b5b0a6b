// The ballpark of the game, as LoadBallpark leaves it.
#pragma once

#include "state/gamedata/CommonCharts.h"

#include <QString>

#include <cstdint>

struct BallparkData {
    QString ParkStadium;
    QString ParkLocation;
    std::int32_t ParkCapacity = 0;
    std::int16_t ParkYearID = 0; // 9999: a park standing for an average over seasons
    std::int16_t ParkLFFence = 0;
    std::int16_t ParkCFFence = 0;
    std::int16_t ParkRFFence = 0;
    std::int16_t ParkAlleyLF = 0;
    std::int16_t ParkAlleyRF = 0;
    double ParkHitRate = 0;
    double ParkSinglesRate = 0;
    double ParkDoublesRate = 0;
    double ParkTriplesRate = 0;
    double ParkHRRate = 0;
    double ParkHitAvg = 0;
    double ParkSinglesAvg = 0;
    double ParkDoublesAvg = 0;
    double ParkTriplesAvg = 0;
    double ParkHRAvg = 0;
    std::int16_t ParkDefAdjustment = 0;
    std::int16_t ParkPitcherTiredAdjustment = 0;
    std::int16_t ParkSecondWindAdjustment = 0;
    ChartTexts ParkRoll;
    ChartColours ParkRollColor;
    QString ParkImagePath; // full path of the picture, empty when there is none
    QString ParkImageLoc; // its file name in "Ballpark Images"
    // Marker places on the picture, in twips; a marker is placed only when both are above 0.
    std::int32_t ParkPos1Top = 0, ParkPos1Left = 0, ParkPos2Top = 0, ParkPos2Left = 0;
    std::int32_t ParkPos3Top = 0, ParkPos3Left = 0, ParkPos4Top = 0, ParkPos4Left = 0;
    std::int32_t ParkPos5Top = 0, ParkPos5Left = 0, ParkPos6Top = 0, ParkPos6Left = 0;
    std::int32_t ParkPos7Top = 0, ParkPos7Left = 0, ParkPos8Top = 0, ParkPos8Left = 0;
    std::int32_t ParkPos9Top = 0, ParkPos9Left = 0;
    std::int32_t ParkPosBatterLTop = 0, ParkPosBatterLLeft = 0, ParkPosBatterRTop = 0, ParkPosBatterRLeft = 0;
    std::int32_t ParkPosRunner1BTop = 0, ParkPosRunner1BLeft = 0, ParkPosRunner2BTop = 0, ParkPosRunner2BLeft = 0;
    std::int32_t ParkPosRunner3BTop = 0, ParkPosRunner3BLeft = 0;
};
