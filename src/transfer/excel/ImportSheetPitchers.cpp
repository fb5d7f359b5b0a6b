// The pitcher rows of an import worksheet.
#include "transfer/excel/ImportSheetPitchers.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ChartRowPrint.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/ChartTallies.h"
#include "transfer/excel/DefenseText.h"
#include "transfer/excel/SheetCellReads.h"
#include "transfer/excel/SheetColors.h"
#include "transfer/excel/SheetSearch.h"
#include "vocabulary/ChartNumbers.h"

#include <QHash>

#include <algorithm>

namespace {

using namespace sheetColor;

constexpr int RunColumn = 1;
using chartSheet::NameColumn;
// Columns count from 1, so 1 is A and 33 is AG. The tired, second wind and fielding columns belong
// to pitching rows, the run and Batting columns to batting rows, so 33 and 34 each serve two
// ratings depending on the kind of row being read.
constexpr int TiredColumn = 33; // AG
constexpr int SecondWindColumn = 34; // AH
constexpr int StarterFieldingColumn = 37; // AK
constexpr int RelieverFieldingColumn = 38; // AL
constexpr int BattingBuntMarkColumn = 33; // AG, where the chart workbook marks the bunt rating
constexpr int BattingWalkColumn = 34; // AH
constexpr int BattingStrikeoutColumn = 35; // AI
constexpr int BattingPowerColumn = chartSheet::PowerColumn;
constexpr int BattingStealColumn = chartSheet::StealColumn;
constexpr int LastSearchedRow = 150;
constexpr int MostBattingRows = 1001; // a batting row for each of the most starters and relievers
// Stored when a batting row's steal cell yields no number.
constexpr int DefaultSBRating = 14;
constexpr int FirstLightYellowChartNumber = 16; // cells 10..15 keep a light yellow as read

// Brings the shades of green to the one Green that is stored and leaves other colours as read. It
// serves both the name cell and the chart cells of a pitching row.
std::uint32_t greenNormalized(std::uint32_t color)
{
    return isGreenShade(color) ? Green : color;
}

// Sums of chart number weights, not numbers of cells. A cell adds its weight to one counter at
// most.
struct PitchingCounters {
    int AllowHit = 0;
    int HRReduce = 0;
    int HRIncrease = 0;
    int GreenK = 0;
    int BBorHBP = 0;
    int RunnerAdvance = 0;
    int Out = 0;
    int SO = 0;
};

void countPitchingCell(PitchingCounters& counters, const QString& value, std::uint32_t fill, int weight)
{
    // These three codes matter only on a yellow fill, where they move the cell from BBorHBP to
    // RunnerAdvance; on another fill they change nothing.
    const bool runnerAdvance
        = value == QLatin1String("PB") || value == QLatin1String("WP") || value == QLatin1String("BK");
    // The order decides where a cell goes: the text codes come before the fills, so an "HR" on red
    // counts as HRIncrease and not as Out. A "K" needs a green shade for GreenK; on a yellow one
    // it falls through to BBorHBP. A cell that matches no branch counts nowhere.
    if (value == QLatin1String("1+"))
        counters.AllowHit += weight;
    else if (value == QLatin1String("(HR)"))
        counters.HRReduce += weight;
    else if (value == QLatin1String("HR"))
        counters.HRIncrease += weight;
    else if (value == QLatin1String("K") && isGreenShade(fill))
        counters.GreenK += weight;
    else if (isYellowShade(fill) && !runnerAdvance)
        counters.BBorHBP += weight;
    else if (isYellowShade(fill))
        counters.RunnerAdvance += weight;
    else if (fill == Red)
        counters.Out += weight;
    else if (fill == Blue)
        counters.SO += weight;
}

// A pitching chart's chances are fractions of 210, as the chart editor and the generator count
// them.
void setChance(ImportedRow& row, const char* field, int counter)
{
    // A counter of 0 sets nothing, so the row gets no such field from here. Otherwise the double
    // keeps the fraction: a counter of 21 gives 21 / 210 = 0.1.
    if (counter != 0)
        row.set(QLatin1String(field), double(counter) / chartSheet::PitchingChanceBase);
}

void readPitchingChart(ImportedRow& pitcher, const XlsxSheet& sheet, int row)
{
    PitchingCounters counters;
    // One pass stores each cell's text and colour and adds its weight to the counters; the chances
    // can be set only after the last column, when the sums are complete.
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column) {
        const int chartNumber = chartNumberOfColumn(column);
        const QString field = QStringLiteral("pitch") + QString::number(chartNumber);
        pitcher.set(field, storedChartCell(chartCellText(sheet, row, column)), {row, column});
        const std::uint32_t fill = sheet.interiorColor(row, column);
        // Only the stored colour is adjusted. A light yellow under chart number 12 stays light
        // yellow, under 16 it becomes Yellow. The count below takes the fill as read from the
        // sheet.
        std::uint32_t stored = greenNormalized(fill);
        if (chartNumber >= FirstLightYellowChartNumber && stored == LightYellow)
            stored = Yellow;
        pitcher.set(field + QStringLiteral("Color"), qint64(stored));
        countPitchingCell(counters, sheet.cell(row, column).text(), fill, chartNumberWeight(chartNumber));
    }
    setChance(pitcher, "AllowHitChance", counters.AllowHit);
    setChance(pitcher, "HRReduceChance", counters.HRReduce);
    setChance(pitcher, "HRIncreaseChance", counters.HRIncrease);
    setChance(pitcher, "GreenKChance", counters.GreenK);
    setChance(pitcher, "BBorHBPChance", counters.BBorHBP);
    setChance(pitcher, "RunnerAdvanceChance", counters.RunnerAdvance);
    setChance(pitcher, "OutChance", counters.Out);
    setChance(pitcher, "SOChance", counters.SO);
    // Comes after the counted chances because set replaces an earlier value: a chance field
    // written here wins over the one counted from the cells.
    if (writtenChancesFitCells(sheet, row))
        storeWrittenChances(
            pitcher, QString(), chartSheet::PitchingChances, sheet, row, chartSheet::PitchingChanceBase);
}

