// What the workbook writers share: colour numbers as workbook colours, colour bands, heading
// cells and logos.
#pragma once

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportColors.h"

#include <cstdint>

// A colour number (0x00BBGGRR) as the workbook's 0xRRGGBB: 255 becomes 0xFF0000.
std::uint32_t rgbOfColorNumber(std::uint32_t colorNumber);

// A range of cells, rows and columns from 1, both corners included.
struct CellRange {
    int top;
    int left;
    int bottom;
    int right;
};

// Fills the range in the back colour with the text in the fore colour, or the other way round
// (inverted), keeping what else the cells' styles say.
void colourBand(XlsxOutSheet& sheet, const CellRange& range, const ReportColours& colours, bool inverted);

// The last cell of the result sheets' coloured area, AZ500, which every colour step leaves at
// 10 points.
void settleLastCell(XlsxOutSheet& sheet);

// A heading cell: bold text, or a bold number.
void headingText(XlsxOutSheet& sheet, int row, int column, const QString& text);
void headingNumber(XlsxOutSheet& sheet, int row, int column, int number);

// A logo of 75 by 75 points, its corner on the cell; nothing when no path is given.
void logoPicture(XlsxOutSheet& sheet, int row, int column, const QString& path);
