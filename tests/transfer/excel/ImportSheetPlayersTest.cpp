// Batter and pitcher rows read from small written worksheets: the cells, colours, chances,
// ratings, out cells, positions and the refusals that name a cell.
#include "transfer/excel/ImportSheetBatters.h"
#include "transfer/excel/ImportSheetPitchers.h"

#include "ImportWorkbookFixture.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/SheetColors.h"
#include "transfer/excel/SheetSearch.h"

#include <gtest/gtest.h>

using namespace sheetColor;

namespace {

// The column of a chart number.
int col(int chartNumber)
{
    return chartNumber - 7;
}

QString text(const ImportedRow& row, const char* field)
{
    const Value* value = row.find(QLatin1String(field));
    return value ? value->toText() : QStringLiteral("<unset>");
}

double number(const ImportedRow& row, const char* field)
{
    const Value* value = row.find(QLatin1String(field));
    return value ? value->toDouble() : -1;
}

int alwaysLow()
{
    return 1;
}

QString refusalOf(const std::function<void()>& import)
{
    try {
        import();
    } catch (const SheetRefusal& refused) {
        return refused.message();
    }
    return {};
}

// A batter on rows 5 and 6: a single, a walk, a strikeout and a home run against left-handers
// with one blank red cell; a double against right-handers.
void layOutBatter(ImportWorkbookFixture& book)
{
    book.number(5, 1, 4);
    book.font(5, 1, OliveGreenFont);
    book.text(5, 2, QStringLiteral("  Smith, John"));
    book.fill(5, 2, PaleGreenB);
    for (int chart = 10; chart <= 39; ++chart) {
        book.text(5, col(chart), QStringLiteral("F"));
        book.text(6, col(chart), QStringLiteral("G"));
    }
    book.number(5, col(10), 1);
    book.text(5, col(11), QString());
    book.fill(5, col(11), Yellow);
    book.text(5, col(12), QStringLiteral("K"));
    book.fill(5, col(12), Blue);
    book.text(5, col(13), QString());
    book.fill(5, col(13), Red);
    book.text(5, col(34), QStringLiteral("HR"));
    book.text(5, col(35), QStringLiteral(" 1")); // stored as "1", counts toward nothing
    book.fill(5, col(36), PaleGreenA);
    book.number(5, 34, 7);
    book.number(5, 36, 3);
    book.text(6, 2, QStringLiteral("SS+3  2B-1  OF"));
    book.text(6, col(10), QStringLiteral("2"));
    book.number(6, 34, 5);
    book.number(6, 36, 9); // the power against right-handers, as the chart workbook writes it
}

} // namespace

TEST(ImportSheetBatters, ABattersTwoRows)
{
    ImportWorkbookFixture book;
    layOutBatter(book);
    const auto batters = ImportSheetBatters(book.written(), 5, 8, QStringLiteral("NEW"), alwaysLow);
    ASSERT_EQ(batters.size(), 1u) << "an empty name cell in row 7 ends the block";
    const ImportedRow& batter = batters[0];
    EXPECT_EQ(text(batter, "teamID"), "NEW");
    EXPECT_EQ(text(batter, "playerName"), "Smith John");
    EXPECT_EQ(number(batter, "bats"), 65280);
    EXPECT_EQ(text(batter, "BuntRating"), "A");
    EXPECT_EQ(text(batter, "runRating"), "4");
    EXPECT_EQ(number(batter, "lgIdx"), 1);
    EXPECT_EQ(number(batter, "SBRating"), 14);
    EXPECT_EQ(number(batter, "BBRating"), 7);
    EXPECT_EQ(number(batter, "SORating"), 5);
    EXPECT_EQ(number(batter, "vsLPowerRating"), 3);
    EXPECT_EQ(number(batter, "vsRPowerRating"), 9) << "the second row's own";

    EXPECT_EQ(text(batter, "vsL10"), "1");
    EXPECT_EQ(text(batter, "vsL35"), "1");
    EXPECT_EQ(number(batter, "vsL11Color"), Yellow);
    EXPECT_EQ(number(batter, "vsL36Color"), Green);
    EXPECT_DOUBLE_EQ(number(batter, "vsLSinglesChance"), 2.0 / 216);
    EXPECT_DOUBLE_EQ(number(batter, "vsLBBorHBPChance"), 3.0 / 216);
    EXPECT_DOUBLE_EQ(number(batter, "vsLSOChance"), 4.0 / 216);
    EXPECT_DOUBLE_EQ(number(batter, "vsLHRChance"), 18.0 / 216);
    EXPECT_FALSE(batter.has(QStringLiteral("vsLDoublesChance"))) << "a tally of 0 writes nothing";
    EXPECT_DOUBLE_EQ(number(batter, "vsRDoublesChance"), 2.0 / 216);
    EXPECT_FALSE(batter.has(QStringLiteral("vsRSinglesChance")));
    // The blank red cell got an out; every throw is 1, so the first quota tried at 13 (a double
    // play of 4 for an out weight of 189 and run rating 4... or a ground out) fills it.
    EXPECT_FALSE(text(batter, "vsL13").isEmpty());
    EXPECT_EQ(number(batter, "vsL13Color"), Red);

    EXPECT_EQ(text(batter, "DefText"), "SS+3  2B-1  OF");
    EXPECT_EQ(text(batter, "Pos1"), "SS");
    EXPECT_EQ(number(batter, "Pos1Rating"), 3);
    EXPECT_EQ(text(batter, "Pos2"), "2B");
    EXPECT_EQ(number(batter, "Pos2Rating"), -1);
    EXPECT_EQ(text(batter, "Pos4"), "RF");
    EXPECT_FALSE(batter.has(QStringLiteral("Pos5")));
}

