// The batter, pitcher and pitcher-batting rows of a team's chart sheet.
#include "transfer/excel/TeamChartBlocks.h"

#include "charts/vocabulary/ChartNumbers.h"
#include "platform/ui/Palette.h"
#include "transfer/excel/TeamChartsTemplate.h"

#include <algorithm>

namespace {

using namespace chartTemplate;

constexpr int PageRows = 30;

template <class Player> bool leftOut(const ChartSheetWriting& writing, const Player& player)
{
    return player.Inactive == -1 && writing.excludeInactive;
}

void moveToFreshRow(ChartSheetWriting& writing)
{
    ++writing.ExportRow;
    writing.sheet.insertRow(writing.ExportRow);
}

void copyRow(ChartSheetWriting& writing, int templateRow, int lastColumn)
{
    writing.sheet.copyRange(writing.chartTemplate, templateRow, 1, lastColumn, writing.ExportRow);
}

void startNewPage(ChartSheetWriting& writing, int headingRow, int headingLastColumn, int dataRow)
{
    writing.sheet.setPageBreak(writing.ExportRow);
    copyRow(writing, headingRow, headingLastColumn);
    moveToFreshRow(writing);
    copyRow(writing, dataRow, AI);
    writing.PageRowCount = 0;
}

void copyMark(ChartSheetWriting& writing, int markRow, int column)
{
    writing.sheet.copyCell(writing.chartTemplate, markRow, 1, writing.ExportRow, column);
}

void writeChart(ChartSheetWriting& writing, const std::array<QString, ChartCells>& cells,
    const std::array<qint32, ChartCells>& colors)
{
    for (int at = 0; at < ChartCells; ++at) {
        const int column = FirstChartColumn + at;
        writing.sheet.setText(writing.ExportRow, column, cells[std::size_t(at)]);
        writing.sheet.setFill(writing.ExportRow, column, std::uint32_t(colors[std::size_t(at)]));
    }
}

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

int buntMark(const QString& buntRating)
{
    return buntRating == QLatin1String("A") ? BuntMarkA : BuntMarkB;
}

void writeBatterFirstRow(ChartSheetWriting& writing, const BatterRecord& batter)
{
    copyMark(writing, RunRatingCell, 1);
    writing.sheet.setNumber(writing.ExportRow, 1, batter.runRating);
    writeName(writing, batter.playerName, batter.bats);
    writeChart(writing, batter.vsLCell, batter.vsLColor);
    copyMark(writing, WalkLabel, AG);
    writeRating(writing, AH, batter.BBRating, Palette::Yellow, Palette::Black);
}

void writeBatterSecondRow(ChartSheetWriting& writing, const BatterRecord& batter)
{
    copyMark(writing, buntMark(batter.BuntRating), 1);
    writeName(writing, batter.DefText, batter.bats);
    writeChart(writing, batter.vsRCell, batter.vsRColor);
    copyMark(writing, StrikeoutLabel, AG);
    writeRating(writing, AH, batter.SORating, Palette::Blue, Palette::White);
}

void writePitchingRow(ChartSheetWriting& writing, const PitcherRecord& pitcher)
{
    writeName(writing, pitcher.playerName, pitcher.Throws);
    writeChart(writing, pitcher.PitchCell, pitcher.PitchColor);
    writing.sheet.setNumber(writing.ExportRow, AG, pitcher.tiredRating);
    writing.sheet.setNumber(writing.ExportRow, AH, pitcher.secondWindRating);
}

void writeBattingRow(ChartSheetWriting& writing, const PitcherRecord& pitcher)
{
    copyMark(writing, RunRatingCell, 1);
    writing.sheet.setNumber(writing.ExportRow, 1, pitcher.runRating);
    writeName(writing, pitcher.playerName + QStringLiteral("  ") + pitcher.DefText, pitcher.bats);
    writeChart(writing, pitcher.BatCell, pitcher.BatColor);
    copyMark(writing, buntMark(pitcher.BuntRating), AG);
    writeRating(writing, AH, pitcher.BBRating, Palette::Yellow, Palette::Black);
    writeRating(writing, AI, pitcher.SORating, Palette::Blue, Palette::White);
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
    bool written = false;
    for (const PitcherRecord& pitcher : pitchers) {
        if (pitcher.pitcherType != type || leftOut(writing, pitcher))
            continue;
        if (written) {
            ++writing.PageRowCount;
            moveToFreshRow(writing);
        }
        if (writing.PageRowCount == PageRows)
            startNewPage(writing, PitcherHeadingRow, AH, PitcherDataRow);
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
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    bool written = false;
    for (const BatterRecord& batter : batters) {
        if (leftOut(writing, batter))
            continue;
        if (written)
            moveToFreshRow(writing);
        if (writing.PageRowCount == PageRows)
            startNewPage(writing, BatterHeadingRow, AH, DataRow);
        writeBatterFirstRow(writing, batter);
        ++writing.PageRowCount;
        moveToFreshRow(writing);
        writeBatterSecondRow(writing, batter);
        ++writing.PageRowCount;
        written = true;
    }
    writing.ExportRow += 6;
    writing.PageRowCount += 6;
}

void WritePitcherCharts(ChartSheetWriting& writing, const std::vector<PitcherRecord>& pitchers)
{
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    writePitchingSection(writing, pitchers, QStringLiteral("S"));

    writing.ExportRow += 4;
    writing.PageRowCount += 4;
    writing.sheet.insertRow(writing.ExportRow);
    copyRow(writing, DataRow, AI);
    writePitchingSection(writing, pitchers, QStringLiteral("R"));

    writing.ExportRow += 6;
    copyRow(writing, DataRow, AI);
    if (pitchers.empty())
        return;
    writing.WrittenPitcherNames.clear();
    bool written = false;
    for (std::size_t at = 0; at < pitchers.size(); ++at) {
        const PitcherRecord& pitcher = pitchers[at];
        if (leftOut(writing, pitcher))
            continue;
        if (pitcher.pitcherType == QLatin1String("R") && writing.WrittenPitcherNames.contains(pitcher.playerName))
            continue;
        if (written)
            moveToFreshRow(writing);
        if (writing.PageRowCount == PageRows && at != 0)
            startNewPage(writing, BattingHeadingRow, AI, BattingDataRow);
        writeBattingRow(writing, pitcher);
        writing.WrittenPitcherNames << pitcher.playerName;
        ++writing.PageRowCount;
        written = true;
    }
}
