// A chart workbook changed in a spreadsheet program after its export, row by row: a chart row as
// it was written keeps the chances written beside it, and one whose cells were changed has its
// chances counted from its cells, as a sheet made by hand has them.
#include "transfer/excel/ExportChartsDriver.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportSheetBatters.h"
#include "transfer/excel/ImportSheetPitchers.h"

#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Columns of chart numbers 10 and 20.
constexpr int Cell10 = 3;
constexpr int Cell20 = 13;

// A batter and a starter whose charts are outs only, with chances that are not the cells' own
// tallies, as the generator gives a pitcher's batting chart.
BatterRecord batter()
{
    BatterRecord record;
    record.playerName = QStringLiteral("Cal Ripken");
    record.DefText = QStringLiteral("SS");
    record.bats = 65280;
    record.BuntRating = QStringLiteral("B");
    for (std::size_t at = 0; at < ChartCells; ++at) {
        record.vsLCell[at] = QStringLiteral("G");
        record.vsLColor[at] = 255;
        record.vsRCell[at] = QStringLiteral("F");
        record.vsRColor[at] = 255;
    }
    record.vsLSinglesChance = 20.0 / 216;
    record.vsRDoublesChance = 12.0 / 216;
    return record;
}

PitcherRecord starter()
{
    PitcherRecord record;
    record.playerName = QStringLiteral("Mike Boddicker");
    record.pitcherType = QStringLiteral("S");
    record.Throws = 65280;
    record.bats = 65280;
    record.BuntRating = QStringLiteral("A");
    for (std::size_t at = 0; at < ChartCells; ++at) {
        record.PitchCell[at] = QStringLiteral("G");
        record.PitchColor[at] = 16777215;
        record.BatCell[at] = QStringLiteral("G");
        record.BatColor[at] = 255;
    }
    record.HRIncreaseChance = 7.0 / 210;
    record.BatSinglesChance = 5.0 / 216;
    return record;
}

double chance(const ImportedRow& row, const char* field)
{
    const Value* value = row.find(QLatin1String(field));
    return value ? value->toDouble() : -1;
}

struct Imported {
    ImportedRow batter;
    ImportedRow pitcher;
};

// The sheet as exported, with `edit` made to it where the exported rows stand, written and
// imported.
Imported importedAfter(const std::function<void(XlsxOutSheet&, const RowBlocks&, int battingRow)>& edit)
{
    const auto write = [](const XlsxOutSheet& sheet, const QString& path) {
        const XlsxWriteResult written = xlsxWorkbookBytes({sheet});
        EXPECT_TRUE(written.bytes) << written.error.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written.bytes.value_or(QByteArray()));
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.xlsx"));
    XlsxOutSheet sheet = teamChartSheet({"BAL", "Orioles", "Baltimore Orioles"}, {batter()}, {starter()}, false);
    write(sheet, path);
    QString error;
    auto workbook = XlsxWorkbook::open(path, error);
    EXPECT_TRUE(workbook) << error.toStdString();
    const XlsxSheet* read = workbook->sheet(QStringLiteral("Orioles"), error);
    const RowBlocks rows = FindRowBlocks(*read);
    int battingRow = 0;
    for (int row = rows.StarterEndRow + 1; row <= read->lastRow() && battingRow == 0; ++row)
        if (read->cell(row, 2).text().startsWith(QStringLiteral("Mike Boddicker  ")))
            battingRow = row;
    EXPECT_GT(battingRow, 0);

    edit(sheet, rows, battingRow);
    workbook.reset();
    write(sheet, path);
    workbook = XlsxWorkbook::open(path, error);
    read = workbook->sheet(QStringLiteral("Orioles"), error);
    const auto batters = ImportSheetBatters(*read, rows.BatterStartRow, rows.BatterEndRow, "BAL", [] { return 1; });
    const auto pitchers = ImportSheetPitchers(*read, rows, "BAL");
    EXPECT_EQ(batters.size(), 1u);
    EXPECT_EQ(pitchers.size(), 1u);
    return {batters.at(0), pitchers.at(0)};
}

} // namespace

TEST(EditedChartWorkbook, ARowWhoseCellsChangedHasItsChancesCountedFromThem)
{
    const Imported asWritten = importedAfter([](XlsxOutSheet&, const RowBlocks&, int) {});
    EXPECT_DOUBLE_EQ(chance(asWritten.batter, "vsLSinglesChance"), 20.0 / 216);
    EXPECT_DOUBLE_EQ(chance(asWritten.batter, "vsRDoublesChance"), 12.0 / 216);
    EXPECT_DOUBLE_EQ(chance(asWritten.pitcher, "HRIncreaseChance"), 7.0 / 210);
    EXPECT_DOUBLE_EQ(chance(asWritten.pitcher, "BatSinglesChance"), 5.0 / 216);

    // An out typed over with a single against left-handers (chart number 20 weighs 4 of 216);
    // the row against right-handers is left as it was written.
    const Imported vsLeft = importedAfter([](XlsxOutSheet& sheet, const RowBlocks& rows, int) {
        sheet.setText(rows.BatterStartRow, Cell20, QStringLiteral("1"));
    });
    EXPECT_DOUBLE_EQ(chance(vsLeft.batter, "vsLSinglesChance"), 4.0 / 216);
    EXPECT_DOUBLE_EQ(chance(vsLeft.batter, "vsRDoublesChance"), 12.0 / 216);

    // An out typed over with a double against right-handers (chart number 10 weighs 2).
    const Imported vsRight = importedAfter([](XlsxOutSheet& sheet, const RowBlocks& rows, int) {
        sheet.setText(rows.BatterStartRow + 1, Cell10, QStringLiteral("2"));
    });
    EXPECT_DOUBLE_EQ(chance(vsRight.batter, "vsLSinglesChance"), 20.0 / 216);
    EXPECT_DOUBLE_EQ(chance(vsRight.batter, "vsRDoublesChance"), 2.0 / 216);

    // An out painted blue against right-handers, a strikeout now (the written sheet takes its
    // colours as 0xRRGGBB).
    const Imported painted = importedAfter([](XlsxOutSheet& sheet, const RowBlocks& rows, int) {
        sheet.paint(rows.BatterStartRow + 1, Cell20, rows.BatterStartRow + 1, Cell20, 0x0000FF, 0xFFFFFF);
    });
    EXPECT_DOUBLE_EQ(chance(painted.batter, "vsRSOChance"), 4.0 / 216);
    EXPECT_EQ(chance(painted.batter, "vsRDoublesChance"), -1); // none on the chart: left to the season

    // The pitcher's chart and his batting chart, each changed in one cell.
    const Imported pitcher = importedAfter([](XlsxOutSheet& sheet, const RowBlocks& rows, int battingRow) {
        sheet.setText(rows.StarterStartRow, Cell10, QStringLiteral("HR"));
        sheet.setText(battingRow, Cell20, QStringLiteral("1"));
    });
    EXPECT_DOUBLE_EQ(chance(pitcher.pitcher, "HRIncreaseChance"), 2.0 / 210);
    EXPECT_DOUBLE_EQ(chance(pitcher.pitcher, "BatSinglesChance"), 4.0 / 216);
}