TEST(ImportSheetBatters, PairsAndBlockEnds)
{
    ImportWorkbookFixture book;
    for (int row = 5; row <= 14; ++row)
        book.text(row, 2, QStringLiteral("Batter %1").arg(row));
    const XlsxSheet& sheet = book.written();
    EXPECT_EQ(ImportSheetBatters(sheet, 5, 14, "NEW", alwaysLow).size(), 5u);
    EXPECT_EQ(ImportSheetBatters(sheet, 5, 15, "NEW", alwaysLow).size(), 5u)
        << "an unpaired last row without a name is not read";
    const auto batters = ImportSheetBatters(sheet, 5, 14, "NEW", alwaysLow);
    EXPECT_EQ(text(batters[1], "playerName"), "Batter 7");
    EXPECT_EQ(text(batters[1], "DefText"), "Batter 8");
    EXPECT_EQ(text(batters[1], "BuntRating"), "B");
    EXPECT_EQ(text(batters[1], "runRating"), "0");
}

// A row deleted or put in near the foot of the batters leaves their last row alone: the batter it
// belongs to (or the batter above, read with the wrong second row) is not imported without a word.
TEST(ImportSheetBatters, AnUnpairedLastRowWithANameIsRefused)
{
    const auto lastRowAlone = [](int row, const char* cell) {
        return QStringLiteral("Error with value of Excel cell Row: %1 Column: 2 (B) of worksheet \"Team\": \"%2\" "
                              "stands alone in the last row of the batters. Each batter has two rows, so a row among "
                              "the batters was deleted or put in, or their last row is not the one given: put it back "
                              "as it was, or correct the batter rows, and import again.\nCannot continue with Import")
            .arg(row)
            .arg(QLatin1String(cell));
    };
    // Smith on rows 11 and 12, Herr on 13 and 14, each second row with its bunt mark.
    const std::vector<std::pair<int, const char*>> full{
        {11, "Smith, Ozzie"}, {12, "SS+3"}, {13, "Herr, Tom"}, {14, "2B"}};
    const struct {
        int deleted; // 0: none
        const char* message; // nullptr: both batters are imported
    } cases[] = {{0, nullptr}, {14, "Herr, Tom"}, {13, "2B"}, {12, "2B"}};
    for (const auto& c : cases) {
        ImportWorkbookFixture book;
        int row = 11;
        for (const auto& [from, name] : full) {
            if (from == c.deleted)
                continue;
            book.text(row, 2, QString::fromLatin1(name));
            if (from % 2 == 0)
                book.text(row, 1, QStringLiteral("A"));
            ++row;
        }
        const XlsxSheet& sheet = book.written();
        if (!c.message) {
            EXPECT_EQ(ImportSheetBatters(sheet, 11, 14, "NEW", alwaysLow).size(), 2u);
            continue;
        }
        EXPECT_EQ(refusalOf([&] { ImportSheetBatters(sheet, 11, 13, "NEW", alwaysLow); }), lastRowAlone(13, c.message))
            << "row " << c.deleted << " deleted";
    }
}

TEST(ImportSheetBatters, ARepeatedHeadingIsPassedOver)
{
    ImportWorkbookFixture book;
    book.text(5, 2, QStringLiteral("First"));
    book.text(7, 2, QStringLiteral("Batters"));
    for (int chart = 10; chart <= 39; ++chart)
        book.text(7, col(chart), QString::number(chart));
    book.text(8, 2, QStringLiteral("Second"));
    const auto batters = ImportSheetBatters(book.written(), 5, 9, "NEW", alwaysLow);
    ASSERT_EQ(batters.size(), 2u);
    EXPECT_EQ(text(batters[1], "playerName"), "Second");
}