void setNumeric(ImportedRow& row, const QString& field, const XlsxSheet& sheet, int sheetRow, int column)
{
    // When the cell gives no rating the field stays unset, and addTo then writes nothing for it.
    if (auto value = ratingCell(row, sheet, sheetRow, column))
        row.set(field, *value, {sheetRow, column});
}

// A batter's row of the chart workbook read as a pitcher's: its AG holds the walk or strikeout
// mark where a pitcher's holds his tired rating. An uncoloured row among the batters ends their
// block, and the batters below it would be stored as pitchers.
void refuseBatterRow(const XlsxSheet& sheet, int row, const QString& type)
{
    // Blanks around the mark are ignored but letter case is not: " BB " is refused, "bb" is not.
    const QString mark = sheet.cell(row, TiredColumn).text().trimmed();
    if (mark != QLatin1String("BB") && mark != QLatin1String("SO"))
        return;
    throw cellRangeRefusal(sheet.name(), {row, TiredColumn},
        QStringLiteral("\"%1\" marks a batter's row, yet the row is read as a %2's. A row without colour among "
                       "the batters ends their rows: colour it or delete it, or correct the row boxes, and import "
                       "again.")
            .arg(mark, type == QLatin1String("S") ? QStringLiteral("starter") : QStringLiteral("reliever")));
}

