// An import worksheet searched down a column for a name, and shown as a preview grid.
#include "transfer/excel/SheetSearch.h"
#include "transfer/excel/SheetPreview.h"

#include "platform/ui/GridModel.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Each test gets a fresh workbook, written with libxlsxwriter and opened through XlsxWorkbook, and
// runs the column search or the preview on its one sheet. The writer counts rows and columns from
// 0 while the search and the sheet count from 1, so a cell written at (19, 1) is row 20, column 2
// in the expectations.
class ImportSheet : public ::testing::Test {
protected:
    ImportSheet()
    {
        const QString file = dir.filePath("import.xlsx");
        lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Cardinals");
        lxw_format* green = workbook_add_format(book);
        format_set_bg_color(green, 0x9EF971);
        format_set_bold(green);
        lxw_format* blueText = workbook_add_format(book);
        format_set_font_color(blueText, 0x0000FF);
        // Rows are picked around the limits the tests use: 149 becomes row 150, the last one
        // searched, and 150 becomes row 151, just past it.
        worksheet_write_string(sheet, 0, 0, "1985 St. Louis Cardinals", nullptr);
        worksheet_write_string(sheet, 3, 1, "Ozzie Smith  SS+3", green);
        worksheet_write_number(sheet, 3, 2, 12, blueText);
        worksheet_write_string(sheet, 19, 1, "John Tudor", nullptr); // the first cell of the range
        worksheet_write_string(sheet, 24, 1, "Bob Forsch  P+1", nullptr);
        worksheet_write_string(sheet, 29, 1, "john tudor  -1", nullptr);
        worksheet_write_string(sheet, 39, 1, "Ken Dayley", nullptr);
        worksheet_write_string(sheet, 149, 1, "Todd Worrell", nullptr);
        worksheet_write_string(sheet, 150, 1, "Jeff Lahti", nullptr);
        // Row 1050, column 37 is the last cell the preview takes; the next one stands one row and
        // one column beyond.
        worksheet_write_string(sheet, 1049, 36, "last", nullptr);
        worksheet_write_string(sheet, 1050, 37, "outside", nullptr);
        // Closing writes the file and frees the book with its sheets and formats, so it has to
        // come before the open.
        workbook_close(book);
        QString error;
        workbook = XlsxWorkbook::open(file, error);
        // Stays null when the file or the sheet can't be opened; each test asserts it before use.
        sheet_ = workbook ? workbook->sheet("Cardinals", error) : nullptr;
    }

    // Declared before the workbook, so the directory is removed only after the workbook is gone.
    QTemporaryDir dir;
    std::unique_ptr<XlsxWorkbook> workbook;
    const XlsxSheet* sheet_ = nullptr;
};

} // namespace

TEST_F(ImportSheet, ANameIsFoundBelowTheRangesFirstCellThenInIt)
{
    ASSERT_TRUE(sheet_);
    const struct {
        const char* name;
        int fromRow;
        std::optional<int> found;
    } cases[] = {
        {"John Tudor", 20, 30}, // letter case ignored; the range's first cell comes last
        {"Forsch", 20, 25}, // a name cell that also holds a defence text
        {"Dayley", 20, 40},
        {"Todd Worrell", 20, 150},
        {"Jeff Lahti", 20, std::nullopt}, // below row 150
        {"Ozzie Smith", 20, std::nullopt}, // above the range
        {"Ken Dayley", 40, 40}, // only the first cell holds it
        {"", 20, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findInColumn(*sheet_, 2, c.fromRow, 150, QString::fromLatin1(c.name)), c.found) << c.name;
    EXPECT_EQ(findInColumn(*sheet_, 3, 20, 150, "Tudor"), std::nullopt) << "another column";
    // Row 151 does hold the name, but a start below the last row leaves nothing to search.
    EXPECT_EQ(findInColumn(*sheet_, 2, 151, 150, "Lahti"), std::nullopt);
}

TEST_F(ImportSheet, ThePreviewShowsTheTopLeftAreaWithItsColours)
{
    ASSERT_TRUE(sheet_);
    const auto grid = sheetPreview(*sheet_);
    // 1050 sheet rows and 37 columns, plus one fixed row and column for the headings; grid indexes
    // therefore equal sheet rows and columns.
    EXPECT_EQ(grid->rows(), 1051);
    EXPECT_EQ(grid->cols(), 38);
    EXPECT_EQ(grid->fixedRows(), 1);
    EXPECT_EQ(grid->fixedCols(), 1);
    EXPECT_EQ(grid->text(0, 1), "A");
    // Column 37 is 26 + 11, hence "A" and then "K".
    EXPECT_EQ(grid->text(0, 37), "AK");
    EXPECT_EQ(grid->text(1050, 0), "1050");
    EXPECT_EQ(grid->text(1, 1), "1985 St. Louis Cardinals");
    EXPECT_EQ(grid->text(4, 2), "Ozzie Smith  SS+3");
    // The fill 0x9EF971 is red-green-blue; the grid holds blue highest, 0x71F99E, which is
    // 7469470.
    EXPECT_EQ(grid->cellBackColor(4, 2), 7469470u);
    EXPECT_TRUE(grid->cellFontBold(4, 2));
    EXPECT_EQ(grid->text(4, 3), "12");
    EXPECT_EQ(grid->cellForeColor(4, 3), 16711680u);
    EXPECT_EQ(grid->cellAlignment(4, 3), GridAlign::RightCenter);
    // A cell with only a font colour reports no fill at all, not white.
    EXPECT_EQ(grid->cellBackColor(4, 3), std::nullopt);
    EXPECT_EQ(grid->text(1050, 37), "last");
}
