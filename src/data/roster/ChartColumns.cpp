// The fields of a 30-cell chart in a recordset, found once and read row after row.
#include "data/roster/ChartColumns.h"

#include "platform/db/Recordset.h"
#include "state/roster/FieldReads.h"
#include "vocabulary/ChartNumbers.h"

ChartColumns::ChartColumns(const Recordset& rs, const QString& prefix)
{
    for (int i = 0; i < 30; ++i) {
        const QString field = prefix + QString::number(i + 10);
        cell_[size_t(i)] = rs.fieldIndex(field);
        colour_[size_t(i)] = rs.fieldIndex(field + QStringLiteral("Color"));
    }
}

void ChartColumns::read(const Recordset& rs, std::array<QString, ChartCells>& cells,
    std::array<qint32, ChartCells>& colours, int first) const
{
    for (size_t i = size_t(first); i < 30; ++i) {
        cells[i] = rs.field(cell_[i]).toRequiredText();
        colours[i] = rs.field(colour_[i]).toLong();
    }
}
