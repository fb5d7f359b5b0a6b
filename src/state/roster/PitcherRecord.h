// One pitcher of a team in memory, as the pitcher loader fills it from his ZOLTPitchers row.
#pragma once

#include "state/roster/FieldReads.h"
#include "state/roster/PitcherPostingFields.h"
#include "state/roster/SharedCellTexts.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>

// Chart arrays: element i (0..29) is the cell of chart number i + 10. Position arrays: element
// n (0..3) is slot n + 1 (the fields Pos1 .. Pos4). The statistics (PitcherPostingFields, his
// batting counts from the fields 2B and 3B for Doubles and Triples) are the season's, or the
// tournament's when the loader lays them over.
struct PitcherRecord : PitcherPostingFields {
    QString LahmanPlayerID; // empty when the row has none
    quint8 lgIdx = 0;
    QString teamID; // the team of his actual statistics: ActualTeamID when set, else teamID
    QString playerName; // without trailing blanks
    qint32 Throws = 0; // 255 left, 65280 right
    qint32 bats = 0; // 255 left, 65280 right, 65535 both
    QString BuntRating;
    quint8 runRating = 0;
    quint8 BBRating = 0; // 40 when stored as Null or 0
    quint8 SORating = 0; // 40 when stored as Null or 0
    qint16 PitchLessRest = 0; // only under the enhanced pitcher-rest rule
    qint16 PitchLessRest2 = 0;
    QString DefText;

    quint8 PositionCount = 0;
    std::array<QString, 4> Position = blankTexts<4>(2); // "  " for an empty slot
    std::array<qint16, 4> PositionRating{};
    std::array<QString, 4> ErrorRating = blankTexts<4>(1); // " " for an empty slot

    QString pitcherType; // "S" starter, "R" reliever
    quint8 tiredRating = 0;
    quint8 secondWindRating = 0;
    SharedCellTexts PitchCell; // "tbd" in 10..15 under the defensive-era charts
    std::array<qint32, ChartCells> PitchColor{};
    double SOChance = 0;
    double OutChance = 0;
    double RunnerAdvanceChance = 0;
    double BBorHBPChance = 0;
    double HRReduceChance = 0;
    double HRIncreaseChance = 0;
    double AllowHitChance = 0;
    double GreenKChance = 0;
    SharedCellTexts BatCell;
    std::array<qint32, ChartCells> BatColor{};
    double BatSinglesChance = 0;
    double BatDoublesChance = 0;
    double BatTriplesChance = 0;
    double BatHRChance = 0;
    double BatBBorHBPChance = 0;
    double BatSOChance = 0;
    quint8 PowerRating = 0; // 0 when stored as Null
    quint8 SBRating = 0;

    qint16 TourneyGames = 0; // only when the tournament rows are laid over
    double OppAvg = 0; // OppHits / OppAB, 0 when either is 0

    qint16 Inactive = 0;
    qint16 NoLongerWithTeam = 0;
    QString ImagePath; // the picture's full path when the file exists, else empty
    QString ImageFile; // the stored file name
};
