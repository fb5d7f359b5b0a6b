// The seven common charts in memory, as the chart loaders fill them for a game.
#pragma once

#include "state/gamedata/OneBased.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <cstdint>

using ChartTexts = OneBased<QString, ChartCells>; // cell k belongs to chart number k + 9
using ChartColours = OneBased<std::int32_t, ChartCells>; // its colour number

struct MgrDecChartRecord {
    QString RunRating;
    ChartTexts Roll;
    ChartColours RollColor;
    double SuccessChance = 0;
};

struct BuntChartRecord {
    QString BuntType;
    QString BuntRating;
    ChartTexts Roll;
    ChartColours RollColor;
    double SuccessChance = 0;
};

struct StolenBaseChartRecord {
    QString SBType;
    QString RunRating;
    ChartTexts Roll;
    ChartColours RollColor;
    double SuccessChance = 0;
};

struct YellowXInjuriesChartRecord {
    QString YellowXRow;
    ChartTexts Roll;
    ChartColours RollColor;
};

// Cell k belongs to error column k (1 to 5).
struct ErrorRatingChartRecord {
    QString ErrorRating;
    OneBased<QString, 5> Roll;
    OneBased<std::int32_t, 5> RollColor;
};

struct FieldingChartRecord {
    QString FieldingPlay;
    ChartTexts Roll;
};

// Rows are addressed by their number: row r is the r-th row of the table's order.
struct CommonCharts {
    OneBased<MgrDecChartRecord, 6> MgrDecChart; // run ratings 0 to 5
    OneBased<BuntChartRecord, 4> BuntChart; // sacrifice A, B; squeeze A, B
    OneBased<StolenBaseChartRecord, 18> StolenBaseChart; // second, third, home by rating 0..5
    OneBased<YellowXInjuriesChartRecord, 3> YellowXInjuriesChart;
    OneBased<ErrorRatingChartRecord, 23> ErrorRatingChart; // letters A .. Z without I, O, Q
    OneBased<FieldingChartRecord, 7> FieldingChart;
    ChartTexts YellowXRoll; // the Yellow X basic chart's one row
    ChartColours YellowXRollColor;
};