TEST(ImportSheetBatters, CellsItCannotTakeAreRefusedWithTheirPlace)
{
    const struct {
        int row;
        int column;
        const char* value;
        double number;
        const char* message;
    } cases[] = {
        {12, 8, "SwingHR", 0, "Error with length of Excel cell value Row: 12 Column: 15\nCannot continue with Import"},
        {11, 32, "12345", 0, "Error with length of Excel cell value Row: 11 Column: 39\nCannot continue with Import"},
        {12, 4, "XYZ", 0,
            "Error with value of Excel cell Row: 12 Column: 11 (D): \"XYZ\" is no chart result\nCannot continue with "
            "Import"},
        {11, 32, " g", 0,
            "Error with value of Excel cell Row: 11 Column: 39 (AF): \"g\" is no chart result\nCannot continue with "
            "Import"},
        {11, 1, "x", 0, "Error with value of Excel cell Row: 11 Column: 1\nCannot continue with Import"},
        {11, 1, nullptr, 256, "Error with value of Excel cell Row: 11 Column: 1\nCannot continue with Import"},
        {11, 1, nullptr, -1, "Error with value of Excel cell Row: 11 Column: 1\nCannot continue with Import"},
        // A second row's bunt mark where a first row begins: a row among the batters was deleted.
        {11, 1, "B", 0,
            "Error with value of Excel cell Row: 11 Column: 1 (A) of worksheet \"Team\": \"B\" is the bunt mark of a "
            "batter's second row, where his first row's run rating belongs. Each batter has two rows, so a row above "
            "it among the batters was deleted or put in: put it back as it was, or delete or put in both rows of a "
            "batter, and import again.\nCannot continue with Import"},
    };
    for (const auto& c : cases) {
        ImportWorkbookFixture book;
        book.text(11, 2, QStringLiteral("Batter"));
        book.text(11, 3, QStringLiteral("  (1+)")); // four characters after the blanks: passes
        if (c.value)
            book.text(c.row, c.column, QString::fromLatin1(c.value));
        else
            book.number(c.row, c.column, c.number);
        const XlsxSheet& sheet = book.written();
        EXPECT_EQ(refusalOf([&] { ImportSheetBatters(sheet, 11, 12, "NEW", alwaysLow); }), c.message)
            << c.row << "," << c.column;
    }
}

