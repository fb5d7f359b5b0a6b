// The common chart tables' layout and their shipped rows, written as groups of chart numbers
// that share one cell text and colour.
#pragma once

#include "data/schema/TableSchema.h"
#include "platform/ui/Palette.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <vector>

// Colour numbers of chart cells (red + 256 x green + 65536 x blue), private to each file that
// includes them: as inline globals they would be one variable with any other global of the name.
constexpr qint64 Green = Palette::Green;
constexpr qint64 Red = Palette::Red;
constexpr qint64 Blue = Palette::Blue;
constexpr qint64 Yellow = Palette::Yellow;
constexpr qint64 White = Palette::White;
// A cell of a table without colour fields.
inline constexpr qint64 NoColour = -1;
// A row of a table without a SuccessChance field.
inline constexpr int NoSuccessChance = -1;

// The field that keeps a chart table's rows in the order they were stored.
inline constexpr char ChartRowOrderField[] = "ChartRowID";

struct ChartCellGroup {
    QString text;
    qint64 colour = NoColour;
    std::vector<int> cellNumbers;
};

struct ChartSeedRow {
    std::vector<QString> keys;
    int successOf216 = NoSuccessChance; // stored as SuccessChance = successOf216 / 216
    std::vector<ChartCellGroup> cells;
};

struct ChartLayout {
    QString table;
    std::vector<QString> keyFields; // Text fields before the cells
    int firstCell = FirstChartNumber; // the cells are Roll<first> .. Roll<last>
    int lastCell = LastChartNumber;
    bool colours = true; // each cell followed by Roll<n>Color
    bool successChance = true; // SuccessChance after the cells
};

// The table: the order counter, the key fields, the cells (each with its colour) and
// SuccessChance, with the rows in the order given.
TableSchema chartTable(const ChartLayout& layout, const std::vector<ChartSeedRow>& rows);