ImportedRow importPitchingRow(const XlsxSheet& sheet, int row, const QString& teamID, const QString& type)
{
    // Comes before the row's other cells are read, so a batter's row is reported as such and not
    // by a complaint about one of its chart cells.
    refuseBatterRow(sheet, row, type);
    ImportedRow pitcher;
    pitcher.set(QStringLiteral("teamID"), teamID);
    // The throwing hand is stored as the colour of the name cell, not as a letter.
    pitcher.set(QStringLiteral("Throws"), qint64(greenNormalized(sheet.interiorColor(row, NameColumn))));
    pitcher.set(QStringLiteral("playerName"),
        withoutLeadingBlanks(cellTextOnOneLine(sheetValue(sheet, row, NameColumn).text())), {row, NameColumn});
    pitcher.set(QStringLiteral("pitcherType"), type);
    pitcher.set(QStringLiteral("lgIdx"), 1);
    readPitchingChart(pitcher, sheet, row);
    setNumeric(pitcher, QStringLiteral("tiredRating"), sheet, row, TiredColumn);
    setNumeric(pitcher, QStringLiteral("secondWindRating"), sheet, row, SecondWindColumn);
    // A type other than "S" is read as a reliever's.
    const int fieldingColumn = type == QLatin1String("S") ? StarterFieldingColumn : RelieverFieldingColumn;
    // The position and its rating are set together or not at all, both with the fielding cell as
    // their source.
    if (auto rating = numericCell(sheet, row, fieldingColumn)) {
        pitcher.set(QStringLiteral("Pos1"), QStringLiteral("P"), {row, fieldingColumn});
        pitcher.set(QStringLiteral("Pos1Rating"), *rating, {row, fieldingColumn});
    }
    return pitcher;
}

void importBlock(std::vector<ImportedRow>& pitchers, const XlsxSheet& sheet, int startRow, int endRow,
    const QString& teamID, const QString& type)
{
    for (int row = startRow; row <= endRow; ++row) {
        // The heading test comes before the name test, so a repeated heading neither ends the
        // block nor becomes a pitcher. endRow itself is still read.
        if (isChartHeadingRow(sheet, row))
            continue;
        if (isEmptyNameCell(sheet, row)) {
            refuseEmptiedPlayerRow(sheet, row, endRow);
            return;
        }
        pitchers.push_back(importPitchingRow(sheet, row, teamID, type));
    }
}

// The part of a batting row's name cell after the pitcher's name and the two blanks the chart
// workbook puts between them; nothing when the cell does not begin so.
std::optional<QString> textAfterName(const QString& nameCell, const QString& name)
{
    // For the name "Smith John" the cell "SMITH JOHN  +1" gives "+1", while a single blank after
    // the name gives nothing. An empty name is turned away because its lead would be just two
    // blanks and match a cell that starts with them.
    const QString lead = name + QStringLiteral("  ");
    if (name.isEmpty() || !nameCell.startsWith(lead, Qt::CaseInsensitive))
        return std::nullopt;
    return nameCell.mid(lead.size());
}