TEST(ImportSheetPitchers, StartersRelieversAndTheirBattingRows)
{
    ImportWorkbookFixture book;
    book.text(20, 2, QStringLiteral(" Tudor"));
    book.fill(20, 2, PaleGreenA);
    for (int chart = 10; chart <= 15; ++chart) {
        book.text(20, col(chart), QStringLiteral("D"));
        book.fill(20, col(chart), Green);
    }
    book.fill(20, col(12), LightYellow); // keeps its colour, counts as a walk with its own weight
    book.text(20, col(16), QStringLiteral("1+"));
    book.text(20, col(20), QStringLiteral("BB"));
    book.fill(20, col(20), LightYellow);
    book.text(20, col(30), QStringLiteral("K"));
    book.fill(20, col(30), PaleGreenC);
    book.text(20, col(31), QStringLiteral("WP"));
    book.fill(20, col(31), Yellow);
    book.fill(20, col(32), Red);
    book.fill(20, col(33), Blue);
    book.text(20, col(39), QStringLiteral("HR"));
    book.number(20, 33, 5);
    book.number(20, 34, 2);
    book.number(20, 37, 3);
    book.text(22, 2, QStringLiteral("Dayley"));
    book.fill(22, 2, Red);
    book.text(22, col(10), QStringLiteral("D"));
    book.number(22, 37, 9); // a reliever's fielding rating is in AL
    book.number(22, 38, 1);
    book.text(23, 2, QString()); // ends the reliever block
    book.text(24, 2, QStringLiteral("Nobody"));

    book.text(27, 2, QStringLiteral("Dayley"));
    book.text(28, 2, QStringLiteral("Tudor  -1  OF+2"));
    book.fill(28, 2, Red);
    book.number(28, 1, 2);
    book.text(28, 37, QStringLiteral("A"));
    book.number(28, col(10), 1);
    book.text(28, col(11), QStringLiteral("K"));
    book.fill(28, col(11), Blue);
    book.number(28, 34, 30);

    const RowBlocks rows{0, 0, 20, 20, 22, 24};
    const auto pitchers = ImportSheetPitchers(book.written(), rows, QStringLiteral("NEW"));
    ASSERT_EQ(pitchers.size(), 2u);
    const ImportedRow& tudor = pitchers[0];
    EXPECT_EQ(text(tudor, "playerName"), "Tudor");
    EXPECT_EQ(text(tudor, "pitcherType"), "S");
    EXPECT_EQ(number(tudor, "Throws"), Green);
    EXPECT_EQ(number(tudor, "pitch12Color"), LightYellow);
    EXPECT_EQ(number(tudor, "pitch20Color"), Yellow);
    EXPECT_EQ(number(tudor, "pitch30Color"), Green);
    EXPECT_DOUBLE_EQ(number(tudor, "AllowHitChance"), 4.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "BBorHBPChance"), 8.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "GreenKChance"), 6.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "RunnerAdvanceChance"), 9.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "OutChance"), 12.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "SOChance"), 15.0 / 210);
    EXPECT_DOUBLE_EQ(number(tudor, "HRIncreaseChance"), 3.0 / 210);
    EXPECT_FALSE(tudor.has(QStringLiteral("HRReduceChance")));
    EXPECT_EQ(number(tudor, "tiredRating"), 5);
    EXPECT_EQ(number(tudor, "secondWindRating"), 2);
    // His batting row, found below the pitchers.
    EXPECT_EQ(number(tudor, "bats"), Red);
    EXPECT_EQ(text(tudor, "DefText"), "-1  OF+2");
    EXPECT_EQ(text(tudor, "Pos1"), "P");
    EXPECT_EQ(number(tudor, "Pos1Rating"), -1);
    EXPECT_EQ(text(tudor, "Pos2"), "LF");
    EXPECT_EQ(number(tudor, "Pos3Rating"), 2);
    EXPECT_EQ(number(tudor, "runRating"), 2);
    EXPECT_EQ(text(tudor, "BuntRating"), "A");
    EXPECT_EQ(number(tudor, "SBRating"), 14);
    EXPECT_EQ(number(tudor, "PowerRating"), 0);
    EXPECT_EQ(number(tudor, "BBRating"), 30);
    EXPECT_FALSE(tudor.has(QStringLiteral("SORating")));
    EXPECT_DOUBLE_EQ(number(tudor, "BatSinglesChance"), 2.0 / 216);
    EXPECT_DOUBLE_EQ(number(tudor, "BatSOChance"), 3.0 / 216);
    EXPECT_EQ(number(tudor, "Bat11Color"), Blue);

    const ImportedRow& dayley = pitchers[1];
    EXPECT_EQ(text(dayley, "pitcherType"), "R");
    EXPECT_EQ(number(dayley, "lgIdx"), 1);
    EXPECT_EQ(number(dayley, "Throws"), Red);
    EXPECT_FALSE(dayley.has(QStringLiteral("DefText"))) << "a name cell without a sign leaves the defence text";
    EXPECT_EQ(text(dayley, "Pos1"), "P");
    EXPECT_EQ(number(dayley, "Pos1Rating"), 0) << "two blanks replace the reliever's own rating";
}

TEST(ImportSheetPitchers, TheBattingRowOfTheRightName)
{
    ImportWorkbookFixture book;
    book.text(30, 2, QStringLiteral("Smithson  +1"));
    book.text(31, 2, QStringLiteral("Smith-Jones  +2  1B"));
    book.text(32, 2, QStringLiteral("smith  -1"));
    const XlsxSheet& sheet = book.written();
    EXPECT_EQ(findPitcherBattingRow(sheet, 29, 150, "Smith"), 32);
    EXPECT_EQ(findPitcherBattingRow(sheet, 29, 150, "Smith-Jones"), 31);
    EXPECT_EQ(findPitcherBattingRow(sheet, 29, 150, "Smiths"), 30) << "else the first cell holding the name";
    EXPECT_EQ(findPitcherBattingRow(sheet, 29, 150, "Jones"), 31);
    EXPECT_EQ(findPitcherBattingRow(sheet, 29, 150, "Brown"), std::nullopt);
    EXPECT_EQ(pitcherDefenseText("Smith-Jones  +2  1B"), "+2  1B");
    EXPECT_EQ(pitcherDefenseText("Smith  -1  OF+2"), "-1  OF+2");
    EXPECT_EQ(pitcherDefenseText("Smith-Jones"), std::nullopt);
}

TEST(ImportSheetPitchers, ATooLongCellStopsTheStarters)
{
    ImportWorkbookFixture book;
    book.text(20, 2, QStringLiteral("Tudor"));
    book.text(20, 3, QStringLiteral("12345"));
    const XlsxSheet& sheet = book.written();
    EXPECT_EQ(refusalOf([&] {
        ImportSheetPitchers(sheet, {0, 0, 20, 20, 0, 0}, "NEW");
    }),
        "Error with length of Excel cell value Row: 20 Column: 10\nCannot continue with Import");
}

