// The fields of a 30-cell chart in a recordset, found once and read row after row.
#pragma once

#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>

class Recordset;

class ChartColumns {
public:
    // The fields prefix10 .. prefix39 and prefix10Color .. prefix39Color; raises FieldNotFound.
    ChartColumns(const Recordset& rs, const QString& prefix);

    // Element i of the arrays takes the cell and colour of chart number i + 10, from `first` on.
    // A Null cell or colour raises DbError(NullValue).
    void read(const Recordset& rs, std::array<QString, ChartCells>& cells, std::array<qint32, ChartCells>& colours,
        int first = 0) const;

private:
    std::array<int, ChartCells> cell_{};
    std::array<int, ChartCells> colour_{};
};
