// Import workbooks written in a test.
#include "ImportWorkbookFixture.h"

#include "reports/kit/WorkbookCells.h"

#include <QFile>

#include <gtest/gtest.h>

// Sheets are laid out in memory first; written() then saves them all to one file in the temporary
// directory and opens it again. Cells set after that call show only in the next written(), which
// replaces the held workbook. The reference addSheet() gives lasts until the next addSheet(),
// since the vector may move its sheets.
XlsxOutSheet& ImportWorkbookFixture::addSheet(const QString& name)
{
    sheets_.emplace_back(name);
    return sheets_.back();
}

void ImportWorkbookFixture::text(int row, int column, const QString& value, int sheetIndex)
{
    sheet(sheetIndex).setText(row, column, value);
}

void ImportWorkbookFixture::number(int row, int column, double value, int sheetIndex)
{
    sheet(sheetIndex).setNumber(row, column, value);
}

void ImportWorkbookFixture::fill(int row, int column, std::uint32_t color, int sheetIndex)
{
    sheet(sheetIndex).style(row, column).fill = rgbOfColorNumber(color);
}

void ImportWorkbookFixture::font(int row, int column, std::uint32_t color, int sheetIndex)
{
    sheet(sheetIndex).style(row, column).fontColor = rgbOfColorNumber(color);
}

const XlsxSheet& ImportWorkbookFixture::written(int sheetIndex)
{
    const XlsxWriteResult result = xlsxWorkbookBytes(sheets_);
    EXPECT_TRUE(result.bytes) << result.error.toStdString();
    QFile file(path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(result.bytes.value_or(QByteArray()));
    file.close();
    QString error;
    workbook_ = XlsxWorkbook::open(path(), error);
    EXPECT_TRUE(workbook_) << error.toStdString();
    // Looked up by position, so a sheet is found even if the writer had to change its name.
    const XlsxSheet* read = workbook_->sheet(workbook_->sheetNames().at(sheetIndex), error);
    EXPECT_TRUE(read) << error.toStdString();
    return *read;
}