// A row without colour put in among the batters ends their block, and the colours then find the
// batters below it as the starters: the walk and strikeout marks of their rows stop the import.
TEST(ImportSheetPitchers, BattersFoundAsPitchersAreRefused)
{
    ImportWorkbookFixture book;
    for (const int first : {5, 8}) {
        book.number(first, 1, 3);
        book.text(first, 2, first == 5 ? QStringLiteral("Wade Boggs") : QStringLiteral("Jim Rice"));
        book.text(first + 1, 2, QStringLiteral("3B+2"));
        for (const int row : {first, first + 1}) {
            book.fill(row, 2, Green);
            book.text(row, 33, row == first ? QStringLiteral("BB") : QStringLiteral("SO"));
            book.number(row, 34, 40);
        }
    }
    const XlsxSheet& sheet = book.written();
    const RowBlocks rows = FindRowBlocks(sheet);
    ASSERT_EQ(rows, (RowBlocks{5, 6, 8, 9, 0, 0}));
    EXPECT_EQ(refusalOf([&] { ImportSheetPitchers(sheet, rows, "NEW"); }),
        "Error with value of Excel cell Row: 8 Column: 33 (AG) of worksheet \"Team\": \"BB\" marks a batter's row, "
        "yet the row is read as a starter's. A row without colour among the batters ends their rows: colour it or "
        "delete it, or correct the row boxes, and import again.\nCannot continue with Import");
}

TEST(ImportSheetPitchers, ABattingRowBelowRow150IsFound)
{
    // A long team's batting rows run past row 150.
    ImportWorkbookFixture book;
    book.text(20, 2, QStringLiteral("Tudor"));
    book.text(21, 2, QStringLiteral("Forsch"));
    book.text(160, 2, QStringLiteral("Forsch  +1"));
    book.number(160, 1, 3);
    const auto pitchers = ImportSheetPitchers(book.written(), {0, 0, 20, 21, 0, 0}, "NEW");
    ASSERT_EQ(pitchers.size(), 2u);
    EXPECT_EQ(number(pitchers[1], "runRating"), 3);
    EXPECT_EQ(number(pitchers[1], "Pos1Rating"), 1);
    EXPECT_FALSE(pitchers[0].has(QStringLiteral("runRating")));
}

TEST(ImportSheetBatters, TheChartWorkbooksCellsAndAHandMadeSheets)
{
    // Rows 5 and 6 as the chart workbook writes them: the bunt mark, power against right-handers
    // and steals in the second row, the chances right of each chart, the defence text of the
    // slots. Rows 7 and 8 as made by hand: one power rating, the steal rating in column A.
    ImportWorkbookFixture book;
    for (int row = 5; row <= 8; ++row)
        for (int chart = 10; chart <= 39; ++chart)
            book.text(row, col(chart), chart == 10 ? QStringLiteral("1") : QStringLiteral("G"));
    book.text(5, 2, QStringLiteral("Boggs"));
    book.number(5, 1, 2);
    book.number(5, 36, 4);
    book.number(5, 39, 36); // 36/216 singles, where the chart counts 2
    book.number(5, 44, 0); // no strikeouts
    book.text(6, 1, QStringLiteral("A"));
    book.text(6, 2, QStringLiteral("C -2(I)(O)B, 1B+3"));
    book.number(6, 36, 7);
    book.number(6, 37, 12);
    book.number(6, 40, 6);
    book.text(7, 2, QStringLiteral("Rice"));
    book.number(7, 36, 5);
    book.number(8, 1, 11);
    book.text(8, 2, QStringLiteral("C I  OF"));
    const auto batters = ImportSheetBatters(book.written(), 5, 8, QStringLiteral("NEW"), alwaysLow);
    ASSERT_EQ(batters.size(), 2u);

    const ImportedRow& written = batters[0];
    EXPECT_EQ(text(written, "BuntRating"), "A") << "the mark, though the run cell is not green";
    EXPECT_EQ(number(written, "SBRating"), 12);
    EXPECT_EQ(number(written, "vsLPowerRating"), 4);
    EXPECT_EQ(number(written, "vsRPowerRating"), 7);
    EXPECT_DOUBLE_EQ(number(written, "vsLSinglesChance"), 36.0 / 216);
    EXPECT_EQ(number(written, "vsLSOChance"), 0);
    EXPECT_DOUBLE_EQ(number(written, "vsRSinglesChance"), 2.0 / 216) << "no count written: the chart's";
    EXPECT_DOUBLE_EQ(number(written, "vsRDoublesChance"), 6.0 / 216);
    EXPECT_EQ(text(written, "vsL11"), "G");
    EXPECT_EQ(text(written, "Pos1"), "C");
    EXPECT_EQ(number(written, "Pos1Rating"), -2);
    EXPECT_EQ(text(written, "Pos1ErrorRating"), "B");
    EXPECT_EQ(text(written, "Pos2"), "1B");
    EXPECT_EQ(number(written, "Pos2Rating"), 3);
    EXPECT_FALSE(written.has(QStringLiteral("Pos2ErrorRating")));
    EXPECT_FALSE(written.has(QStringLiteral("Pos3")));
    EXPECT_EQ(number(written, "CatcherIRating"), 1);
    EXPECT_EQ(number(written, "CatcherORating"), 1);

    const ImportedRow& handMade = batters[1];
    EXPECT_EQ(text(handMade, "BuntRating"), "B");
    EXPECT_EQ(number(handMade, "SBRating"), 11);
    EXPECT_EQ(number(handMade, "vsRPowerRating"), 5) << "the first row's";
    EXPECT_EQ(text(handMade, "Pos1"), "C");
    EXPECT_EQ(text(handMade, "Pos2"), "LF");
    EXPECT_FALSE(handMade.has(QStringLiteral("Pos1ErrorRating")));
    EXPECT_EQ(number(handMade, "CatcherIRating"), 1);
}

