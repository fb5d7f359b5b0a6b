// The batter, pitcher and pitcher-batting rows of a team's chart sheet.
#include "transfer/excel/TeamChartBlocks.h"

#include "platform/ui/Palette.h"
#include "transfer/excel/ChartRowPrint.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/TeamChartsTemplate.h"
#include "transfer/excel/WrittenDefenseText.h"
#include "vocabulary/ChartNumbers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

using namespace chartTemplate;

// Writes a team's batters, pitching rows and pitchers' batting rows onto a sheet, copying
// headings, row formats and marks from a template. All steps share one ChartSheetWriting:
// ExportRow is the row being written and PageRowCount measures how full the printed page is. A row
// is opened with moveToFreshRow, startNewPage puts a heading in when the page is full, and the
// write functions then fill the row in place. WritePitcherCharts starts at the ExportRow it finds,
// which WriteBatterCharts leaves six rows below its last one, so the order of the two calls
// matters.
constexpr int PageRows = 30;

template <class Player> bool leftOut(const ChartSheetWriting& writing, const Player& player)
{
    // -1 is the set value of the flag; such a player is dropped only when the export asks for it.
    return player.Inactive == -1 && writing.excludeInactive;
}

// The row number rises first, so the new row lands under the current one, takes over its formats
// and pushes the rest of the sheet down.
void moveToFreshRow(ChartSheetWriting& writing)
{
    ++writing.ExportRow;
    writing.sheet.insertRow(writing.ExportRow);
}

// Brings values as well as formats, and a cell empty in the template clears its destination. It
// must therefore run before a player's data is written.
void copyRow(ChartSheetWriting& writing, int templateRow, int lastColumn)
{
    writing.sheet.copyRange(writing.chartTemplate, templateRow, 1, lastColumn, writing.ExportRow);
}

void startNewPage(ChartSheetWriting& writing, int headingRow, int headingLastColumn, int dataRow)
{
    // Expects ExportRow to be a fresh row, which becomes the heading. At row 40 the break and the
    // heading go to 40 and the data row to 41; inserting 41 does not move the break.
    writing.sheet.setPageBreak(writing.ExportRow);
    copyRow(writing, headingRow, headingLastColumn);
    moveToFreshRow(writing);
    // The fresh row has just inherited the heading's formats, so the data row's own are copied
    // over them.
    copyRow(writing, dataRow, AI);
    // The heading is not counted, so a page takes PageRows data rows besides it.
    writing.PageRowCount = 0;
}

// The marks stand in column 1 of the template. The copy replaces the whole target cell, so a
// number meant to sit in the mark's format has to be set after it.
void copyMark(ChartSheetWriting& writing, int markRow, int column)
{
    writing.sheet.copyCell(writing.chartTemplate, markRow, 1, writing.ExportRow, column);
}

void writeChart(ChartSheetWriting& writing, const std::array<QString, ChartCells>& cells,
    const std::array<qint32, ChartCells>& colors)
{
    std::array<std::uint32_t, ChartCells> fills{};
    for (int at = 0; at < ChartCells; ++at) {
        const int column = FirstChartColumn + at;
        // The records hold signed colour numbers while the sheet and chartRowPrint take unsigned
        // ones; the converted row is kept for the print text below.
        fills[std::size_t(at)] = std::uint32_t(colors[std::size_t(at)]);
        writing.sheet.setText(writing.ExportRow, column, cells[std::size_t(at)]);
        writing.sheet.setFill(writing.ExportRow, column, fills[std::size_t(at)]);
    }
    writing.sheet.setText(writing.ExportRow, chartSheet::CellsPrintColumn, chartRowPrint(cells, fills));
}

// The name column also carries the defence text on a batter's second row; the fill is the player's
// bats or throws value, used as a colour number.
void writeName(ChartSheetWriting& writing, const QString& text, qint32 fill)
{
    writing.sheet.setText(writing.ExportRow, 2, text);
    writing.sheet.setFill(writing.ExportRow, 2, std::uint32_t(fill));
}

void writeRating(ChartSheetWriting& writing, int column, int rating, std::uint32_t fill, std::uint32_t font)
{
    writing.sheet.setNumber(writing.ExportRow, column, rating);
    writing.sheet.setFill(writing.ExportRow, column, fill);
    writing.sheet.setFontColor(writing.ExportRow, column, font);
}

