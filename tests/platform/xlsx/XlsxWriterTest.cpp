// Writing .xlsx workbooks and reading them back: values, dates, cell styles, pictures drawn at
// their size in points whatever their resolution, a picture that cannot be read, numbers
// written with a point under a decimal-comma locale, and a workbook the disk has no room for.
#include "platform/xlsx/XlsxWriter.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "support/FileSizeLimit.h"
#include "support/OpenFileLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

namespace xlsx_writer_tests {
namespace {

class XlsxWriterRoundTrip : public ::testing::Test {
protected:
    // The sheets written and read back; the reader's sheet of that name.
    const XlsxSheet* writeAndRead(const std::vector<XlsxOutSheet>& sheets, const QString& name)
    {
        result = xlsxWorkbookBytes(sheets);
        EXPECT_TRUE(result.bytes.has_value()) << result.error.toStdString();
        if (!result.bytes)
            return nullptr;
        const QString path = dir.filePath(QStringLiteral("written.xlsx"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*result.bytes);
        file.close();
        QString error;
        workbook = XlsxWorkbook::open(path, error);
        EXPECT_TRUE(workbook) << error.toStdString();
        return workbook ? workbook->sheet(name, error) : nullptr;
    }

    QString picture(const char* name, const char* format, int width, int height, int dotsPerInch)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setDotsPerMeterX(int(dotsPerInch / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dotsPerInch / 0.0254 + 0.5));
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QTemporaryDir dir;
    XlsxWriteResult result;
    std::unique_ptr<XlsxWorkbook> workbook;
};

} // namespace

TEST_F(XlsxWriterRoundTrip, ValuesAndStylesReadBackAsWritten)
{
    XlsxOutSheet sheet(QStringLiteral("Box Score"));
    sheet.setText(1, 2, QStringLiteral("Smith & <Sons>"));
    sheet.setNumber(2, 3, 0.25);
    sheet.style(2, 3).numberFormat = QStringLiteral("#.000");
    sheet.setDate(3, 1, QDate(1985, 5, 10));
    XlsxStyle& styled = sheet.style(3, 1);
    styled.bold = true;
    styled.align = XlsxStyle::Align::Center;
    styled.fontSize = 14;
    styled.fill = 0xFFFFFF;
    styled.fontColor = 0x003F40;
    sheet.style(500, 52).fill = 0x112233; // a blank cell that only has a colour

    const XlsxSheet* read
        = writeAndRead({XlsxOutSheet(QStringLiteral("ScoreSheet")), sheet}, QStringLiteral("Box Score"));
    ASSERT_TRUE(read);
    EXPECT_EQ(workbook->sheetNames(), (QStringList{"ScoreSheet", "Box Score"}));
    EXPECT_EQ(read->cell(u"B1").text(), QStringLiteral("Smith & <Sons>"));
    EXPECT_EQ(read->cell(u"C2").number, 0.25);
    EXPECT_EQ(read->style(2, 3).numberFormat, QStringLiteral("#.000"));
    EXPECT_EQ(read->cell(u"A3").number, 31177) << "10 May 1985 as a spreadsheet date";
    const XlsxCellStyle date = read->style(3, 1);
    EXPECT_TRUE(date.bold);
    EXPECT_EQ(date.horizontal, QStringLiteral("center"));
    EXPECT_EQ(date.fontSize, 14);
    EXPECT_EQ(date.fill, 0xFFFFFFu);
    EXPECT_EQ(date.fontColor, 0x003F40u);
    EXPECT_EQ(read->style(500, 52).fill, 0x112233u);
    EXPECT_FALSE(read->style(1, 2).fill.has_value());
}

// A painted range colours every cell of it, written before or after, the latest paint over the
// earlier ones, and keeps the rest of a cell's own style; cells outside it stay as they were.
TEST_F(XlsxWriterRoundTrip, PaintedRangesColourTheirCellsAsCellByCellStylesWould)
{
    XlsxOutSheet sheet(QStringLiteral("Painted"));
    sheet.setText(2, 2, QStringLiteral("before"));
    sheet.style(2, 2).bold = true;
    sheet.paint(1, 1, 500, 26, 0x003F40, 0xFFFFFF);
    sheet.paint(3, 1, 3, 4, 0xFFFFFF, 0x003F40); // a heading row inverted over the background
    sheet.setNumber(3, 2, 7);
    sheet.style(3, 2).numberFormat = QStringLiteral("#0.0");
    sheet.setText(600, 1, QStringLiteral("below"));
    sheet.paint(5, 3, 4, 3, 0x123456, 0x123456); // an empty range paints nothing

    const struct {
        int row, column;
        std::optional<std::uint32_t> fill, fontColor;
    } cases[] = {{1, 1, 0x003F40, 0xFFFFFF}, {500, 26, 0x003F40, 0xFFFFFF}, {2, 2, 0x003F40, 0xFFFFFF},
        {3, 2, 0xFFFFFF, 0x003F40}, {3, 5, 0x003F40, 0xFFFFFF}, {1, 27, {}, {}}, {501, 1, {}, {}}, {600, 1, {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const auto cell = sheet.cell(c.row, c.column);
        EXPECT_EQ(cell.has_value(), c.fill.has_value() || (c.row == 600));
        if (cell) {
            EXPECT_EQ(cell->style.fill, c.fill);
            EXPECT_EQ(cell->style.fontColor, c.fontColor);
        }
    }
    EXPECT_TRUE(sheet.cell(2, 2)->style.bold);
    EXPECT_EQ(sheet.cell(3, 2)->number, 7);
    EXPECT_EQ(sheet.cells().size(), 3u) << "painted cells are not held one by one";

    std::vector<std::pair<int, int>> visited;
    sheet.forEachCell([&](int row, int column, const XlsxOutCell&) { visited.emplace_back(row, column); });
    EXPECT_EQ(visited.size(), 500u * 26u + 1u);
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end())) << "row by row, left to right";
    EXPECT_EQ(visited.back(), std::pair(600, 1));

    const XlsxSheet* read = writeAndRead({sheet}, QStringLiteral("Painted"));
    ASSERT_TRUE(read);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "read back " << c.row << "," << c.column);
        EXPECT_EQ(read->style(c.row, c.column).fill, c.fill);
    }
    EXPECT_TRUE(read->style(2, 2).bold);
    EXPECT_EQ(read->style(3, 2).numberFormat, QStringLiteral("#0.0"));
    EXPECT_EQ(read->cell(u"A600").text(), QStringLiteral("below"));
    EXPECT_EQ(read->cell(u"B2").text(), QStringLiteral("before"));
}