TEST(ImportSheetPitchers, EachRecordOfANameTakesItsOwnBattingRow)
{
    // A starter and a reliever of one name with batting rows that differ, told apart by the
    // number beside them; the chances written right of a pitching chart are in 210ths.
    ImportWorkbookFixture book;
    for (int row : {20, 22}) {
        book.text(row, 2, QStringLiteral("Tudor"));
        book.text(row, col(16), QStringLiteral("1+"));
    }
    book.number(20, 39, 9); // the first chance column: strikeouts
    book.text(23, 2, QStringLiteral("Dayley"));
    book.text(27, 2, QStringLiteral("Tudor  P -1A"));
    book.number(27, 45, 2);
    book.text(27, 33, QStringLiteral("A"));
    book.text(28, 2, QStringLiteral("Tudor  P +2B, C  Z"));
    book.number(28, 45, 1);
    book.text(28, 33, QStringLiteral("B"));
    book.text(28, 37, QStringLiteral("A")); // a hand-made sheet's bunt mark gives way to the workbook's
    book.text(29, 2, QStringLiteral("Dayley  +1  C I"));
    const auto pitchers = ImportSheetPitchers(book.written(), {0, 0, 20, 20, 22, 24}, QStringLiteral("NEW"));
    ASSERT_EQ(pitchers.size(), 3u);
    const ImportedRow& starter = pitchers[0];
    EXPECT_DOUBLE_EQ(number(starter, "SOChance"), 9.0 / 210);
    EXPECT_DOUBLE_EQ(number(starter, "AllowHitChance"), 4.0 / 210);
    EXPECT_EQ(number(starter, "Pos1Rating"), 2);
    EXPECT_EQ(text(starter, "Pos2"), "C");
    EXPECT_EQ(text(starter, "Pos2ErrorRating"), "Z");
    EXPECT_EQ(text(starter, "BuntRating"), "B");
    const ImportedRow& reliever = pitchers[1];
    EXPECT_EQ(text(reliever, "pitcherType"), "R");
    EXPECT_EQ(number(reliever, "Pos1Rating"), -1);
    EXPECT_EQ(text(reliever, "Pos1ErrorRating"), "A");
    EXPECT_EQ(text(reliever, "BuntRating"), "A");
    // A pitcher's row has no catcher marks to set: the mark his text carries is passed over.
    const ImportedRow& dayley = pitchers[2];
    EXPECT_EQ(text(dayley, "Pos2"), "C");
    EXPECT_FALSE(dayley.has(QStringLiteral("CatcherIRating")));
}

// A name cell wrapped over lines, or holding a tab, gives the name on one line; a pitcher's name
// read so still finds his batting row written the same way.
TEST(ImportSheetPlayers, ANameWrappedInItsCellIsReadOnOneLine)
{
    ImportWorkbookFixture book;
    layOutBatter(book);
    book.text(5, 2, QStringLiteral("  John\nSmith"));
    book.text(20, 2, QStringLiteral("John\nTudor"));
    book.text(22, 2, QStringLiteral("Ken\tDayley"));
    book.text(23, 2, QString());
    book.text(27, 2, QStringLiteral("Ken Dayley  +1")); // his batting row written on one line
    book.text(28, 2, QStringLiteral("John\nTudor  -1  OF+2"));
    const XlsxSheet& sheet = book.written();

    const auto batters = ImportSheetBatters(sheet, 5, 8, QStringLiteral("NEW"), alwaysLow);
    ASSERT_EQ(batters.size(), 1u);
    EXPECT_EQ(text(batters[0], "playerName"), "John Smith");
    const auto pitchers = ImportSheetPitchers(sheet, {0, 0, 20, 20, 22, 24}, QStringLiteral("NEW"));
    ASSERT_EQ(pitchers.size(), 2u);
    EXPECT_EQ(text(pitchers[0], "playerName"), "John Tudor");
    EXPECT_EQ(text(pitchers[0], "DefText"), "-1  OF+2");
    EXPECT_EQ(text(pitchers[1], "playerName"), "Ken Dayley");
    EXPECT_EQ(text(pitchers[1], "DefText"), "+1");
    EXPECT_EQ(findInColumn(sheet, 2, 26, 30, QStringLiteral("john tudor")), 28);
}

