// The batter rows of an import worksheet.
#include "transfer/excel/ImportSheetBatters.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ChartRowPrint.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/ChartTallies.h"
#include "transfer/excel/DefenseText.h"
#include "transfer/excel/OutCells.h"
#include "transfer/excel/SheetCellReads.h"
#include "transfer/excel/SheetColors.h"
#include "vocabulary/ChartNumbers.h"

#include <array>

namespace {

constexpr int RunColumn = 1; // first row: run rating and bunt colours; second row: steal rating
using chartSheet::NameColumn;
constexpr int RatingColumn = 34; // AH: walks in the first row, strikeouts in the second
constexpr int DefaultSBRating = 14;

struct ChartRow {
    std::array<QString, ChartCells> cells;
    std::array<std::uint32_t, ChartCells> colors{};
    ChartTallies tallies;
};

ChartRow readChartRow(const XlsxSheet& sheet, int row)
{
    ChartRow chart;
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column) {
        const std::size_t at = std::size_t(column - FirstChartColumn);
        chart.cells[at] = chartCellText(sheet, row, column);
        const std::uint32_t fill = sheet.interiorColor(row, column);
        chart.colors[at] = NormalizeSheetColor(fill);
        tallyChartCell(
            chart.tallies, sheet.cell(row, column).text(), fill, chartNumberWeight(chartNumberOfColumn(column)));
    }
    return chart;
}

void storeChart(ImportedRow& batter, const QString& side, const ChartRow& chart, int row)
{
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column) {
        const std::size_t at = std::size_t(column - FirstChartColumn);
        const QString field = side + QString::number(chartNumberOfColumn(column));
        batter.set(field, storedChartCell(chart.cells[at]), {row, column});
        batter.set(field + QStringLiteral("Color"), qint64(chart.colors[at]));
    }
}

void setRating(ImportedRow& batter, const QString& field, const XlsxSheet& sheet, int row, int column)
{
    if (auto value = ratingCell(batter, sheet, row, column))
        batter.set(field, *value, {row, column});
}

// One side's chart: its cells, ratings, chances and out cells.
void importChartSide(ImportedRow& batter, const QString& side, const XlsxSheet& sheet, int row, int firstRow,
    int runRating, const std::function<int()>& roll216)
{
    ChartRow chart = readChartRow(sheet, row);
    if (side == QLatin1String("vsL")) {
        setRating(batter, QStringLiteral("BBRating"), sheet, row, RatingColumn);
        setRating(batter, QStringLiteral("vsLPowerRating"), sheet, row, chartSheet::PowerColumn);
    } else {
        setRating(batter, QStringLiteral("SORating"), sheet, row, RatingColumn);
        // The chart workbook writes the power against right-handers in the second row; a sheet
        // made by hand gives one power rating, in the first.
        const bool ownPower = numericCell(sheet, row, chartSheet::PowerColumn).has_value();
        if (const auto text = textThatIsNoNumber(sheet, row, chartSheet::PowerColumn))
            batter.passOver({row, chartSheet::PowerColumn}, *text,
                QStringLiteral("the power of the row above is read against right-handers"));
        setRating(batter, QStringLiteral("vsRPowerRating"), sheet, ownPower ? row : firstRow, chartSheet::PowerColumn);
    }
    storeChartChances(batter, side, chart.tallies);
    if (writtenChancesFitCells(sheet, row))
        storeWrittenChances(batter, side, chartSheet::BattingChances, sheet, row, chartSheet::BattingChanceBase);
    OutQuotas quotas = outQuotas(chart.tallies, runRating);
    FillOutCells(chart.cells, chart.colors, quotas, roll216);
    storeChart(batter, side, chart, row);
}

// The run rating of a batter's first row. Where that cell holds the bunt mark the chart workbook
// writes in a batter's second row, the rows are out of step: a row among the batters was deleted
// or put in, and the bare cell refusal would not tell the person so.
int runRatingOf(const XlsxSheet& sheet, int firstRow)
{
    if (const auto mark = writtenBuntMark(sheet, firstRow, RunColumn))
        throw cellRangeRefusal(sheet.name(), {firstRow, RunColumn},
            QStringLiteral("\"%1\" is the bunt mark of a batter's second row, where his first row's run rating "
                           "belongs. Each batter has two rows, so a row above it among the batters was deleted or "
                           "put in: put it back as it was, or delete or put in both rows of a batter, and import "
                           "again.")
                .arg(*mark));
    return byteCell(sheet, firstRow, RunColumn);
}

