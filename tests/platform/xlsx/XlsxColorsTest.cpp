// The colours the workbook reader reports: fills and fonts as the program's colour numbers, read
// back from workbooks the program writes, from workbooks laid out with libxlsxwriter (patterns,
// formatted rows and columns), and from a hand-made package (indexed and theme colours, tints,
// rows without cells).
#include "platform/xlsx/XlsxStyles.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <utility>
#include <vector>

namespace {

// This is 0xFFFFFF, white, and stands for a cell without a fill. A cell filled white would give
// the same number, so the number alone cannot tell the two apart.
constexpr std::uint32_t Unfilled = 16777215;

// A colour number (0x00BBGGRR) as the 0xRRGGBB a workbook states.
std::uint32_t rgbOf(std::uint32_t number)
{
    // Swaps the lowest and the third byte and keeps the middle one: 52377 is 0x00CC99 and becomes
    // 0x99CC00. The swap is its own inverse, so the tests also use it to turn an RGB value into a
    // colour number.
    return ((number & 0xff) << 16) | (number & 0xff00) | ((number >> 16) & 0xff);
}

// Gives each test its own temporary folder, removed with the fixture, and keeps the last opened
// workbook so that the sheet pointer from read() can be used after read() returns.
class XlsxColors : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Opens the file and hands back the named sheet, or null after a recorded failure. Callers
    // check the pointer with ASSERT_TRUE before they use it. Another call replaces the workbook
    // kept in the fixture.
    const XlsxSheet* read(const QString& file, const QString& sheetName)
    {
        QString error;
        workbook = XlsxWorkbook::open(file, error);
        EXPECT_TRUE(workbook) << error.toStdString();
        // EXPECT_TRUE records a failure but does not leave the function, so a workbook that did
        // not open has to be tested for again here.
        const XlsxSheet* sheet = workbook ? workbook->sheet(sheetName, error) : nullptr;
        EXPECT_TRUE(sheet) << error.toStdString();
        return sheet;
    }

    // Zips the given parts under their own names, which allows packages the writing libraries
    // would not produce. The parts have to stay alive until the archive is closed.
    QString writePackage(const char* name, const std::vector<std::pair<const char*, QByteArray>>& parts)
    {
        const QString file = path(name);
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [part, bytes] : parts) {
            // The last argument, 0, leaves the bytes in the caller's ownership: libzip does not
            // free them, and it reads them when the archive is closed.
            zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
            zip_file_add(archive, part, source, ZIP_FL_OVERWRITE);
        }
        // The archive is written to disk here, so the file can be read only after this call.
        zip_close(archive);
        return file;
    }

    QTemporaryDir dir;
    std::unique_ptr<XlsxWorkbook> workbook;
};

} // namespace

