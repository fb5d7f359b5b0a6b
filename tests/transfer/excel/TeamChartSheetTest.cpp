// The team chart sheet: where batters, pitchers, headings and page breaks land as rows are
// inserted, and the written workbook read back.
#include "transfer/excel/ExportChartsDriver.h"
#include "transfer/excel/TeamChartBlocks.h"
#include "transfer/excel/TeamChartsTemplate.h"

#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

namespace {

using namespace chartTemplate;

BatterRecord batter(int number, qint16 inactive = 0)
{
    BatterRecord record;
    record.playerName = QStringLiteral("Batter %1").arg(number);
    record.DefText = QStringLiteral("SS-%1").arg(number);
    record.bats = 255;
    record.runRating = 12;
    record.BBRating = 40;
    record.SORating = 35;
    record.BuntRating = QStringLiteral("B");
    record.Inactive = inactive;
    for (int at = 0; at < 30; ++at) {
        record.vsLCell[std::size_t(at)] = QStringLiteral("1B");
        record.vsLColor[std::size_t(at)] = 65280;
        record.vsRCell[std::size_t(at)] = QStringLiteral("K");
        record.vsRColor[std::size_t(at)] = 255;
    }
    return record;
}

PitcherRecord pitcher(const QString& name, const QString& type, qint16 inactive = 0)
{
    PitcherRecord record;
    record.playerName = name;
    record.pitcherType = type;
    record.Throws = 65280;
    record.bats = 65280;
    record.DefText = QStringLiteral("P-1");
    record.BuntRating = QStringLiteral("A");
    record.tiredRating = 7;
    record.secondWindRating = 3;
    record.BBRating = 40;
    record.SORating = 40;
    record.Inactive = inactive;
    for (int at = 0; at < 30; ++at) {
        record.PitchCell[std::size_t(at)] = QStringLiteral("G");
        record.PitchColor[std::size_t(at)] = 16777215;
        record.BatCell[std::size_t(at)] = QStringLiteral("K");
        record.BatColor[std::size_t(at)] = 255;
    }
    return record;
}

std::vector<BatterRecord> batters(int count)
{
    std::vector<BatterRecord> list;
    for (int number = 1; number <= count; ++number)
        list.push_back(batter(number));
    return list;
}

QString text(const SheetSim& sheet, int row, int column)
{
    const auto cell = sheet.cell(row, column);
    return cell ? cell->text : QString();
}

QString text(const XlsxOutSheet& sheet, int row, int column)
{
    const auto cell = sheet.cell(row, column);
    return cell ? cell->text : QString();
}

// A team's sheet as the driver starts it: the template with rows 1 and 3 written.
struct Writing {
    SheetSim chartTemplate = teamChartsTemplate();
    SheetSim sheet = chartTemplate;
    ChartSheetWriting state{sheet, chartTemplate};
};

int rowOf(const XlsxOutSheet& sheet, const QString& name)
{
    for (const auto& [at, cell] : sheet.cells())
        if (at.second == 2 && cell.text == name)
            return at.first;
    return 0;
}

std::vector<int> breaksOf(const XlsxOutSheet& sheet)
{
    return sheet.pageBreaks();
}

TEST(BatterChartRows, PagesFillAtThirtyRows)
{
    const struct {
        const char* name;
        std::vector<BatterRecord> list;
        bool excludeInactive;
        int firstNameRow; // the first written batter's row, 0 for none
        int endRow; // ExportRow after the writer
        int endCount; // PageRowCount after the writer
        std::set<int> breaks;
    } cases[] = {
        {"sixteen batters", batters(16), false, 4, 42, 8, {34}},
        {"fifteen batters", batters(15), false, 4, 39, 36, {}},
        {"first batter left out", {batter(1, -1), batter(2)}, true, 4, 11, 8, {}},
        {"inactive kept when not excluded", {batter(1, -1), batter(2)}, false, 4, 13, 10, {}},
        {"no batter written", {batter(1, -1)}, true, 0, 10, 6, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Writing writing;
        writing.state.excludeInactive = test.excludeInactive;
        WriteBatterCharts(writing.state, test.list);
        EXPECT_EQ(writing.state.ExportRow, test.endRow);
        EXPECT_EQ(writing.state.PageRowCount, test.endCount);
        EXPECT_EQ(writing.sheet.pageBreaks(), test.breaks);
        if (test.firstNameRow == 0) {
            EXPECT_EQ(text(writing.sheet, 4, 2), QString());
            ASSERT_TRUE(writing.sheet.cell(4, 2)); // the data row's format stays
            EXPECT_EQ(writing.sheet.cell(4, 2)->style.top, XlsxStyle::Border::Thin);
        } else {
            EXPECT_EQ(text(writing.sheet, test.firstNameRow, 2), test.excludeInactive ? "Batter 2" : "Batter 1");
        }
    }
}

TEST(BatterChartRows, SixteenthBatterOpensTheSecondPage)
{
    Writing writing;
    WriteBatterCharts(writing.state, batters(16));
    const SheetSim& sheet = writing.sheet;
    EXPECT_EQ(text(sheet, 32, 2), "Batter 15");
    EXPECT_EQ(text(sheet, 33, 2), "SS-15");
    EXPECT_EQ(text(sheet, 34, 2), text(writing.chartTemplate, BatterHeadingRow, 2)); // the heading again
    EXPECT_EQ(text(sheet, 34, 3), "10");
    EXPECT_EQ(text(sheet, 35, 2), "Batter 16");
    EXPECT_EQ(text(sheet, 36, 2), "SS-16");
    // The first row: run rating, name filled by the batting side, the chart against left-handers
    // in its colours, "BB" and the walk rating yellow on black.
    ASSERT_TRUE(sheet.cell(35, 1));
    EXPECT_EQ(sheet.cell(35, 1)->number, 12);
    EXPECT_EQ(sheet.cell(35, 2)->style.fill, 0xFF0000u); // 255 (red) as the workbook's 0xRRGGBB
    EXPECT_EQ(text(sheet, 35, 3), "1B");
    EXPECT_EQ(sheet.cell(35, 32)->style.fill, 0x00FF00u);
    EXPECT_EQ(text(sheet, 35, AG), "BB");
    EXPECT_EQ(sheet.cell(35, AH)->number, 40);
    EXPECT_EQ(sheet.cell(35, AH)->style.fill, 0xFFFF00u);
    // The second row: the bunt mark, "SO" and the strikeout rating white on blue.
    EXPECT_EQ(text(sheet, 36, 1), "B");
    EXPECT_EQ(text(sheet, 36, AG), "SO");
    EXPECT_EQ(sheet.cell(36, AH)->number, 35);
    EXPECT_EQ(sheet.cell(36, AH)->style.fill, 0x0000FFu);
    EXPECT_EQ(sheet.cell(36, AH)->style.fontColor, 0xFFFFFFu);
}

TEST(TeamChartSheet, BreaksFollowTheBatterCount)
{
    const std::vector<PitcherRecord> staff
        = {pitcher("Starter One", "S"), pitcher("Starter Two", "S"), pitcher("Closer", "R"), pitcher("Setup", "R")};
    const struct {
        int batterCount;
        std::vector<int> breaks;
        int firstStarterRow;
    } cases[] = {
        // 24 batter rows and 6: the page starts at the starters' first row, with the pitcher
        // heading there and the first starter below it.
        {12, {33}, 34},
        // 28 and 6 make 34: the count passes 30 and no page starts anywhere after.
        {14, {}, 37},
        {16, {34}, 42},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.batterCount);
        const XlsxOutSheet sheet = teamChartSheet({"BAL", "BAL", "Baltimore"}, batters(test.batterCount), staff, false);
        EXPECT_EQ(breaksOf(sheet), test.breaks);
        EXPECT_EQ(rowOf(sheet, "Starter One"), test.firstStarterRow);
        if (test.batterCount == 12)
            EXPECT_EQ(text(sheet, 33, 2), "Starting Pitchers");
    }
}

TEST(TeamChartSheet, SectionsStandBelowTheirHeadings)
{
    const XlsxOutSheet sheet = teamChartSheet({"BAL", "BAL", "Baltimore Orioles"}, batters(2),
        {pitcher("Ace", "S"), pitcher("Ace", "R"), pitcher("Fireman", "R"), pitcher("Fireman", "R")}, false);
    EXPECT_EQ(text(sheet, 1, TeamNameColumn), "Baltimore Orioles");
    // Batters on rows 4 to 7, the gap, the starters' heading, Ace on 13; the relievers' heading
    // three rows below, then Ace and Fireman; the batting heading five rows below the last.
    EXPECT_EQ(text(sheet, 12, 2), "Starting Pitchers");
    EXPECT_EQ(rowOf(sheet, "Ace"), 13);
    EXPECT_EQ(text(sheet, 13, 1), "S/R");
    EXPECT_EQ(sheet.cell(13, AG)->number, 7);
    EXPECT_EQ(sheet.cell(13, AH)->number, 3);
    EXPECT_EQ(text(sheet, 16, 2), "Relief Pitchers");
    EXPECT_EQ(text(sheet, 17, 2), "Ace");
    EXPECT_EQ(text(sheet, 18, 2), "Fireman");
    EXPECT_EQ(text(sheet, 19, 2), "Fireman");
    EXPECT_EQ(text(sheet, 24, 2), "Pitchers Batting");
    // One batting row for the starter who also relieves, one for the two relievers of one name.
    EXPECT_EQ(text(sheet, 25, 2), "Ace  P-1");
    EXPECT_EQ(text(sheet, 26, 2), "Fireman  P-1");
    EXPECT_EQ(text(sheet, 27, 2), QString());
    EXPECT_EQ(text(sheet, 25, AG), "A"); // bunt rating "A"
    EXPECT_EQ(sheet.cell(25, AI)->style.fill, 0x0000FFu);
    // The marks below the last row are gone from column A; the print area ends at that row.
    for (int row = 27; row <= 33; ++row)
        EXPECT_EQ(text(sheet, row, 1), QString()) << row;
    ASSERT_TRUE(sheet.printArea());
    EXPECT_EQ(sheet.printArea()->lastRow, 26);
    EXPECT_EQ(sheet.printArea()->lastColumn, AI);
    EXPECT_TRUE(sheet.landscape());
    EXPECT_EQ(sheet.printScale(), 65);
}

TEST(TeamChartSheet, PitcherSpecialCases)
{
    PitcherRecord noDefence = pitcher("Lefty", "S");
    noDefence.DefText.clear();
    noDefence.BuntRating = QStringLiteral("a");
    const struct {
        const char* name;
        std::vector<PitcherRecord> staff;
        bool excludeInactive;
        QStringList battingNames;
        QString starterMark;
    } cases[] = {
        {"reliever first gets its own batting row", {pitcher("Ace", "R"), pitcher("Ace", "S")}, false,
            {"Ace  P-1", "Ace  P-1"}, "S/R"},
        {"left-out reliever still marks the starter", {pitcher("Ace", "S"), pitcher("Ace", "R", -1)}, true,
            {"Ace  P-1"}, "S/R"},
        {"an empty defence text leaves two blanks", {noDefence}, false, {"Lefty  "}, QString()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Writing writing;
        writing.state.excludeInactive = test.excludeInactive;
        WriteBatterCharts(writing.state, {});
        WritePitcherCharts(writing.state, test.staff);
        // No batters: starters from row 10, relievers from row 14, batting rows from row 20.
        EXPECT_EQ(text(writing.sheet, 10, 1), test.starterMark);
        QStringList written;
        for (int row = 20; !text(writing.sheet, row, 2).isEmpty(); ++row)
            written << text(writing.sheet, row, 2);
        EXPECT_EQ(written, test.battingNames);
        EXPECT_EQ(writing.state.ExportRow, 20 + int(test.battingNames.size()) - 1);
    }
    Writing lefty;
    WriteBatterCharts(lefty.state, {});
    WritePitcherCharts(lefty.state, {noDefence});
    EXPECT_EQ(text(lefty.sheet, lefty.state.ExportRow, AG), "B"); // bunt "a" is no "A"
}

TEST(TeamChartSheet, TeamsWithoutPitchersOrWithAllLeftOut)
{
    Writing none;
    WriteBatterCharts(none.state, {});
    WritePitcherCharts(none.state, {});
    EXPECT_EQ(none.state.ExportRow, 20); // six below the relievers' first row (14)
    EXPECT_TRUE(none.state.WrittenPitcherNames.isEmpty());

    Writing allOut;
    allOut.state.excludeInactive = true;
    WriteBatterCharts(allOut.state, {});
    WritePitcherCharts(allOut.state, {pitcher("Gone", "S", -1)});
    EXPECT_EQ(allOut.state.ExportRow, 20);
    EXPECT_EQ(text(allOut.sheet, 10, 2), QString());
}

TEST(TeamChartSheet, SheetNamesTakeTheYearAfter1900)
{
    const struct {
        qint16 year;
        const char* sheet;
    } cases[] = {{0, "BAL"}, {1900, "BAL"}, {1901, "1901 BAL"}, {1985, "1985 BAL"}};
    for (const auto& test : cases) {
        TeamListEntry team;
        team.teamID = QStringLiteral("BAL");
        team.shortName = QStringLiteral("BAL");
        team.yearID = test.year;
        EXPECT_EQ(chartTeamOf(team).sheetName, test.sheet) << test.year;
    }
}

TEST(TeamChartWorkbook, ThreeTeamsReadBack)
{
    std::vector<XlsxOutSheet> sheets = {
        teamChartSheet({"BAL", "1985 BAL", "Baltimore Orioles"}, batters(16), {pitcher("Ace", "S")}, false),
        teamChartSheet({"NYA", "A/B:C", "New York Yankees"}, batters(3), {}, false),
        teamChartSheet({"NYN", "1985 bal", "New York Mets"}, batters(12), {pitcher("Doc", "S")}, false),
    };
    const XlsxWriteResult written = xlsxWorkbookBytes(sheets);
    ASSERT_TRUE(written.bytes) << written.error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*written.bytes);
    file.close();

    QString error;
    const auto workbook = XlsxWorkbook::open(path, error);
    ASSERT_TRUE(workbook) << error.toStdString();
    // Names a workbook refuses are mended, a repeated one numbered.
    EXPECT_EQ(workbook->sheetNames(), QStringList({"1985 BAL", "A_B_C", "1985 bal (2)"}));
    const char* fullNames[] = {"Baltimore Orioles", "New York Yankees", "New York Mets"};
    const std::vector<int> breaks[] = {{34}, {}, {33}};
    for (int at = 0; at < 3; ++at) {
        const XlsxSheet* sheet = workbook->sheet(workbook->sheetNames()[at], error);
        ASSERT_TRUE(sheet) << error.toStdString();
        EXPECT_EQ(sheet->cell(1, TeamNameColumn).text(), fullNames[at]);
        EXPECT_EQ(sheet->pageSetup().orientation, "landscape");
        EXPECT_EQ(sheet->pageSetup().scale, 65);
        EXPECT_EQ(sheet->pageSetup().pageBreaks, breaks[at]);
        EXPECT_EQ(sheet->pageSetup().printArea,
            QStringLiteral("$A$1:$AI$%1").arg(sheets[std::size_t(at)].printArea()->lastRow));
    }
    const XlsxSheet* first = workbook->sheet(QStringLiteral("1985 BAL"), error);
    EXPECT_EQ(first->cell(35, 2).text(), "Batter 16");
    EXPECT_EQ(first->interiorColor(35, 2), 255u);
    EXPECT_EQ(first->interiorColor(36, AH), 16711680u);
    EXPECT_EQ(first->fontColor(36, AH), 16777215u);
}

} // namespace
