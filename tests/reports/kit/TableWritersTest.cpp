// One table written as text, HTML and a workbook: each read back to the texts it shows must give
// the same table (the cross-format probe), and the workbook keeps its looks and widths.
#include "reports/kit/TableWriters.h"
#include "reports/kit/ReportTable.h"
#include "reports/kit/ResultLines.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

using Row = TableRow::Role;

// Builds the table that the fixture tests share: a header, two players and a totals row, eight
// columns wide. The values sit where writers could differ: 0.3675, 3.455 and 809.95 need rounding,
// 137 outs need the innings form, and there are zeros, an empty cell, records kept as text, markup
// characters in the title and a letter outside ASCII.
ReportTable battingTable()
{
    ReportTable table;
    table.title = "1985 Boston Red Sox <&> Batting";
    for (const char* heading : {"Name", "AB", "AVG", "OPS", "RC", "IP", "ERA", "Rec"})
        table.columns.push_back({heading});
    // The title and the columns must be filled in before this call, because the header row is made
    // from them; the title takes the place of "Name" in the first cell.
    table.rows.push_back(table.headerRow());
    table.rows.push_back({Row::Player,
        {ReportCell::textCell("Wade Boggs"), ReportCell::count(653), ReportCell::real(0.3675, Mask::Rate),
            ReportCell::real(0.928, Mask::RateWithZero), ReportCell::real(142.349, Mask::OneDecimal),
            ReportCell::innings(0), ReportCell::real(0, Mask::TwoDecimals), ReportCell::textCell("7-3")}});
    table.rows.push_back({Row::Player,
        {ReportCell::textCell(QString::fromUtf16(u"Jos\u00e9 O'Neill")), ReportCell::count(0),
            ReportCell::real(0, Mask::Rate), ReportCell::real(1, Mask::RateWithZero),
            ReportCell::real(0, Mask::OneDecimal), ReportCell::innings(137), ReportCell::real(3.455, Mask::TwoDecimals),
            ReportCell::empty()}});
    table.rows.push_back({Row::Totals,
        {ReportCell::textCell("Totals"), ReportCell::count(5720), ReportCell::real(0.282, Mask::Rate),
            ReportCell::real(0.787, Mask::RateWithZero), ReportCell::real(809.95, Mask::OneDecimal),
            ReportCell::innings(4341), ReportCell::real(4.06, Mask::TwoDecimals), ReportCell::textCell("W3")}});
    return table;
}

using Texts = std::vector<QStringList>;

// Turns the text output back into cells. Trimming removes the padding of the names, and skipping
// empty parts drops the piece after the final line break, but it would drop a blank row of a table
// as well.
Texts fromText(const QString& text)
{
    Texts rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Empty cells are kept here, so the missing "Rec" of the second player still counts as the
        // eighth text, and a tab at the end of a line would show up as a ninth.
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.push_back(cells);
    }
    return rows;
}

// Reads back the lines that hold a whole row from <tr> to </tr> and skips the others, so the
// writer has to keep each row on one line.
Texts fromHtml(const QString& html)
{
    Texts rows;
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*)</tr>"));
    // The lazy match stops at the first </td>; a greedy one would swallow the whole row as a
    // single cell.
    static const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    for (const QString& line : html.split(QStringLiteral("\r\n"))) {
        const auto row = rowPattern.match(line);
        if (!row.hasMatch())
            continue;
        QStringList cells;
        // Tags are removed while the text is still escaped, and entities are decoded after that.
        // The other way round, the "<&>" of the title would look like a tag and vanish.
        for (const auto& cell : cellPattern.globalMatch(row.captured(1)))
            cells << QTextDocumentFragment::fromHtml(cell.captured(1).remove(tags)).toPlainText();
        rows.push_back(cells);
    }
    return rows;
}

// A cell as the spreadsheet shows it: a number through its format with the kit's masks. Innings
// ("#0.0") are compared as typed: the workbook shows 3 outs as 1.0 where the text writes 1.
QString shown(const XlsxCell& cell, const XlsxCellStyle& style)
{
    if (cell.kind != XlsxCell::Kind::Number || style.numberFormat == maskText(Mask::ShortDecimal))
        return cell.text();
    // The format string picks the mask: 0.3675 stored with the format of Mask::Rate is shown as
    // .368. A number whose format matches none of the masks falls through to its plain text.
    for (Mask mask : {Mask::Rate, Mask::RateWithZero, Mask::TwoDecimals, Mask::OneDecimal, Mask::ShortDecimal,
             Mask::Whole, Mask::Digits})
        if (style.numberFormat == maskText(mask))
            return maskedText(cell.number, mask);
    return cell.text();
}

