// Tallies of a batting chart row.
#include "transfer/excel/ChartTallies.h"

#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/ImportedRow.h"
#include "transfer/excel/SheetCellReads.h"
#include "transfer/excel/SheetColors.h"
#include "vocabulary/ChartNumbers.h"

#include <QStringList>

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
    for (const auto& [field, tally] : chances)
        if (tally != 0)
            row.set(prefix + QLatin1String(field), double(tally) / ChartWeightTotal);
}

template <std::size_t N>
void storeWrittenChances(ImportedRow& row, const QString& prefix, const std::array<const char*, N>& fields,
    const XlsxSheet& sheet, int sheetRow, double base)
{
    for (std::size_t at = 0; at < N; ++at) {
        const int column = chartSheet::FirstChanceColumn + int(at);
        if (const auto count = numericCell(sheet, sheetRow, column))
            row.set(prefix + QLatin1String(fields[at]), count->toDouble() / base, {sheetRow, column});
    }
}

template void storeWrittenChances(
    ImportedRow&, const QString&, const std::array<const char*, 6>&, const XlsxSheet&, int, double);
template void storeWrittenChances(
    ImportedRow&, const QString&, const std::array<const char*, 8>&, const XlsxSheet&, int, double);
