// The twelve batting and twelve pitching leader boards: what each ranks and how it shows it.
#pragma once

#include "reports/kit/ReportFormat.h"

#include <QString>

#include <array>

enum class LeaderKind { Batting, Pitching };

// What a row needs, beyond a value, to stand on a board.
enum class LeaderTest {
    Positive, // the value is above 0
    PlateAppearances, // AB + BB + HBP reach the minimum and the value is not 0
    Decisions, // W + L reach the minimum
    Outs, // IPOuts reach the minimum
};

// How the value is written on the board.
enum class LeaderValue { Count, Rate, TwoDecimals, Innings };

struct LeaderCategory {
    QString title;
    QString field;
    LeaderTest test;
    bool ascending; // lowest first (ERA, WHIP)
    LeaderValue value;
    Mask workbookMask; // the number format of the workbooks' value cells
};

constexpr int LeaderBoardCount = 12;
using LeaderCategories = std::array<LeaderCategory, LeaderBoardCount>;

// In board order.
const LeaderCategories& leaderCategories(LeaderKind kind);

// "Batting Leaders" or "Pitching Leaders": the report's name in its headings, commands and files.
QString leadersName(LeaderKind kind);