void importBattingRow(ImportedRow& pitcher, const XlsxSheet& sheet, int row, const QString& name)
{
    // Adds the batting fields to the row that already holds the pitching ones. The name must come
    // without trailing blanks, since textAfterName puts its own two blanks behind it.
    const SheetCell nameCell{row, NameColumn};
    pitcher.set(QStringLiteral("bats"), qint64(NormalizeSheetColor(sheet.interiorColor(row, NameColumn))));
    const QString cellText = cellTextOnOneLine(sheetValue(sheet, row, NameColumn).text());
    const auto written = textAfterName(cellText, name);
    // True only when the cell begins with the name and writeWrittenDefense accepts the rest; the
    // positions are then done and the parse at the end is skipped. Otherwise the text from the
    // first sign after a blank is used.
    const bool writtenDefense
        = written && writeWrittenDefense(pitcher, *written, PitcherPositionSlots, nameCell, CatcherMarkFields::None);
    const auto defense = writtenDefense ? written : pitcherDefenseText(cellText);
    if (defense)
        pitcher.set(QStringLiteral("DefText"), *defense, nameCell);
    pitcher.set(QStringLiteral("runRating"), byteCell(sheet, row, RunColumn), {row, RunColumn});

    const auto steals = numericCell(sheet, row, BattingStealColumn);
    pitcher.set(QStringLiteral("SBRating"), steals.value_or(Value(DefaultSBRating)), {row, BattingStealColumn});
    const auto buntMark = writtenBuntMark(sheet, row, BattingBuntMarkColumn);
    // A written mark decides alone: one other than "A" gives B whatever the colours say. Without a
    // mark, the colours of the steal cell or an "A" as its text give A.
    const bool buntA = buntMark ? *buntMark == QLatin1String("A")
                                : (marksBuntA(sheet.fontColor(row, BattingStealColumn),
                                       sheet.interiorColor(row, BattingStealColumn), PaleGreenFonts::DoNotCount)
                                    || sheet.cell(row, BattingStealColumn).text() == QLatin1String("A"));
    pitcher.set(QStringLiteral("BuntRating"), buntA ? QStringLiteral("A") : QStringLiteral("B"));
    const auto power = ratingCell(pitcher, sheet, row, BattingPowerColumn);
    // A missing power rating is stored as 0, whereas the two ratings below are left unset when
    // their cells give none.
    pitcher.set(QStringLiteral("PowerRating"), power.value_or(Value(0)), {row, BattingPowerColumn});
    setNumeric(pitcher, QStringLiteral("BBRating"), sheet, row, BattingWalkColumn);
    setNumeric(pitcher, QStringLiteral("SORating"), sheet, row, BattingStrikeoutColumn);

    ChartTallies tallies;
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column) {
        const int chartNumber = chartNumberOfColumn(column);
        // The "Bat" prefix keeps this chart apart from the "pitch" fields held by the same row.
        const QString field = QStringLiteral("Bat") + QString::number(chartNumber);
        pitcher.set(field, storedChartCell(chartCellText(sheet, row, column)), {row, column});
        const std::uint32_t fill = sheet.interiorColor(row, column);
        pitcher.set(field + QStringLiteral("Color"), qint64(NormalizeSheetColor(fill)));
        tallyChartCell(tallies, sheet.cell(row, column).text(), fill, chartNumberWeight(chartNumber));
    }
    // The counted chances go first, so that written ones can replace them.
    storeChartChances(pitcher, QStringLiteral("Bat"), tallies);
    if (writtenChancesFitCells(sheet, row))
        storeWrittenChances(
            pitcher, QStringLiteral("Bat"), chartSheet::BattingChances, sheet, row, chartSheet::BattingChanceBase);

    // Without any defence text the parser is given two blanks, so the position fields are still
    // written from its result.
    if (!writtenDefense)
        writeDefensePositions(pitcher, ParseDefenseText(defense.value_or(QStringLiteral("  "))), PitcherPositionSlots,
            nameCell, CatcherMarkFields::None);
}

// Where a batting row's defence text begins: its first "+" or "-" that follows a blank; -1 when
// there is none.
qsizetype defenseTextStart(const QString& nameCell)
{
    // Starts at 1 so that the character before can be looked at; a sign that opens the cell is
    // therefore not found. In "Smith-Jones Al +1" the hyphen follows a letter and is passed over,
    // and the result is 15, the place of the "+".
    for (qsizetype at = 1; at < nameCell.size(); ++at)
        if ((nameCell.at(at) == QLatin1Char('+') || nameCell.at(at) == QLatin1Char('-'))
            && nameCell.at(at - 1) == QLatin1Char(' '))
            return at;
    return -1;
}

// The name part of a batting row's name cell: the text before its defence text, trimmed.
QString battingRowName(const QString& nameCell)
{
    const qsizetype start = defenseTextStart(nameCell);
    // "Smith John +1" gives "Smith John"; a cell without defence text is taken whole.
    return (start < 0 ? nameCell : nameCell.left(start)).trimmed();
}

} // namespace

std::optional<QString> pitcherDefenseText(const QString& nameCell)
{
    // Needs no name, unlike textAfterName, so it also serves cells whose name is spelled
    // differently. The sign stays part of the result.
    const qsizetype start = defenseTextStart(nameCell);
    if (start < 0)
        return std::nullopt;
    return nameCell.mid(start);
}

