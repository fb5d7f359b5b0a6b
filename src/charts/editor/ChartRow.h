// One chart of the chart editor: 30 cells, each a result code and a colour number.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct ChartCell {
    QString code;
    qint32 colour = 0;

    bool operator==(const ChartCell&) const = default;
};

// Element i is chart number i + 10, as in the player records' chart arrays.
using ChartRow = std::array<ChartCell, 30>;

ChartRow chartRowOf(const std::array<QString, 30>& codes, const std::array<qint32, 30>& colours);
void copyChartRow(const ChartRow& row, std::array<QString, 30>& codes, std::array<qint32, 30>& colours);
