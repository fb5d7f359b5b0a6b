// Tallies of a batting chart row.
#include "transfer/excel/ChartTallies.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/ImportedRow.h"
#include "transfer/excel/SheetCellReads.h"
#include "transfer/excel/SheetColors.h"
#include "vocabulary/ChartNumbers.h"

#include <QStringList>

#include <cmath>

// Turns a chart row into chance fields by two routes. tallyChartCell adds up cell weights and
// storeChartChances stores them as fractions; storeWrittenChances reads ready counts from the
// columns beside the chart and overwrites the same fields, so it has to run after the counted ones
// are stored.
void tallyChartCell(ChartTallies& tallies, const QString& value, std::uint32_t fill, int weight)
{
    static const QStringList singles = {"1", "1+", "1*", "(1)", "(1+)"};
    static const QStringList doubles = {"2", "2*", "(2)"};
    if (singles.contains(value))
        tallies.SinglesWeight += weight;
    else if (doubles.contains(value))
        tallies.DoublesWeight += weight;
    else if (value == QLatin1String("3"))
        tallies.TriplesWeight += weight;
    else if (value == QLatin1String("HR"))
        tallies.HRWeight += weight;
    else if (isYellowShade(fill))
        tallies.BBorHBPWeight += weight;
    else if (fill == sheetColor::Blue)
        tallies.SOWeight += weight;
}

void storeChartChances(ImportedRow& row, const QString& prefix, const ChartTallies& tallies)
{
    const std::pair<const char*, int> chances[] = {
        {"SinglesChance", tallies.SinglesWeight},
        {"DoublesChance", tallies.DoublesWeight},
        {"TriplesChance", tallies.TriplesWeight},
        {"HRChance", tallies.HRWeight},
        {"BBorHBPChance", tallies.BBorHBPWeight},
        {"SOChance", tallies.SOWeight},
    };
    // The cast comes before the division, which would otherwise be done in whole numbers and give
    // 0 for any part of the chart: 54 of 216 is stored as 0.25.
    for (const auto& [field, tally] : chances)
        if (tally != 0)
            row.set(prefix + QLatin1String(field), double(tally) / ChartWeightTotal);
}

namespace {

QString countText(double count)
{
    // Twelve digits keep a refused count recognisable: 216.0001 would read as 216 with the default
    // six.
    return QString::number(count, 'g', 12);
}

} // namespace

template <std::size_t N>
void storeWrittenChances(ImportedRow& row, const QString& prefix, const std::array<const char*, N>& fields,
    const XlsxSheet& sheet, int sheetRow, double base)
{
    // The chances share one chart: each is a whole count of its throws, and together they hold at
    // most all of them.
    const QString allowed = QStringLiteral("a chance there is a whole number of %1ths from 0 to %1").arg(base);
    double total = 0;
    for (std::size_t at = 0; at < N; ++at) {
        const int column = chartSheet::FirstChanceColumn + int(at);
        const XlsxCell cell = sheetValue(sheet, sheetRow, column);
        // An empty cell leaves the field as it was, so a chance counted from the chart survives.
        if (cell.isEmpty())
            continue;
        // Only the export writes these columns: a text there is damage, not a chance left out.
        const auto number = cell.toNumber();
        if (!number)
            throw cellRangeRefusal(
                sheet.name(), {sheetRow, column}, QStringLiteral("\"%1\" is found, %2").arg(cell.text(), allowed));
        const double count = *number;
        const double whole = std::nearbyint(count);
        // The test is written as a negated "in range", so that a NaN, which fails every
        // comparison, is refused too. The small tolerance lets through counts that differ from a
        // whole number by rounding alone.
        if (!(count >= 0 && count <= base && std::abs(count - whole) < 1e-9))
            throw cellRangeRefusal(
                sheet.name(), {sheetRow, column}, QStringLiteral("%1 is found, %2").arg(countText(count), allowed));
        total += whole;
        row.set(prefix + QLatin1String(fields[at]), whole / base, {sheetRow, column});
    }
    // Counts that fit singly can still be too many together: 120 and 100 of 216 make 220. The
    // fields are already set by then, so a caller that catches the refusal holds a partly changed
    // row.
    if (total > base)
        throw cellsRangeRefusal(sheet.name(), sheetRow, chartSheet::FirstChanceColumn,
            chartSheet::FirstChanceColumn + int(N) - 1,
            QStringLiteral("the chances add up to %1 of %2 throws; together they may hold at most %2")
                .arg(countText(total))
                .arg(base));
}

// The template's body is in this file, so other files can link only to the sizes named here, 6
// fields and 8; a chart with another number of fields needs its own line.
template void storeWrittenChances(
    ImportedRow&, const QString&, const std::array<const char*, 6>&, const XlsxSheet&, int, double);
template void storeWrittenChances(
    ImportedRow&, const QString&, const std::array<const char*, 8>&, const XlsxSheet&, int, double);
