// Writing .xlsx workbooks and reading them back: values, dates, cell styles, pictures drawn at
// their size in points whatever their resolution, and a picture that cannot be read.
#include "platform/xlsx/XlsxWriter.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace xlsx_writer_tests