std::optional<int> findPitcherBattingRow(
    const XlsxSheet& sheet, int fromRow, int toRow, const QString& name, int nameNumber)
{
    if (name.isEmpty() || fromRow < 1 || toRow < fromRow)
        return std::nullopt;
    // The strictest test, and the only one that uses nameNumber: it tells pitchers of the same
    // name apart.
    const auto writtenFor = [&](int row) {
        const QString cell = cellTextOnOneLine(sheet.cell(row, NameColumn).text());
        return (cell.compare(name, Qt::CaseInsensitive) == 0 || textAfterName(cell, name))
            && sheet.cell(row, chartSheet::NameNumberColumn).toNumber() == double(nameNumber);
    };
    // Each pass covers the whole range before a looser one begins, so a numbered match in the last
    // row beats a mere name match further up.
    for (int row = fromRow; row <= toRow; ++row)
        if (writtenFor(row))
            return row;
    const auto isNamed = [&](int row) {
        const QString cell = cellTextOnOneLine(sheet.cell(row, NameColumn).text());
        return textAfterName(cell, name) || battingRowName(cell).compare(name, Qt::CaseInsensitive) == 0;
    };
    // The first row is tried last. With rows 40 to 60 the order is 41 to 60, then 40, so a name
    // standing in both 40 and 45 is found in 45.
    for (int row = fromRow + 1; row <= toRow; ++row)
        if (isNamed(row))
            return row;
    if (isNamed(fromRow))
        return fromRow;
    return findInColumn(sheet, NameColumn, fromRow, toRow, name);
}

void ImportPitcherBatting(const XlsxSheet& sheet, const RowBlocks& rows, std::vector<ImportedRow>& pitchers)
{
    // RelieverEndRow is 0 when there is no reliever block; the starters' end then counts.
    const int lastPitcherRow = rows.RelieverEndRow > 0 ? rows.RelieverEndRow : rows.StarterEndRow;
    const int fromRow = lastPitcherRow + 1;
    // With the last pitcher in row 30 the search starts at 31. A sheet ending at row 90 is
    // searched to 150, one ending at 200 to 200, and one ending at 5000 to 31 + 1001 = 1032.
    const int toRow = std::max(LastSearchedRow, std::min(sheet.lastRow(), fromRow + MostBattingRows));
    QHash<QString, int> namesSeen;
    for (ImportedRow& pitcher : pitchers) {
        const Value* stored = pitcher.find(QStringLiteral("playerName"));
        QString name = stored ? stored->toText() : QString();
        // Trailing blanks would spoil both the comparison with the cell and the two blanks
        // expected after the name.
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        // Counts in list order without regard to letter case: the first "Smith John" looks for
        // number 1, a later "SMITH JOHN" for 2. The count goes up even when no row is found.
        const int nameNumber = ++namesSeen[name.toCaseFolded()];
        if (const auto row = findPitcherBattingRow(sheet, fromRow, toRow, name, nameNumber))
            importBattingRow(pitcher, sheet, *row, name);
    }
}

std::vector<ImportedRow> ImportSheetPitchers(const XlsxSheet& sheet, const RowBlocks& rows, const QString& teamID)
{
    std::vector<ImportedRow> pitchers;
    // Starters go in before relievers, and that order fixes the name numbers used for the batting
    // rows. A refusal raised at any step leaves the function without a list, so a sheet is never
    // returned half read.
    importBlock(pitchers, sheet, rows.StarterStartRow, rows.StarterEndRow, teamID, QStringLiteral("S"));
    if (rows.RelieverStartRow != 0)
        importBlock(pitchers, sheet, rows.RelieverStartRow, rows.RelieverEndRow, teamID, QStringLiteral("R"));
    // Needs the full list, since a starter and a reliever may share a name.
    ImportPitcherBatting(sheet, rows, pitchers);
    return pitchers;
}