// A chance as a count of the chart's base, whole where it is one (as every chance the program
// makes is), so that it reads back as the same fraction.
void writeChance(ChartSheetWriting& writing, int column, double chance, double base)
{
    const double count = chance * base;
    const double whole = std::nearbyint(count);
    // The product can miss a whole number by a rounding error. With a base of 216, a stored 5/216
    // is written as exactly 5, while a chance of 0.1 stays 21.6.
    writing.sheet.setNumber(writing.ExportRow, column, std::abs(count - whole) < 1e-9 ? whole : count);
}

template <std::size_t N>
void writeChances(ChartSheetWriting& writing, const std::array<double, N>& chances, double base)
{
    // The position in the array alone decides the column, so the order of the lists below must
    // match the sheet's chance columns.
    for (std::size_t at = 0; at < N; ++at)
        writeChance(writing, chartSheet::FirstChanceColumn + int(at), chances[at], base);
}

// Singles, doubles, triples, home runs, walks, strikeouts: the same order as in the other two
// batting lists, as all three fill the same columns.
std::array<double, 6> vsLeftChances(const BatterRecord& b)
{
    return {
        b.vsLSinglesChance, b.vsLDoublesChance, b.vsLTriplesChance, b.vsLHRChance, b.vsLBBorHBPChance, b.vsLSOChance};
}

std::array<double, 6> vsRightChances(const BatterRecord& b)
{
    return {
        b.vsRSinglesChance, b.vsRDoublesChance, b.vsRTriplesChance, b.vsRHRChance, b.vsRBBorHBPChance, b.vsRSOChance};
}

// Eight chances in an order of their own, written against the pitching base instead of the batting
// base.
std::array<double, 8> pitchingChances(const PitcherRecord& p)
{
    return {p.SOChance, p.OutChance, p.RunnerAdvanceChance, p.BBorHBPChance, p.HRReduceChance, p.HRIncreaseChance,
        p.AllowHitChance, p.GreenKChance};
}

std::array<double, 6> battingChances(const PitcherRecord& p)
{
    return {
        p.BatSinglesChance, p.BatDoublesChance, p.BatTriplesChance, p.BatHRChance, p.BatBBorHBPChance, p.BatSOChance};
}

// The defence text of the sheet: the player's own positions in their slots, with ratings, marks
// and error letters, which the import reads back; the stored text where he has no position.
template <class Player> QString sheetDefenseText(const Player& player, bool catcherI, bool catcherO)
{
    const QString written
        = writtenDefenseText(player.Position, player.PositionRating, player.ErrorRating, catcherI, catcherO);
    return written.isEmpty() ? player.DefText : written;
}

int buntMark(const QString& buntRating)
{
    // Anything but an exact "A", an empty rating included, gets the B mark.
    return buntRating == QLatin1String("A") ? BuntMarkA : BuntMarkB;
}

// A batter takes two rows: this one holds the chart against left-handers with run and walk
// ratings, and writeBatterSecondRow holds the other side. The caller opens the second row in
// between.
void writeBatterFirstRow(ChartSheetWriting& writing, const BatterRecord& batter)
{
    // The mark comes first because its copy would wipe out the run rating.
    copyMark(writing, RunRatingCell, 1);
    writing.sheet.setNumber(writing.ExportRow, 1, batter.runRating);
    writeName(writing, batter.playerName, batter.bats);
    writeChart(writing, batter.vsLCell, batter.vsLColor);
    copyMark(writing, WalkLabel, AG);
    writeRating(writing, AH, batter.BBRating, Palette::Yellow, Palette::Black);
    writing.sheet.setNumber(writing.ExportRow, chartSheet::PowerColumn, batter.vsLPowerRating);
    writeChances(writing, vsLeftChances(batter), chartSheet::BattingChanceBase);
}

void writeBatterSecondRow(ChartSheetWriting& writing, const BatterRecord& batter)
{
    copyMark(writing, buntMark(batter.BuntRating), 1);
    // The catcher ratings serve as flags here, with -1 meaning set.
    writeName(writing, sheetDefenseText(batter, batter.CatcherIRating == -1, batter.CatcherORating == -1), batter.bats);
    writeChart(writing, batter.vsRCell, batter.vsRColor);
    copyMark(writing, StrikeoutLabel, AG);
    writeRating(writing, AH, batter.SORating, Palette::Blue, Palette::White);
    writing.sheet.setNumber(writing.ExportRow, chartSheet::PowerColumn, batter.vsRPowerRating);
    // The steal rating does not depend on the side, so it is written once, on this row.
    writing.sheet.setNumber(writing.ExportRow, chartSheet::StealColumn, batter.SBRating);
    writeChances(writing, vsRightChances(batter), chartSheet::BattingChanceBase);
}

