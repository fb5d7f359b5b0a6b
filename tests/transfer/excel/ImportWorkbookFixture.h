// Small import workbooks written in a test: cells with values and colours given as the program's
// colour numbers, written by the program's own workbook writer and read back.
#pragma once

#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

class ImportWorkbookFixture {
public:
    // A sheet to lay out; the first is made on construction.
    XlsxOutSheet& sheet(int index = 0) { return sheets_[std::size_t(index)]; }
    XlsxOutSheet& addSheet(const QString& name);

    void text(int row, int column, const QString& value, int sheetIndex = 0);
    void number(int row, int column, double value, int sheetIndex = 0);
    // Colours as colour numbers (0x00BBGGRR).
    void fill(int row, int column, std::uint32_t color, int sheetIndex = 0);
    void font(int row, int column, std::uint32_t color, int sheetIndex = 0);

    // Writes the workbook and reads it back; the sheet of that index.
    const XlsxSheet& written(int sheetIndex = 0);
    QString path() const { return dir_.filePath(QStringLiteral("import.xlsx")); }

private:
    QTemporaryDir dir_;
    std::vector<XlsxOutSheet> sheets_{XlsxOutSheet(QStringLiteral("Team"))};
    std::unique_ptr<XlsxWorkbook> workbook_;
};
