// Reading .xlsx workbooks: sheets, cells by reference, shared and inline strings, numbers, and
// the refusal of files that are no .xlsx workbook or that climb out of their package.
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <utility>
#include <vector>

namespace {

// Each test works in its own temporary folder. The error text is shared by open() and the tests'
// calls of sheet(), so it has to be checked before the next call that may set it.
class XlsxWorkbookTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A package of the given parts, written with libzip.
    QString writePackage(const char* name, const std::vector<std::pair<const char*, QByteArray>>& parts)
    {
        const QString file = path(name);
        // ZIP_TRUNCATE replaces an archive of the same name, which lets a test write one file name
        // repeatedly.
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [part, bytes] : parts) {
            // libzip neither copies nor frees these bytes and reads them in zip_close. A temporary
            // list passed as the argument is good enough, since it lives until the call of
            // writePackage ends.
            zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
            zip_file_add(archive, part, source, ZIP_FL_OVERWRITE);
        }
        zip_close(archive);
        return file;
    }

    std::unique_ptr<XlsxWorkbook> open(const QString& file)
    {
        // Clears the reason left by an earlier refusal, so that it cannot be taken for this
        // file's.
        error.clear();
        return XlsxWorkbook::open(file, error);
    }

    QTemporaryDir dir;
    QString error;
};

// The smallest package: a workbook of one sheet whose part is named by its relationship.
std::vector<std::pair<const char*, QByteArray>> minimalParts(const QByteArray& sheetXml)
{
    // The sheet's target starts with a slash and counts from the package root, while "strings.xml"
    // counts from xl; both forms must resolve. String 1 is joined from its two runs without the
    // phonetic text in rPh, and string 2 keeps its leading blanks and has _x000D_ read as a
    // carriage return.
    return {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml",
            R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
            R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
            R"(<sheets><sheet name="Data" sheetId="1" r:id="rId7"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId7" Type="http://x/worksheet" Target="/xl/worksheets/data.xml"/>)"
            R"(<Relationship Id="rId8" Type="http://x/sharedStrings" Target="strings.xml"/></Relationships>)"},
        {"xl/strings.xml",
            R"(<sst><si><t>plain</t></si><si><r><t>rich </t></r><r><t>text</t></r><rPh><t>x</t></rPh></si>)"
            R"(<si><t xml:space="preserve">  blanks_x000D_</t></si></sst>)"},
        {"xl/worksheets/data.xml", sheetXml},
    };
}