void writePitchingRow(ChartSheetWriting& writing, const PitcherRecord& pitcher)
{
    writeName(writing, pitcher.playerName, pitcher.Throws);
    writeChart(writing, pitcher.PitchCell, pitcher.PitchColor);
    writing.sheet.setNumber(writing.ExportRow, AG, pitcher.tiredRating);
    writing.sheet.setNumber(writing.ExportRow, AH, pitcher.secondWindRating);
    writeChances(writing, pitchingChances(pitcher), chartSheet::PitchingChanceBase);
}

void writeBattingRow(ChartSheetWriting& writing, const PitcherRecord& pitcher, int nameNumber)
{
    copyMark(writing, RunRatingCell, 1);
    writing.sheet.setNumber(writing.ExportRow, 1, pitcher.runRating);
    // Name and defence text share one cell, parted by two blanks, since a pitcher has a single
    // batting row. He passes no catcher flags.
    writeName(
        writing, pitcher.playerName + QStringLiteral("  ") + sheetDefenseText(pitcher, false, false), pitcher.bats);
    writeChart(writing, pitcher.BatCell, pitcher.BatColor);
    // Column 1 is taken by the run rating, so the bunt mark goes to AG here.
    copyMark(writing, buntMark(pitcher.BuntRating), AG);
    writeRating(writing, AH, pitcher.BBRating, Palette::Yellow, Palette::Black);
    writeRating(writing, AI, pitcher.SORating, Palette::Blue, Palette::White);
    writing.sheet.setNumber(writing.ExportRow, chartSheet::PowerColumn, pitcher.PowerRating);
    writing.sheet.setNumber(writing.ExportRow, chartSheet::StealColumn, pitcher.SBRating);
    writeChances(writing, battingChances(pitcher), chartSheet::BattingChanceBase);
    writing.sheet.setNumber(writing.ExportRow, chartSheet::NameNumberColumn, nameNumber);
}

// Everything a batting row holds, to tell two records of one name with the same row apart from
// two with different ones.
QString battingRowContent(const PitcherRecord& p)
{
    QStringList parts{QString::number(p.runRating), QString::number(p.bats), p.BuntRating, QString::number(p.BBRating),
        QString::number(p.SORating), QString::number(p.PowerRating), QString::number(p.SBRating),
        sheetDefenseText(p, false, false)};
    for (std::size_t at = 0; at < ChartCells; ++at)
        parts << p.BatCell[at] << QString::number(p.BatColor[at]);
    for (double chance : battingChances(p))
        parts << QString::number(chance, 'g', 17);
    // The separator keeps neighbouring fields from running together: "1" and "23" must not equal
    // "12" and "3".
    return parts.join(QLatin1Char('\x1f'));
}

// Each pitcher's place among the pitching rows of his name as the sheet lists them (starters,
// then relievers; 1 for the first), the number his batting row carries.
std::vector<int> nameNumbers(const ChartSheetWriting& writing, const std::vector<PitcherRecord>& pitchers)
{
    // 0 remains for a pitcher who is left out or is neither type.
    std::vector<int> numbers(pitchers.size(), 0);
    QHash<QString, int> seen;
    // Going through the types on the outside follows the sheet and not the list: if a reliever
    // stands before a starter of the same name, the starter still gets 1 and the reliever 2.
    for (const char* type : {"S", "R"})
        for (std::size_t at = 0; at < pitchers.size(); ++at)
            if (pitchers[at].pitcherType == QLatin1String(type) && !leftOut(writing, pitchers[at]))
                numbers[at] = ++seen[pitchers[at].playerName];
    return numbers;
}

bool alsoRelieves(const std::vector<PitcherRecord>& pitchers, const QString& name)
{
    return std::any_of(pitchers.begin(), pitchers.end(), [&](const PitcherRecord& other) {
        return other.pitcherType == QLatin1String("R") && other.playerName == name;
    });
}