// The chances right of each chart, in every one of their columns: a count no chart can hold is
// refused with its worksheet, row, column and what it may be, and so are counts that together
// pass the chart's throws; a whole count from 0 to all of them is taken.
TEST(ImportSheetPlayers, ChancesNoChartCanHoldAreRefusedWithTheirPlace)
{
    const struct {
        const char* row;
        int sheetRow;
        int chances;
        int base;
    } rows[] = {
        {"a batter against left-handers", 5, 6, 216},
        {"a batter against right-handers", 6, 6, 216},
        {"a starter's pitching", 20, 8, 210},
        {"a pitcher's batting", 28, 6, 216},
    };
    const auto import = [](const XlsxSheet& sheet, int row) {
        if (row < 20)
            ImportSheetBatters(sheet, 5, 6, QStringLiteral("NEW"), alwaysLow);
        else
            ImportSheetPitchers(sheet, {0, 0, 20, 20, 0, 0}, QStringLiteral("NEW"));
    };
    const auto layOut = [](ImportWorkbookFixture& book) {
        book.text(5, 2, QStringLiteral("Boggs"));
        book.text(20, 2, QStringLiteral("Tudor"));
        book.text(28, 2, QStringLiteral("Tudor"));
    };
    const QString cannot = QStringLiteral("\nCannot continue with Import");
    const QString letters = QStringLiteral("AMANAOAPAQARASAT");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const double impossible[] = {-5, 3.5, 0.25, double(r.base) + 1, 99999, 1e9};
        for (int at = 0; at < r.chances; ++at) {
            const int column = 39 + at;
            for (double value : impossible) {
                ImportWorkbookFixture book;
                layOut(book);
                book.number(r.sheetRow, column, value);
                const XlsxSheet& sheet = book.written();
                EXPECT_EQ(refusalOf([&] { import(sheet, r.sheetRow); }),
                    QStringLiteral("Error with value of Excel cell Row: %1 Column: %2 (%3) of worksheet \"Team\": %4 "
                                   "is found, a chance there is a whole number of %5ths from 0 to %5")
                            .arg(r.sheetRow)
                            .arg(column)
                            .arg(letters.mid(2 * at, 2), QString::number(value, 'g', 12))
                            .arg(r.base)
                        + cannot)
                    << column << ": " << value;
            }
        }
        // A text where the export wrote a count is damage, not a chance left out.
        ImportWorkbookFixture texted;
        layOut(texted);
        texted.text(r.sheetRow, 39, QStringLiteral("x35"));
        const XlsxSheet& textedSheet = texted.written();
        EXPECT_EQ(refusalOf([&] { import(textedSheet, r.sheetRow); }),
            QStringLiteral("Error with value of Excel cell Row: %1 Column: 39 (AM) of worksheet \"Team\": \"x35\" is "
                           "found, a chance there is a whole number of %2ths from 0 to %2")
                    .arg(r.sheetRow)
                    .arg(r.base)
                + cannot);
        // Together: the first column and the last hold more than the chart has.
        ImportWorkbookFixture over;
        layOut(over);
        over.number(r.sheetRow, 39, r.base / 2 + 1);
        over.number(r.sheetRow, 38 + r.chances, r.base / 2);
        const XlsxSheet& overSheet = over.written();
        EXPECT_EQ(refusalOf([&] { import(overSheet, r.sheetRow); }),
            QStringLiteral("Error with value of Excel cells Row: %1 Columns: 39 to %2 (AM to %3) of worksheet "
                           "\"Team\": the chances add up to %4 of %5 throws; together they may hold at most %5")
                    .arg(r.sheetRow)
                    .arg(38 + r.chances)
                    .arg(letters.mid(2 * (r.chances - 1), 2))
                    .arg(r.base + 1)
                    .arg(r.base)
                + cannot);
        // The whole chart, and nothing, are chances it can hold.
        ImportWorkbookFixture whole;
        layOut(whole);
        whole.number(r.sheetRow, 39, r.base - 10);
        whole.number(r.sheetRow, 40, 10);
        whole.number(r.sheetRow, 41, 0);
        const XlsxSheet& wholeSheet = whole.written();
        EXPECT_EQ(refusalOf([&] { import(wholeSheet, r.sheetRow); }), QString());
    }
}