// Rows and columns count from 1, and the caller gives the size, so cells written outside that area
// are not noticed here.
Texts fromSheet(const XlsxSheet& sheet, int rows, int columns)
{
    Texts texts;
    for (int row = 1; row <= rows; ++row) {
        QStringList cells;
        for (int column = 1; column <= columns; ++column)
            cells << shown(sheet.cell(row, column), sheet.style(row, column));
        texts.push_back(cells);
    }
    return texts;
}

// Sends a sheet through a real file, so the tests see what a reader of the workbook gets and not
// what the writer holds in memory.
class TableWriters : public ::testing::Test {
protected:
    // Returns null if the workbook does not open, so callers assert the result before using it.
    // The workbook stays in the fixture because the returned sheet comes from it; a second call
    // replaces it, so finish with the earlier sheet first.
    const XlsxSheet* readBack(const XlsxOutSheet& sheet)
    {
        const XlsxWriteResult written = xlsxWorkbookBytes({sheet});
        EXPECT_TRUE(written.bytes) << written.error.toStdString();
        const QString path = dir.filePath("table.xlsx");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // If writing gave no bytes, an empty file is stored and the test goes on to report the
        // reader's error too.
        file.write(written.bytes.value_or(QByteArray()));
        // Closing flushes the data before the workbook is opened by its path.
        file.close();
        QString error;
        workbook = XlsxWorkbook::open(path, error);
        EXPECT_TRUE(workbook) << error.toStdString();
        return workbook ? workbook->sheet(sheet.name(), error) : nullptr;
    }

    // Declared before the workbook so that it is destroyed after it: the workbook is released
    // before the folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<XlsxWorkbook> workbook;
};

} // namespace

TEST_F(TableWriters, TextHtmlAndWorkbookShowTheSameTable)
{
    const ReportTable table = battingTable();
    ResultLines text;
    writeTableText(table, {}, text);
    ResultLines html;
    writeTableHtml(table, {}, html);
    XlsxOutSheet sheet("Team Stats");
    // The result is the next free row: four rows written from row 1 leave row 5.
    EXPECT_EQ(writeTableXlsx(table, {}, sheet), 5);
    const XlsxSheet* read = readBack(sheet);
    ASSERT_TRUE(read);

    // Worked values: 4341 outs are exactly 1447 innings, so no ".0" appears; 809.95 rounds up to
    // 810.0 and 142.349 down to 142.3.
    const Texts expected{
        {"1985 Boston Red Sox <&> Batting", "AB", "AVG", "OPS", "RC", "IP", "ERA", "Rec"},
        {"Wade Boggs", "653", ".368", "0.928", "142.3", "0", "0.00", "7-3"},
        {QString::fromUtf16(u"Jos\u00e9 O'Neill"), "0", ".000", "1.000", "0.0", "45.2", "3.46", ""},
        {"Totals", "5720", ".282", "0.787", "810.0", "1447", "4.06", "W3"},
    };
    EXPECT_EQ(fromText(text.text()), expected);
    EXPECT_EQ(fromHtml(html.text()), expected);
    EXPECT_EQ(fromSheet(*read, 4, 8), expected);
    // Asserting instead of expecting ends the test at the first bad character rather than
    // reporting one failure for each.
    for (const QChar c : html.text())
        ASSERT_LT(c.unicode(), 128) << "the page is ASCII";
}