// One section of pitching rows: the starters or the relievers, below the section's first row.
void writePitchingSection(ChartSheetWriting& writing, const std::vector<PitcherRecord>& pitchers, const QString& type)
{
    // The caller has already prepared the section's first row, so a fresh one is opened only from
    // the second pitcher on. A section without pitchers leaves that row as copied.
    bool written = false;
    for (const PitcherRecord& pitcher : pitchers) {
        if (pitcher.pitcherType != type || leftOut(writing, pitcher))
            continue;
        if (written) {
            // Counted on leaving a row, so the section's last row is not counted here; the
            // caller's step to the next block covers it.
            ++writing.PageRowCount;
            moveToFreshRow(writing);
        }
        // Comes after the fresh row is opened, because startNewPage turns the current row into the
        // heading.
        if (writing.PageRowCount == PageRows)
            startNewPage(writing, PitcherHeadingRow, AH, PitcherDataRow);
        // The mark waits until the page is settled; startNewPage moves ExportRow on and copies the
        // data row over column 1.
        if (type == QLatin1String("S") && alsoRelieves(pitchers, pitcher.playerName))
            copyMark(writing, StarterRelieverMark, 1);
        writePitchingRow(writing, pitcher);
        written = true;
    }
}

} // namespace

void WriteBatterCharts(ChartSheetWriting& writing, const std::vector<BatterRecord>& batters)
{
    writing.ExportRow = DataRow;
    // Opens the first data row and pushes the sheet's content from there on down.
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    bool written = false;
    for (const BatterRecord& batter : batters) {
        if (leftOut(writing, batter))
            continue;
        if (written)
            moveToFreshRow(writing);
        // Tested only before a batter's first row, so the code never splits a pair by starting a
        // page between its rows. From a count of 0, fifteen batters fill the 30 rows and the
        // sixteenth opens a new page.
        if (writing.PageRowCount == PageRows)
            startNewPage(writing, BatterHeadingRow, AH, DataRow);
        writeBatterFirstRow(writing, batter);
        ++writing.PageRowCount;
        moveToFreshRow(writing);
        writeBatterSecondRow(writing, batter);
        ++writing.PageRowCount;
        written = true;
    }
    // Row and page count advance together, so the gap before the pitchers takes up room on the
    // printed page as well.
    writing.ExportRow += 6;
    writing.PageRowCount += 6;
}

void WritePitcherCharts(ChartSheetWriting& writing, const std::vector<PitcherRecord>& pitchers)
{
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    writePitchingSection(writing, pitchers, QStringLiteral("S"));

    // Leaves the space between starters and relievers and counts it towards the page.
    writing.ExportRow += 4;
    writing.PageRowCount += 4;
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    writePitchingSection(writing, pitchers, QStringLiteral("R"));

    writing.ExportRow += 6;
    copyRow(writing, DataRow, AI);
    // Without pitchers the prepared batting row stays, and the names of an earlier run are not
    // cleared.
    if (pitchers.empty())
        return;
    writing.WrittenPitcherNames.clear();
    // Numbered over the whole list before any batting row is written, so a number still matches
    // the pitching rows when a reliever's batting row is dropped as a duplicate.
    const std::vector<int> numbers = nameNumbers(writing, pitchers);
    QSet<QString> writtenRows;
    bool written = false;
    for (std::size_t at = 0; at < pitchers.size(); ++at) {
        const PitcherRecord& pitcher = pitchers[at];
        if (leftOut(writing, pitcher))
            continue;
        // A reliever whose name has a batting row shares it, unless his own differs: then he
        // gets his own, which its name number tells apart.
        const QString content = pitcher.playerName + QLatin1Char('\x1e') + battingRowContent(pitcher);
        if (pitcher.pitcherType == QLatin1String("R") && writing.WrittenPitcherNames.contains(pitcher.playerName)
            && writtenRows.contains(content))
            continue;
        if (written)
            moveToFreshRow(writing);
        if (writing.PageRowCount == PageRows && at != 0)
            startNewPage(writing, BattingHeadingRow, AI, BattingDataRow);
        // The number is found by the pitcher's place in the list, not by a count of the rows
        // written.
        writeBattingRow(writing, pitcher, numbers[at]);
        writing.WrittenPitcherNames << pitcher.playerName;
        // Both records are made only for rows really written; a later reliever is checked against
        // them.
        writtenRows.insert(content);
        ++writing.PageRowCount;
        written = true;
    }
}
