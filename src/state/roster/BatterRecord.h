// One batter of a team in memory, as the batter loader fills it from his ZOLTBatters row.
#pragma once

#include "state/roster/BatterPostingFields.h"
#include "state/roster/FieldReads.h"
#include "state/roster/SharedCellTexts.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>

// Chart arrays: element i (0..29) is the cell of chart number i + 10. Position arrays: element
// n (0..7) is slot n + 1 (the fields Pos1 .. Pos8). The statistics (BatterPostingFields) are the
// season's, or the tournament's when the loader lays them over.
struct BatterRecord : BatterPostingFields {
    QString LahmanPlayerID; // empty when the row has none
    quint8 lgIdx = 0;
    QString teamID; // the team of his actual statistics: ActualTeamID when set, else teamID
    QString playerName; // without trailing blanks
    qint32 bats = 0; // 255 left, 65280 right, 65535 both
    QString BuntRating;
    quint8 runRating = 0;
    quint8 BBRating = 0; // 40 when stored as Null or 0
    quint8 SORating = 0; // 40 when stored as Null or 0
    QString DefText;
    qint16 CatcherIRating = 0;
    qint16 CatcherORating = 0;
    quint8 PositionCount = 0;
    std::array<QString, 8> Position = blankTexts<8>(2); // "  " for an empty slot
    std::array<qint16, 8> PositionRating{};
    std::array<QString, 8> ErrorRating = blankTexts<8>(1); // " " for an empty slot

    SharedCellTexts vsLCell;
    std::array<qint32, ChartCells> vsLColor{};
    double vsLSinglesChance = 0;
    double vsLDoublesChance = 0;
    double vsLTriplesChance = 0;
    double vsLHRChance = 0;
    double vsLBBorHBPChance = 0;
    double vsLSOChance = 0;
    SharedCellTexts vsRCell;
    std::array<qint32, ChartCells> vsRColor{};
    double vsRSinglesChance = 0;
    double vsRDoublesChance = 0;
    double vsRTriplesChance = 0;
    double vsRHRChance = 0;
    double vsRBBorHBPChance = 0;
    double vsRSOChance = 0;

    quint8 vsLPowerRating = 0; // 0 when stored as Null
    quint8 vsRPowerRating = 0;
    quint8 SBRating = 0;

    qint16 Inactive = 0;
    qint16 NoLongerWithTeam = 0;
    QString ImagePath; // the picture's full path when the file exists, else empty
    QString ImageFile; // the stored file name
    // Set once the batter's game has been counted while a finished game is posted.
    qint16 GameCounted = 0;
};