TEST_F(XlsxWorkbookTest, AWrittenWorkbookReadsBackSheetByNameAndCellByReference)
{
    const QString file = path("written.xlsx");
    // The library's positions start at 0 and cell references at 1, so row 2, column 24 is read
    // back as Y3.
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* first = workbook_add_worksheet(book, "1975 Season");
    lxw_worksheet* second = workbook_add_worksheet(book, "Other");
    worksheet_write_string(first, 0, 0, "Name", nullptr);
    worksheet_write_string(first, 2, 1, "Fred Lynn", nullptr);
    worksheet_write_number(first, 2, 24, 152, nullptr);
    worksheet_write_number(first, 3, 0, 0.25, nullptr);
    worksheet_write_number(first, 3, 1, 1e20, nullptr);
    worksheet_write_boolean(first, 3, 2, 1, nullptr);
    // The library does not work formulas out; the last argument is the value stored with this one,
    // 0.25 * 4 = 1.
    worksheet_write_formula_num(first, 3, 3, "=A4*4", nullptr, 1);
    // A blank is stored only if it has a format, so one is added here to get a cell without a
    // value into the file.
    worksheet_write_blank(first, 3, 4, workbook_add_format(book));
    worksheet_write_number(second, 0, 0, 7, nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    auto workbook = open(file);
    ASSERT_TRUE(workbook) << error.toStdString();
    EXPECT_EQ(workbook->sheetNames(), QStringList({"1975 Season", "Other"}));
    // The name is written in other capitals than in the file: sheets are found without regard to
    // case.
    const XlsxSheet* sheet = workbook->sheet(QStringLiteral("1975 SEASON"), error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->cell(u"A1").text(), "Name");
    EXPECT_EQ(sheet->cell(3, 2).text(), "Fred Lynn");
    EXPECT_EQ(sheet->cell(u"Y3").kind, XlsxCell::Kind::Number);
    EXPECT_EQ(sheet->cell(u"y3").text(), "152");
    EXPECT_EQ(sheet->cell(u"A4").text(), "0.25");
    EXPECT_EQ(sheet->cell(u"B4").text(), "1E+20");
    EXPECT_EQ(sheet->cell(u"C4").kind, XlsxCell::Kind::Boolean);
    EXPECT_EQ(sheet->cell(u"D4").toNumber(), 1.0); // a formula's cached value
    EXPECT_TRUE(sheet->cell(u"E4").isEmpty()); // formatted, no value
    EXPECT_TRUE(sheet->cell(u"Z3").isEmpty());
    EXPECT_TRUE(sheet->cell(u"not a cell").isEmpty());
    // Row 4 is the last one written, index 3 for the library.
    EXPECT_EQ(sheet->lastRow(), 4);
    EXPECT_EQ(workbook->sheet(QStringLiteral("Other"), error)->cell(1, 1).toNumber(), 7.0);

    // An unknown name gives null and a reason, and the workbook itself stays open.
    EXPECT_EQ(workbook->sheet(QStringLiteral("1976 Season"), error), nullptr);
    EXPECT_EQ(error, "it has no worksheet named \"1976 Season\"");
}

TEST_F(XlsxWorkbookTest, StringsOfEveryKindAndCellsWithoutAReference)
{
    // The elements carry a namespace prefix, which the reader must see past. Only the first cell
    // has a reference, so each cell after it takes the next column: B2, then C2 up to H2. The
    // second row has no number and becomes row 3, starting again at column A.
    const QString file = writePackage("strings.xlsx",
        minimalParts(R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                     R"(<x:sheetData><x:row r="2"><x:c r="B2" t="s"><x:v>0</x:v></x:c>)"
                     R"(<x:c t="s"><x:v>1</x:v></x:c><x:c t="s"><x:v>2</x:v></x:c>)"
                     R"(<x:c t="inlineStr"><x:is><x:t>inline</x:t></x:is></x:c><x:c t="str"><x:v>formula</x:v></x:c>)"
                     R"(<x:c t="e"><x:v>#DIV/0!</x:v></x:c><x:c><x:v> 12.5 </x:v></x:c></x:row>)"
                     R"(<x:row><x:c><x:v>3</x:v></x:c></x:row></x:sheetData></x:worksheet>)"));
    auto workbook = open(file);
    ASSERT_TRUE(workbook) << error.toStdString();
    const XlsxSheet* sheet = workbook->sheet(QStringLiteral("Data"), error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->cell(u"B2").text(), "plain");
    EXPECT_EQ(sheet->cell(u"C2").text(), "rich text");
    EXPECT_EQ(sheet->cell(u"D2").text(), "  blanks\r");
    EXPECT_EQ(sheet->cell(u"E2").text(), "inline");
    EXPECT_EQ(sheet->cell(u"F2").text(), "formula");
    EXPECT_EQ(sheet->cell(u"G2").kind, XlsxCell::Kind::Error);
    // An error cell has a text but no number, so it must not be read as 0.
    EXPECT_EQ(sheet->cell(u"G2").toNumber(), std::nullopt);
    // The blanks around 12.5 in the file do not stop it from being a number.
    EXPECT_EQ(sheet->cell(u"H2").toNumber(), 12.5);
    EXPECT_EQ(sheet->cell(u"A3").toNumber(), 3.0); // a row without its number follows the one before
}

TEST_F(XlsxWorkbookTest, FilesThatAreNoUsableWorkbookAreRefusedWithAReason)
{
    QFile old(path("old.xls"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // 8 + 504 = 512 bytes, all zero after the first eight, so the opening bytes alone have to
    // identify the format.
    old.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    old.close();
    QFile text(path("text.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Plain text under an .xlsx name: the content decides, not the extension.
    text.write("Name,AB\n");
    text.close();
    // The package is complete apart from the added part, so the refusal can come only from that
    // part's name.
    auto climbing = minimalParts("<worksheet/>");
    climbing.emplace_back("../outside.xml", "<x/>");
    // Index 9 is beyond the three shared strings, which are numbered 0 to 2.
    auto badString = minimalParts(R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>9</v></c></row>)"
                                  R"(</sheetData></worksheet>)");

    // The packages are written while this table is built, so the files exist before the loop opens
    // the first one.
    const struct {
        QString file;
        const char* reason;
    } cases[] = {
        {path("missing.xlsx"), "the file cannot be opened"},
        {old.fileName(), "it is in the old .xls format, or encrypted"},
        {text.fileName(), "it is not a workbook in the .xlsx format"},
        {writePackage("climbing.xlsx", climbing), "it holds a part named \"../outside.xml\", which no workbook has"},
        {writePackage("nosheets.xlsx", {{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}),
            "it has no worksheets"},
        {writePackage("damaged.xlsx", {{"xl/workbook.xml", "<workbook><sheets>"}}),
            "its part xl/workbook.xml is damaged"},
        {writePackage(
             "saved.xlsx", {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", "<x/>"}}),
            "it is an OpenDocument spreadsheet (.ods), not an .xlsx workbook; save it as an Excel 2007-365 "
            "workbook (.xlsx) in the spreadsheet program"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(open(c.file), nullptr) << c.file.toStdString();
        EXPECT_EQ(error, QLatin1String(c.reason)) << c.file.toStdString();
    }

    // The file opens, and the bad string index is reported when the sheet is asked for.
    auto workbook = open(writePackage("badstring.xlsx", badString));
    ASSERT_TRUE(workbook) << error.toStdString();
    EXPECT_EQ(workbook->sheet(QStringLiteral("Data"), error), nullptr);
    EXPECT_EQ(error, "its part xl/worksheets/data.xml names a string it does not have");

    // A number that is none, and a formula saved without its value by a program that does not work
    // formulas out, name their cell.
    const struct {
        const char* cell;
        const char* reason;
    } numbers[] = {
        {R"(<c r="B2"><v>1,5</v></c>)", R"(its part xl/worksheets/data.xml holds "1,5" as the number of cell B2)"},
        {R"(<c r="C3"><f>1+1</f><v></v></c>)",
            "its cell C3 holds a formula whose value was not saved with it; open the workbook in a spreadsheet "
            "program and save it again"},
    };
    // Every pass rewrites number.xlsx. The row has no number and would count as row 1, but the
    // messages name B2 and C3, so a cell's own reference comes first.
    for (const auto& number : numbers) {
        auto read = open(writePackage("number.xlsx",
            minimalParts(QByteArray("<worksheet><sheetData><row>") + number.cell + "</row></sheetData></worksheet>")));
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->sheet(QStringLiteral("Data"), error), nullptr);
        EXPECT_EQ(error.toStdString(), number.reason);
    }
}

TEST(XlsxCellReference, LettersAndDigitsWithinTheSheet)
{
    // XFD1048576 is the last cell of a sheet: X, F, D are 24, 6, 4, and 24 * 676 + 6 * 26 + 4 =
    // 16384. One column or one row further is refused. Rows count from 1, so A0 is refused too;
    // small letters are accepted and dollar signs are not.
    const struct {
        const char* reference;
        std::optional<XlsxCellPosition> position;
    } cases[] = {{"A1", XlsxCellPosition{1, 1}}, {"b3", XlsxCellPosition{3, 2}}, {"AW12", XlsxCellPosition{12, 49}},
        {"XFD1048576", XlsxCellPosition{1048576, 16384}}, {"XFE1", std::nullopt}, {"A1048577", std::nullopt},
        {"A0", std::nullopt}, {"1A", std::nullopt}, {"A", std::nullopt}, {"$A$1", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(parseCellReference(QString::fromLatin1(c.reference)), c.position) << c.reference;
    // The letters have no zero digit, so 26 is still the single letter Z and 27 starts again with
    // AA. 49 is 1 * 26 + 23, giving A and W.
    EXPECT_EQ(columnLetters(1), "A");
    EXPECT_EQ(columnLetters(26), "Z");
    EXPECT_EQ(columnLetters(27), "AA");
    EXPECT_EQ(columnLetters(49), "AW");
}

} // namespace
