// Writing a batter's charts into his ZOLTBatters row.
#include "charts/generation/BatterChartStore.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "state/roster/BatterRecord.h"

namespace {

// Builds each field name from the side: with "vsL", cell 10 goes to vsL10 and vsL10Color, and the
// first chance to vsLSinglesChance. The row must already be in edit.
void setChart(Recordset& row, const QString& side, const std::array<QString, 30>& cells,
    const std::array<qint32, 30>& colours, const std::array<double, 6>& chances)
{
    for (int number = 10; number <= 39; ++number) {
        const QString cell = side + QString::number(number);
        row.setField(cell, cells[size_t(number - 10)]);
        row.setField(cell + QStringLiteral("Color"), colours[size_t(number - 10)]);
    }
    // These names pair with the chances by position, so their order must match the braced lists in
    // storeBatterChart.
    const char* const names[] = {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"};
    for (size_t at = 0; at < chances.size(); ++at)
        row.setField(side + QLatin1String(names[at]) + QStringLiteral("Chance"), chances[at]);
}

} // namespace

void storeBatterChart(Recordset& row, const BatterRecord& work)
{
    // The edit opens before the first field is set, and nothing is stored until update.
    row.edit();
    try {
        row.setField(QStringLiteral("BBRating"), work.BBRating);
        row.setField(QStringLiteral("SORating"), work.SORating);
        setChart(row, QStringLiteral("vsL"), work.vsLCell, work.vsLColor,
            {work.vsLSinglesChance, work.vsLDoublesChance, work.vsLTriplesChance, work.vsLHRChance,
                work.vsLBBorHBPChance, work.vsLSOChance});
        setChart(row, QStringLiteral("vsR"), work.vsRCell, work.vsRColor,
            {work.vsRSinglesChance, work.vsRDoublesChance, work.vsRTriplesChance, work.vsRHRChance,
                work.vsRBBorHBPChance, work.vsRSOChance});
        row.update();
    } catch (const DbError&) {
        // Drops the half-filled edit before passing the error on, so the caller gets the recordset
        // back with no edit pending.
        row.cancelUpdate();
        throw;
    }
}