TEST_F(XlsxWriterRoundTrip, PicturesAreDrawnAtTheirSizeInPointsAndAnUnreadableOneIsLeftOut)
{
    const QString notAPicture = dir.filePath(QStringLiteral("logo.png"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    XlsxOutSheet sheet(QStringLiteral("ScoreSheet"));
    sheet.addPicture({1, 2, picture("small.png", "PNG", 50, 30, 144), 75, 75});
    sheet.addPicture({1, 6, picture("fine.jpg", "JPEG", 300, 200, 192), 75, 75});
    sheet.addPicture({10, 1, notAPicture, 75, 75});
    sheet.setText(20, 1, QStringLiteral("still written"));

    const XlsxSheet* read = writeAndRead({sheet}, QStringLiteral("ScoreSheet"));
    ASSERT_TRUE(read);
    EXPECT_EQ(result.picturesLeftOut, QStringList{notAPicture});
    EXPECT_EQ(read->cell(u"A20").text(), QStringLiteral("still written"));
    ASSERT_EQ(read->pictures().size(), 2u);
    for (const XlsxSheetPicture& shown : read->pictures()) {
        EXPECT_EQ(shown.row, 1);
        EXPECT_NEAR(shown.widthPoints, 75, 0.1);
        EXPECT_NEAR(shown.heightPoints, 75, 0.1);
    }
    EXPECT_EQ(read->pictures()[0].column, 2);
    EXPECT_EQ(read->pictures()[1].column, 6);
}

TEST_F(XlsxWriterRoundTrip, BordersFontsLinksWidthsAndPageSetUpReadBack)
{
    XlsxOutSheet sheet(QStringLiteral("Game Results"));
    sheet.setText(1, 1, QStringLiteral("Date"));
    XlsxStyle& heading = sheet.style(1, 1);
    heading.bold = true;
    heading.fontName = QStringLiteral("Liberation Sans");
    heading.bottom = XlsxStyle::Border::Thin;
    heading.right = XlsxStyle::Border::Medium;
    sheet.setUrl(2, 4, QStringLiteral("file:///data/Game%20Results/GameResultsBOS@NYA12.xlsx"),
        QStringLiteral("GameResultsBOS@NYA12.xlsx"));
    sheet.setUrl(3, 4, QStringLiteral("file:///") + QString(3000, QLatin1Char('x')), QStringLiteral("too long"));
    sheet.setColumnWidth(1, 23.29);
    sheet.setColumnWidth(2, 7);
    sheet.setLandscape(true);
    sheet.setPrintScale(55);

    const XlsxSheet* read
        = writeAndRead({sheet, XlsxOutSheet(QStringLiteral("Plain"))}, QStringLiteral("Game Results"));
    ASSERT_TRUE(read);
    const XlsxCellStyle style = read->style(1, 1);
    EXPECT_EQ(style.fontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(style.bottom, QStringLiteral("thin"));
    EXPECT_EQ(style.right, QStringLiteral("medium"));
    EXPECT_TRUE(style.top.isEmpty());
    EXPECT_EQ(read->cell(u"D2").text(), QStringLiteral("GameResultsBOS@NYA12.xlsx"));
    EXPECT_EQ(read->hyperlink(2, 4), QStringLiteral("file:///data/Game%20Results/GameResultsBOS@NYA12.xlsx"));
    EXPECT_EQ(read->cell(u"D3").text(), QStringLiteral("too long")) << "a refused link keeps its text";
    EXPECT_TRUE(read->hyperlink(3, 4).isEmpty());
    EXPECT_NEAR(read->columnWidth(1).value_or(0), 23.29, 0.01);
    EXPECT_NEAR(read->columnWidth(2).value_or(0), 7, 0.01);
    EXPECT_FALSE(read->columnWidth(3).has_value());
    EXPECT_EQ(read->pageSetup().orientation, QStringLiteral("landscape"));
    EXPECT_EQ(read->pageSetup().scale, 55);

    QString error;
    const XlsxSheet* plain = workbook->sheet(QStringLiteral("Plain"), error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->pageSetup().orientation.isEmpty());
    EXPECT_EQ(plain->pageSetup().scale, 0);
}

TEST(XlsxSheetName, RefusedCharactersLengthApostrophesAndDuplicates)
{
    const struct {
        const char16_t* wanted;
        QStringList taken;
        const char16_t* name;
    } cases[] = {
        {u"Standings", {}, u"Standings"},
        {u"A[b]c:d*e?f/g\\h", {}, u"A_b_c_d_e_f_g_h"},
        {u"'Quoted'", {}, u"Quoted"},
        {u"''", {}, u"Sheet"},
        {u"", {}, u"Sheet"},
        {u"Tab\there", {}, u"Tabhere"},
        {u"1985 Philadelphia Phillies of the National League", {}, u"1985 Philadelphia Phillies of t"},
        {u"Boston", {"boston"}, u"Boston (2)"},
        {u"Boston", {"Boston", "Boston (2)"}, u"Boston (3)"},
        {u"history", {}, u"history (2)"},
        {u"1985 Philadelphia Phillies of the National League", {"1985 Philadelphia Phillies of t"},
            u"1985 Philadelphia Phillies (2)"},
        {u"Montr\u00e9al Expos", {}, u"Montr\u00e9al Expos"},
    };
    for (const auto& c : cases) {
        const QString name = xlsxSheetName(QString::fromUtf16(c.wanted), c.taken);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << QString::fromUtf16(c.wanted).toStdString();
        EXPECT_LE(name.toUcs4().size(), 31);
    }
}

TEST_F(XlsxWriterRoundTrip, ANameTheWorkbookWouldRefuseDoesNotFailIt)
{
    std::vector<XlsxOutSheet> sheets{XlsxOutSheet(QStringLiteral("St. Louis: Cards/Browns")),
        XlsxOutSheet(QStringLiteral("st. louis_ cards_browns")), XlsxOutSheet(QStringLiteral("'"))};
    sheets[0].setText(1, 1, QStringLiteral("first"));
    const XlsxSheet* read = writeAndRead(sheets, QStringLiteral("St. Louis_ Cards_Browns"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cell(u"A1").text(), QStringLiteral("first"));
    const QStringList names{"St. Louis_ Cards_Browns", "st. louis_ cards_browns (2)", "Sheet"};
    EXPECT_EQ(result.sheetNames, names);
    EXPECT_EQ(workbook->sheetNames(), names);
}

// A user whose language writes numbers with a decimal comma still gets numbers in the cells, not
// "0,4" that no spreadsheet program reads, and the workbook reads back under that language.
TEST_F(XlsxWriterRoundTrip, NumbersAndWidthsKeepTheirPointUnderADecimalCommaLocale)
{
    struct NumbersLocale {
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray localePath = qgetenv("LOCPATH");
        ~NumbersLocale()
        {
            std::setlocale(LC_NUMERIC, before.c_str());
            if (localePath.isEmpty())
                qunsetenv("LOCPATH");
            else
                qputenv("LOCPATH", localePath);
        }
    } restored;
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    // A machine with the locales' sources but none built (a fresh one, say) builds one for the test.
    QTemporaryDir builtLocales;
    if (!commaLocale && builtLocales.isValid()
        && QProcess::execute(QStringLiteral("localedef"),
               {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                   builtLocales.filePath(QStringLiteral("de_DE.UTF-8"))})
            == 0) {
        qputenv("LOCPATH", QFile::encodeName(builtLocales.path()));
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            commaLocale = "de_DE.UTF-8 (built)";
    }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be built";
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');

    XlsxOutSheet sheet(QStringLiteral("Box Score"));
    sheet.setNumber(1, 1, 0.4);
    sheet.setNumber(1, 2, 1234.5);
    sheet.setColumnWidth(1, 2.71);
    sheet.style(1, 1).fontSize = 8.5;
    const XlsxSheet* read = writeAndRead({sheet}, QStringLiteral("Box Score"));
    ASSERT_TRUE(read) << commaLocale;
    EXPECT_EQ(read->cell(u"A1").number, 0.4);
    EXPECT_EQ(read->cell(u"B1").number, 1234.5);
    EXPECT_NEAR(read->columnWidth(1).value_or(0), 2.71, 0.01);
    EXPECT_EQ(read->style(1, 1).fontSize, 8.5);
    EXPECT_EQ(*std::localeconv()->decimal_point, ',') << "the thread's own locale comes back";
}

} // namespace xlsx_writer_tests

namespace xlsx_writer_tests {
namespace {

int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// Six sheets of 2000 rows, more than a workbook of 64 kB can hold.
std::vector<XlsxOutSheet> sixLargeSheets()
{
    std::vector<XlsxOutSheet> sheets;
    for (int s = 1; s <= 6; ++s) {
        XlsxOutSheet& sheet = sheets.emplace_back(QStringLiteral("Sheet %1").arg(s));
        for (int row = 1; row <= 2000; ++row)
            for (int column = 1; column <= 8; ++column)
                sheet.setText(row, column, QStringLiteral("cell %1 %2 %3").arg(s).arg(row).arg(column));
    }
    return sheets;
}

} // namespace

// The sheets' temporary files are removed from their folder as they are made: one left open
// holds its room on the disk until the program ends, so every later write finds the disk fuller.
TEST(XlsxWriterFullDisk, AWorkbookThatCannotBeWrittenHoldsNoFileOpen)
{
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        GTEST_SKIP() << "no list of this process's open files";
    const std::vector<XlsxOutSheet> sheets = sixLargeSheets();
    const int before = openFiles();
    XlsxWriteResult result;
    {
        const FileSizeLimit limit(64 * 1024);
        result = xlsxWorkbookBytes(sheets);
    }
    EXPECT_FALSE(result.bytes.has_value());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(openFiles(), before);

    // With the room back the same sheets are written.
    EXPECT_TRUE(xlsxWorkbookBytes(sheets).bytes.has_value());
    EXPECT_EQ(openFiles(), before);
}

// The rows a failed workbook could not write go nowhere later: not into the files opened after it
// on the descriptors it gave back, when every stream is flushed as at the program's end.
TEST(XlsxWriterFullDisk, AWorkbookThatCannotBeWrittenLeavesNoRowsToLandInALaterFile)
{
    const std::vector<XlsxOutSheet> sheets = sixLargeSheets();
    {
        const FileSizeLimit limit(64 * 1024);
        ASSERT_FALSE(xlsxWorkbookBytes(sheets).bytes.has_value());
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QFile>> later;
    for (int i = 0; i < 8; ++i) {
        later.push_back(std::make_unique<QFile>(dir.filePath(QStringLiteral("later%1").arg(i))));
        ASSERT_TRUE(later.back()->open(QIODevice::ReadWrite));
    }
    std::fflush(nullptr);
    for (const auto& file : later)
        EXPECT_EQ(QFileInfo(file->fileName()).size(), 0) << file->fileName().toStdString();
}

// The library closes a sheet's temporary file as it writes the sheet's rows: that of a sheet
// without rows stayed open after the workbook was written, one more with each such export.
TEST(XlsxWriterTemporaryFiles, ASheetWithoutRowsLeavesNoFileOpenOnceTheWorkbookIsWritten)
{
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        GTEST_SKIP() << "no list of this process's open files";
    std::vector<XlsxOutSheet> sheets;
    sheets.emplace_back(QStringLiteral("Empty"));
    sheets.emplace_back(QStringLiteral("Rows")).setText(1, 1, QStringLiteral("cell"));
    sheets.emplace_back(QStringLiteral("Empty too"));
    const int before = openFiles();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(xlsxWorkbookBytes(sheets).bytes.has_value());
        EXPECT_EQ(openFiles(), before) << "round " << round;
    }
}

} // namespace xlsx_writer_tests

namespace xlsx_writer_tests {

// Each sheet holds a file open until the workbook is written. Under a limit on the files open
// (a shell's `ulimit -n`) a sheet past it was refused without a reason, and the sheets added
// before it stayed open: each failed export left the program fewer files to open, until even its
// databases could not be opened.
TEST(XlsxWriterOpenFileLimit, ASheetPastTheLimitIsToldAndLeavesNoFileOpen)
{
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        GTEST_SKIP() << "no list of this process's open files";
    std::vector<XlsxOutSheet> sheets;
    for (int s = 1; s <= 20; ++s)
        sheets.emplace_back(QStringLiteral("Sheet %1").arg(s)).setText(1, 1, QStringLiteral("cell"));
    const int before = openDescriptors();
    for (int round = 0; round < 3; ++round) {
        XlsxWriteResult result;
        {
            const OpenFileLimit limit(8);
            result = xlsxWorkbookBytes(sheets);
        }
        EXPECT_FALSE(result.bytes.has_value());
        EXPECT_TRUE(result.error.contains("could not be added: the program may open no more files at once (Too many "
                                          "open files)"))
            << result.error.toStdString();
        EXPECT_EQ(openDescriptors(), before) << "round " << round;
    }
    EXPECT_TRUE(xlsxWorkbookBytes(sheets).bytes.has_value());
    EXPECT_EQ(openDescriptors(), before);
}

} // namespace xlsx_writer_tests