// A player's name emptied in the spreadsheet program, or a row put in among the players, keeps the
// colour of the rows around it: the players below it are not dropped without a word. An empty
// name cell without colour ends the rows as before.
TEST(ImportSheetPlayers, AnEmptiedNameAmongThePlayersIsRefusedWithItsPlace)
{
    ImportWorkbookFixture book;
    for (int row = 5; row <= 10; ++row)
        book.fill(row, 2, Green);
    for (int row : {5, 6, 9, 10})
        book.text(row, 2, QStringLiteral("Batter %1").arg(row));
    for (int row = 20; row <= 23; ++row) {
        book.fill(row, 2, Red);
        if (row != 21)
            book.text(row, 2, QStringLiteral("Pitcher %1").arg(row));
    }
    book.text(30, 2, QStringLiteral("After a white row"));
    const XlsxSheet& sheet = book.written();
    EXPECT_EQ(refusalOf([&] { ImportSheetBatters(sheet, 5, 10, "NEW", alwaysLow); }),
        "Error with value of Excel cell Row: 7 Column: 2 (B) of worksheet \"Team\": the name is empty, yet row 9 is "
        "filled in below it. Give the row its player or delete it, and import again.\nCannot continue with "
        "Import");
    EXPECT_EQ(refusalOf([&] {
        ImportSheetPitchers(sheet, {0, 0, 20, 23, 0, 0}, "NEW");
    }),
        "Error with value of Excel cell Row: 21 Column: 2 (B) of worksheet \"Team\": the name is empty, yet row 22 is "
        "filled in below it. Give the row its player or delete it, and import again.\nCannot continue with "
        "Import");
    EXPECT_EQ(ImportSheetBatters(sheet, 5, 6, "NEW", alwaysLow).size(), 1u);
    EXPECT_EQ(ImportSheetBatters(sheet, 9, 31, "NEW", alwaysLow).size(), 1u) << "a white row ends the batters";
    EXPECT_EQ(ImportSheetPitchers(sheet, {0, 0, 22, 31, 0, 0}, "NEW").size(), 2u);
}

// A name cell cleared with the space bar holds blanks, not a name: it is read as an empty name
// cell, not as a player without a name.
TEST(ImportSheetPlayers, ANameOfBlanksOnlyIsNoName)
{
    for (const char* blanks : {" ", "   ", "\t "}) {
        ImportWorkbookFixture book;
        for (int row = 5; row <= 8; ++row)
            book.fill(row, 2, Green);
        book.text(5, 2, QString::fromLatin1(blanks));
        book.text(6, 2, QStringLiteral("SS"));
        book.text(7, 2, QStringLiteral("Batter 7"));
        book.text(8, 2, QStringLiteral("1B"));
        for (int row : {20, 21})
            book.fill(row, 2, Red);
        book.text(20, 2, QString::fromLatin1(blanks));
        book.text(21, 2, QStringLiteral("Pitcher 21"));
        book.text(30, 2, QString::fromLatin1(blanks));
        book.text(31, 2, QStringLiteral("Below a white row"));
        const XlsxSheet& sheet = book.written();
        EXPECT_EQ(refusalOf([&] { ImportSheetBatters(sheet, 5, 8, "NEW", alwaysLow); }),
            "Error with value of Excel cell Row: 5 Column: 2 (B) of worksheet \"Team\": the name is empty, yet row 6 "
            "is filled in below it. Give the row its player or delete it, and import again.\nCannot continue with "
            "Import")
            << '"' << blanks << '"';
        EXPECT_EQ(refusalOf([&] {
            ImportSheetPitchers(sheet, {0, 0, 20, 21, 0, 0}, "NEW");
        }),
            "Error with value of Excel cell Row: 20 Column: 2 (B) of worksheet \"Team\": the name is empty, yet row 21 "
            "is filled in below it. Give the row its player or delete it, and import again.\nCannot continue with "
            "Import")
            << '"' << blanks << '"';
        EXPECT_TRUE(ImportSheetBatters(sheet, 30, 31, "NEW", alwaysLow).empty()) << '"' << blanks << '"';
        EXPECT_TRUE(ImportSheetPitchers(sheet, {0, 0, 30, 31, 0, 0}, "NEW").empty()) << '"' << blanks << '"';
    }
}