TEST_F(TableWriters, WorkbookCellsAreNumbersWithTheirLooks)
{
    const ReportTable table = battingTable();
    XlsxOutSheet sheet("Team Stats");
    XlsxDialect dialect;
    // Moves the whole table down: the header lands in row 7, the players in 8 and 9 and the totals
    // in 10, which is why the innings of the second player are in F9.
    dialect.firstRow = 7;
    dialect.columnWidths = {23.29, 7};
    writeTableXlsx(table, dialect, sheet);
    const XlsxSheet* read = readBack(sheet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cell(u"F9").number, 45.2) << "innings as typed";
    EXPECT_EQ(read->style(9, 6).numberFormat, "#0.0");
    EXPECT_EQ(read->cell(u"H8").kind, XlsxCell::Kind::Text) << "a record is never a date";
    EXPECT_EQ(read->cell(u"B8").number, 653);
    const XlsxCellStyle heading = read->style(7, 2);
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.fill, 0xD9D9D9u);
    EXPECT_EQ(heading.bottom, "thin");
    EXPECT_EQ(heading.fontName, "Liberation Sans");
    EXPECT_EQ(heading.fontSize, 10);
    EXPECT_TRUE(read->style(10, 1).bold) << "totals";
    EXPECT_FALSE(read->style(8, 1).bold);
    // A missing width reads as 0 and fails the comparison, with no access to an empty optional.
    EXPECT_NEAR(read->columnWidth(1).value_or(0), 23.29, 0.01);
    EXPECT_NEAR(read->columnWidth(2).value_or(0), 7, 0.01);
}

TEST_F(TableWriters, ReportColoursPaintRowsAndInvertHeaders)
{
    const ReportTable table = battingTable();
    XlsxOutSheet sheet("Colours");
    writeTableXlsx(table, {1, ReportColours{0x003F40, 0xFFFFFF}, {}}, sheet);
    const XlsxSheet* read = readBack(sheet);
    ASSERT_TRUE(read);
    // The header has the pair swapped, white behind 403F00, while the player row below uses it the
    // right way round.
    EXPECT_EQ(read->style(1, 1).fill, 0xFFFFFFu);
    EXPECT_EQ(read->style(1, 1).fontColor, 0x403F00u);
    EXPECT_EQ(read->style(2, 3).fill, 0x403F00u);
    EXPECT_EQ(read->style(2, 3).fontColor, 0xFFFFFFu);
    EXPECT_EQ(read->style(2, 3).numberFormat, "#.000") << "the paint keeps the cell's format";

    ResultLines html;
    HtmlDialect dialect;
    dialect.colours = htmlColoursOf(0x003F40, 0xFFFFFF);
    dialect.widths = {"16%", "4%"};
    writeTableHtml(table, dialect, html);
    const QStringList lines = html.text().split("\r\n");
    // The first line comes before the rows, so the header is at index 1. Its cells carry the
    // inverted colours, while those of the player row carry just their widths.
    EXPECT_TRUE(lines[1].startsWith("<tr><td width='16%' bgcolor=#FFFFFF><font color=#403F00><b>1985 Boston Red Sox "
                                    "&lt;&amp;&gt; Batting</b></font></td><td width='4%' bgcolor=#FFFFFF>"));
    EXPECT_TRUE(lines[2].startsWith("<tr><td width='16%'>Wade Boggs</td><td width='4%'>653</td>"));
}

TEST(TableText, NamesArePaddedAndALongerNameIsWrittenWhole)
{
    ReportTable table;
    table.rows.push_back({Row::Player, {ReportCell::textCell("Boggs"), ReportCell::count(3)}});
    table.rows.push_back({Row::Blank, {}});
    table.rows.push_back({Row::Player, {ReportCell::textCell("A name longer than the field"), ReportCell::count(-1)}});
    ResultLines lines;
    // The dialect pads names to 10 characters, so "Boggs" gets five spaces, and ends every cell
    // with a tab, the last one included. The blank row becomes an empty line without tabs.
    writeTableText(table, {10, true}, lines);
    EXPECT_EQ(lines.text(), "Boggs     \t3\t\r\n\r\nA name longer than the field\t-1\t\r\n");
}

TEST(ResultLines, BytesTakenStayAsTheyWereWhileTheTextGoesOn)
{
    ResultLines lines;
    // Far less than what follows, so the buffer has to grow while text is being added.
    lines.reserve(8);
    lines << "<td>" << 12 << "</td>";
    lines.escaped(u"O'Neil & \u00e9");
    // Taken in the middle of the writing: the copy must keep its content when the same lines grow
    // by more than 300 characters afterwards.
    const QByteArray first = lines.bytes();
    lines.line(QStringLiteral("caf\u00e9"));
    ResultLines piece;
    piece << -7;
    lines << piece << QString(300, QLatin1Char('x'));
    EXPECT_EQ(first, QByteArray("<td>12</td>O&#39;Neil &amp; &#233;"));
    EXPECT_EQ(lines.bytes(), first + "caf\xc3\xa9\r\n-7" + QByteArray(300, 'x'));
    EXPECT_EQ(lines.text().size(), first.size() + 8 + 300);
}