TEST_F(XlsxColors, TheImportsFillsAndFontColoursReadBackAsTheProgramsNumbers)
{
    // 255 is red and 16711680 is blue in this byte order, so a reader or writer that mixed up the
    // two ends would fail on this pair.
    const std::uint32_t fills[] = {7469470, 13434828, 6881207, 13434879, 255, 65280, 65535, 16711680};
    XlsxOutSheet sheet(QStringLiteral("Cardinals"));
    int row = 1;
    for (const std::uint32_t fill : fills) {
        sheet.setText(row, 2, QStringLiteral("Player %1").arg(row));
        // The writer takes RGB and the reader reports colour numbers, so the conversion is needed
        // on this side only.
        sheet.style(row, 2).fill = rgbOf(fill);
        // Column 3 gets its style before its text and column 2 the other way round, so neither
        // call may undo what the other set.
        sheet.style(row, 3).fontColor = rgbOf(52377);
        sheet.setText(row, 3, QStringLiteral("A"));
        ++row;
    }
    // After eight fills row is 9; this cell has a text but no style, for the defaults checked at
    // the end.
    sheet.setText(row, 2, QStringLiteral("unfilled"));
    const auto written = xlsxWorkbookBytes({sheet});
    ASSERT_TRUE(written.bytes) << written.error.toStdString();
    QFile file(path("written.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*written.bytes);
    // Closing flushes the buffered bytes, so the reader finds the whole file.
    file.close();

    const XlsxSheet* readBack = read(file.fileName(), QStringLiteral("Cardinals"));
    ASSERT_TRUE(readBack);
    // The array counts from 0 and the sheet's rows from 1: fills[0] was written to row 1.
    for (int at = 0; at < int(std::size(fills)); ++at) {
        EXPECT_EQ(readBack->interiorColor(at + 1, 2), fills[at]) << "row " << at + 1;
        EXPECT_EQ(readBack->fontColor(at + 1, 3), 52377u) << "row " << at + 1;
        EXPECT_EQ(readBack->style(at + 1, 2).fillPattern, "solid");
    }
    EXPECT_EQ(readBack->interiorColor(row, 2), Unfilled);
    EXPECT_EQ(readBack->interiorColor(500, 30), Unfilled) << "a cell the sheet does not have";
    EXPECT_EQ(readBack->fontColor(row, 2), 0u) << "the automatic font colour is black";
}

TEST_F(XlsxColors, PatternsAndFormattedRowsAndColumnsColourTheirCells)
{
    // libxlsxwriter counts rows and columns from 0 and the reader from 1, so what is written at
    // (4, 6) is read back at (5, 7).
    const QString file = path("formats.xlsx");
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Blocks");
    lxw_format* green = workbook_add_format(book);
    // A background colour without a pattern is written as a solid fill, so this format colours the
    // whole cell.
    format_set_bg_color(green, 0x00FF00);
    lxw_format* yellow = workbook_add_format(book);
    format_set_bg_color(yellow, 0xFFFF00);
    lxw_format* grey = workbook_add_format(book);
    // With a pattern the two colours have separate parts: red draws the dots and green lies behind
    // them. The reader reports the green.
    format_set_pattern(grey, LXW_PATTERN_GRAY_125);
    format_set_bg_color(grey, 0x00FF00);
    format_set_fg_color(grey, 0xFF0000);
    lxw_format* patternOnly = workbook_add_format(book);
    // This pattern has a line colour but no background, so the cell counts as unfilled although
    // something red is drawn in it.
    format_set_pattern(patternOnly, LXW_PATTERN_LIGHT_GRID);
    format_set_fg_color(patternOnly, 0xFF0000);
    lxw_format* redText = workbook_add_format(book);
    format_set_font_color(redText, 0xFF0000);
    // Row 5 green and column D yellow as a whole; in row 5 a cell of its own, unformatted.
    worksheet_set_row(sheet, 4, LXW_DEF_ROW_HEIGHT, green);
    // First and last column are both 3, which is D alone, the reader's column 4.
    worksheet_set_column(sheet, 3, 3, 10, yellow);
    worksheet_write_string(sheet, 4, 6, "own", redText);
    worksheet_write_string(sheet, 1, 1, "pattern", grey);
    worksheet_write_string(sheet, 2, 1, "lines only", patternOnly);
    // No format is passed for this cell, yet it must read back in its column's yellow.
    worksheet_write_string(sheet, 6, 3, "in the yellow column", nullptr);
    // Closing writes the file and frees the book with its sheets and formats, so none of those
    // pointers may be used afterwards.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    // The local variable hides the fixture's method of the same name, hence the this->.
    const XlsxSheet* read = this->read(file, QStringLiteral("Blocks"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->interiorColor(5, 2), 65280u) << "an empty cell of a row formatted green";
    // Column 30 lies far beyond the cells written, so the row's format has to answer for cells
    // that are not stored.
    EXPECT_EQ(read->interiorColor(5, 30), 65280u);
    EXPECT_EQ(read->interiorColor(9, 4), 65535u) << "an empty cell of a column formatted yellow";
    EXPECT_EQ(read->interiorColor(5, 4), 65280u) << "the row's format before the column's";
    EXPECT_EQ(read->interiorColor(7, 4), 65535u);
    EXPECT_EQ(read->fontColor(5, 7), 255u);
    EXPECT_EQ(read->interiorColor(2, 2), 65280u) << "a pattern's cell colour is its background";
    EXPECT_EQ(read->style(2, 2).fillPattern, "gray125");
    EXPECT_EQ(read->interiorColor(3, 2), Unfilled) << "pattern lines on the automatic background";
    EXPECT_EQ(read->interiorColor(9, 9), Unfilled);
}

TEST_F(XlsxColors, IndexedAndThemeColoursWithTheirTints)
{
    // A cell's s attribute picks an xf by position from 0, and the xf picks a font and a fill the
    // same way: s="1" is font 1 with fill 2. The workbook's own colour list has ten entries, 0 to
    // 9. Index 9 is therefore 123456, while 10 and 42 lie past its end and come from the legacy
    // palette.
    const QByteArray styles
        = R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<colors><indexedColors><rgbColor rgb="FF000000"/><rgbColor rgb="FFFFFFFF"/><rgbColor rgb="FFFF0000"/>)"
          R"(<rgbColor rgb="FF00FF00"/><rgbColor rgb="FF0000FF"/><rgbColor rgb="FFFFFF00"/><rgbColor rgb="FFFF00FF"/>)"
          R"(<rgbColor rgb="FF00FFFF"/><rgbColor rgb="FF000000"/><rgbColor rgb="FF123456"/></indexedColors></colors>)"
          R"(<fonts count="4"><font><sz val="11"/><color theme="1"/></font><font><color auto="1"/></font>)"
          R"(<font><color indexed="10"/></font><font><color indexed="64"/></font></fonts>)"
          R"(<fills count="8"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor indexed="42"/><bgColor indexed="64"/></patternFill></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor theme="4" tint="0.39997558519241921"/></patternFill></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor theme="5"/></patternFill></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor rgb="FF808080" tint="-0.5"/></patternFill></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor indexed="9"/></patternFill></fill>)"
          R"(<fill><patternFill patternType="solid"><fgColor theme="0" tint="-0.249977111117893"/></patternFill></fill>)"
          R"(</fills><cellXfs count="9"><xf fontId="0" fillId="0"/><xf fontId="1" fillId="2"/><xf fontId="2" fillId="3"/>)"
          R"(<xf fontId="3" fillId="4"/><xf fontId="0" fillId="5"/><xf fontId="0" fillId="6"/><xf fontId="0" fillId="7"/>)"
          R"(<xf fontId="0" fillId="1"/><xf fontId="2" fillId="0"/></cellXfs></styleSheet>)";
    // The theme's second accent is its own; the rest are the standard office colours.
    const QByteArray theme = R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">)"
                             R"(<a:themeElements><a:clrScheme name="Own">)"
                             R"(<a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>)"
                             R"(<a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>)"
                             R"(<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>)"
                             R"(<a:accent1><a:srgbClr val="4F81BD"/></a:accent1>)"
                             R"(<a:accent2><a:srgbClr val="123456"/></a:accent2>)"
                             R"(</a:clrScheme></a:themeElements></a:theme>)";
    // Columns 5 and 6 (E and F) share style 5. E1 is stored with style 0 and F1 is not stored,
    // which separates a cell's own style from its column's. Row 3 has a format and no cells; row 4
    // names a style without customFormat.
    const QByteArray sheetXml
        = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<cols><col min="5" max="6" width="9" style="5" customWidth="1"/></cols><sheetData>)"
          R"(<row r="1"><c r="A1" s="1" t="inlineStr"><is><t>indexed</t></is></c><c r="B1" s="2"/><c r="C1" s="3"/>)"
          R"(<c r="D1" s="4"/><c r="E1" s="0"/><c r="G1" s="6"/><c r="H1" s="7"/><c r="I1" s="8"/></row>)"
          R"(<row r="3" s="2" customFormat="1"/><row r="4" s="3"><c r="A4"><v>1</v></c></row>)"
          R"(</sheetData></worksheet>)";
    // Relationship targets are relative to the xl folder, so "worksheets/sheet1.xml" means the
    // part xl/worksheets/sheet1.xml. The styles and the theme are linked in the same way.
    const QString file = writePackage("handmade.xlsx",
        {{"[Content_Types].xml", "<Types/>"},
            {"xl/workbook.xml",
                R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                R"(<sheets><sheet name="Colours" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
            {"xl/_rels/workbook.xml.rels",
                R"(<Relationships><Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/sheet1.xml"/>)"
                R"(<Relationship Id="rId2" Type="http://x/styles" Target="styles.xml"/>)"
                R"(<Relationship Id="rId3" Type="http://x/theme" Target="theme/theme1.xml"/></Relationships>)"},
            {"xl/styles.xml", styles}, {"xl/theme/theme1.xml", theme}, {"xl/worksheets/sheet1.xml", sheetXml}});

    const XlsxSheet* sheet = read(file, QStringLiteral("Colours"));
    ASSERT_TRUE(sheet);
    // Fills are colour numbers, so the 95B3D7 of B1 is expected as 0xD7B395, which is 14136213. G1
    // shows that theme index 0 is the light colour lt1, although the theme lists dk1 first.
    const struct {
        const char* cell;
        std::uint32_t fill;
        std::uint32_t font;
    } cases[] = {
        {"A1", 13434828, 0}, // indexed 42 (CCFFCC) of the legacy palette; an automatic font
        {"B1", 14136213, 255}, // accent 1 (4F81BD) 40 % lighter is 95B3D7; font indexed 10, red
        {"C1", rgbOf(0x123456), 0}, // the theme's own accent 2; font indexed 64, the system's
        {"D1", 4144959, 0}, // 808080 half as light: 3F3F3F
        {"E1", Unfilled, 0}, // its own default style in a formatted column
        {"F1", rgbOf(0x123456),
            0}, // a cell the row lacks takes its column's style: indexed 9 of the workbook's own list
        {"G1", rgbOf(0xBFBFBF), 0}, // white 25 % darker
        {"H1", Unfilled, 0}, // the gray125 pattern of every workbook, without colours
        {"I1", Unfilled, 255}, {"B3", 14136213, 255}, // a row formatted as a whole, without cells
        {"A4", Unfilled, 0}, // a row style without customFormat is not the cells' format
    };
    for (const auto& c : cases) {
        // Turns "B3" into row 3, column 2, both counted from 1 as the colour methods expect.
        const auto at = parseCellReference(QString::fromLatin1(c.cell));
        ASSERT_TRUE(at);
        EXPECT_EQ(sheet->interiorColor(at->row, at->column), c.fill) << c.cell;
        EXPECT_EQ(sheet->fontColor(at->row, at->column), c.font) << c.cell;
    }
}

// The accent's shades a spreadsheet offers: 40 % lighter, 25 % and 50 % darker.
TEST(XlsxTint, LightensTowardWhiteAndDarkensTowardBlack)
{
    // These values are RGB, not colour numbers. The tint works on the lightness, midway between
    // the largest and smallest channel: (BD + 4F) / 2 is 134, and 134 * 0.6 + 255 * 0.4 is about
    // 182, the midpoint of D7 and 95.
    EXPECT_EQ(tintedColor(0x4F81BD, 0.39997558519241921), 0x95B3D7u);
    // The lightness falls from 134 to about 100, the midpoint of 92 and 36. Scaling each channel
    // by 0.75 would turn 4F into 3B and not the expected 36.
    EXPECT_EQ(tintedColor(0x4F81BD, -0.249977111117893), 0x366092u);
    EXPECT_EQ(tintedColor(0x4F81BD, -0.499984740745262), 0x244062u);
    // The ends of the range give pure white and pure black whatever the colour, and a tint of 0
    // must return it without any rounding loss.
    EXPECT_EQ(tintedColor(0x123456, 1.0), 0xFFFFFFu);
    EXPECT_EQ(tintedColor(0x123456, -1.0), 0x000000u);
    EXPECT_EQ(tintedColor(0x123456, 0), 0x123456u);
}