// A last row of the block left without its pair and holding a name: a row among the batters was
// deleted or put in, and passing over it would lose its batter (or keep the one above it read
// with the wrong second row) under the message that all went well.
void refuseUnpairedLastRow(const XlsxSheet& sheet, int row)
{
    if (isChartHeadingRow(sheet, row))
        return;
    const QString name = sheetValue(sheet, row, NameColumn).text();
    if (name.trimmed().isEmpty())
        return;
    throw cellRangeRefusal(sheet.name(), {row, NameColumn},
        QStringLiteral("\"%1\" stands alone in the last row of the batters. Each batter has two rows, so a row among "
                       "the batters was deleted or put in, or their last row is not the one given: put it back as it "
                       "was, or correct the batter rows, and import again.")
            .arg(cellTextOnOneLine(name)));
}

ImportedRow importBatter(
    const XlsxSheet& sheet, int firstRow, const QString& teamID, const std::function<int()>& roll216)
{
    const int secondRow = firstRow + 1;
    ImportedRow batter;
    batter.set(QStringLiteral("teamID"), teamID);
    batter.set(QStringLiteral("bats"), qint64(NormalizeSheetColor(sheet.interiorColor(firstRow, NameColumn))));
    const int runRating = runRatingOf(sheet, firstRow);
    // The chart workbook marks the bunt rating in the second row's first cell; a sheet made by
    // hand by the colours of the run cell.
    const auto buntMark = writtenBuntMark(sheet, secondRow, RunColumn);
    const bool buntA = buntMark ? *buntMark == QLatin1String("A")
                                : marksBuntA(sheet.fontColor(firstRow, RunColumn),
                                    sheet.interiorColor(firstRow, RunColumn), PaleGreenFonts::Count);
    batter.set(QStringLiteral("BuntRating"), buntA ? QStringLiteral("A") : QStringLiteral("B"));
    batter.set(QStringLiteral("playerName"), importedBatterName(sheetValue(sheet, firstRow, NameColumn).text()),
        {firstRow, NameColumn});
    batter.set(QStringLiteral("runRating"), QString::number(runRating), {firstRow, RunColumn});
    batter.set(QStringLiteral("lgIdx"), 1);
    importChartSide(batter, QStringLiteral("vsL"), sheet, firstRow, firstRow, runRating, roll216);

    const QString defenseText = sheetValue(sheet, secondRow, NameColumn).text();
    batter.set(QStringLiteral("DefText"), defenseText, {secondRow, NameColumn});
    // A steal rating in the first cell (a sheet made by hand), else where the chart workbook
    // writes it.
    SheetCell stealCell{secondRow, RunColumn};
    auto steals = numericCell(sheet, secondRow, RunColumn);
    if (!steals) {
        stealCell = {secondRow, chartSheet::StealColumn};
        steals = numericCell(sheet, secondRow, chartSheet::StealColumn);
    }
    batter.set(QStringLiteral("SBRating"), steals.value_or(Value(DefaultSBRating)), stealCell);
    importChartSide(batter, QStringLiteral("vsR"), sheet, secondRow, firstRow, runRating, roll216);
    const SheetCell defenseCell{secondRow, NameColumn};
    if (!writeWrittenDefense(batter, defenseText, BatterPositionSlots, defenseCell, CatcherMarkFields::Written))
        writeDefensePositions(
            batter, ParseBatterDefenseText(defenseText), BatterPositionSlots, defenseCell, CatcherMarkFields::Written);
    return batter;
}

} // namespace

QString importedBatterName(const QString& cellText)
{
    QString name = withoutLeadingBlanks(cellTextOnOneLine(cellText));
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma >= 0)
        name = name.left(comma) + QLatin1Char(' ') + name.mid(comma + 2);
    return name;
}

std::vector<ImportedRow> ImportSheetBatters(
    const XlsxSheet& sheet, int startRow, int endRow, const QString& teamID, const std::function<int()>& roll216)
{
    std::vector<ImportedRow> batters;
    int row = startRow;
    while (row + 1 <= endRow) {
        if (isChartHeadingRow(sheet, row)) {
            ++row;
            continue;
        }
        if (isEmptyNameCell(sheet, row)) {
            refuseEmptiedPlayerRow(sheet, row, endRow);
            break;
        }
        batters.push_back(importBatter(sheet, row, teamID, roll216));
        row += 2;
    }
    if (row == endRow)
        refuseUnpairedLastRow(sheet, row);
    return batters;
}
