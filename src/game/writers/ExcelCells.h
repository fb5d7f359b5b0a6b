// What the two sheets of the results workbook share: colours, colour bands and the cells that
// say how a sheet was last touched.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

#include <cstdint>

struct ResultLook;

// A colour number (0x00BBGGRR) as the workbook's 0xRRGGBB.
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
void colourBand(XlsxOutSheet& sheet, const CellRange& range, const ResultLook& look, bool inverted);

// The last cell of the coloured area, AZ500, which every colour step leaves at 10 points.
void settleLastCell(XlsxOutSheet& sheet);

// A heading cell of the sheet's fixed layout: bold text, or a bold number.
void headingText(XlsxOutSheet& sheet, int row, int column, const QString& text);
void headingNumber(XlsxOutSheet& sheet, int row, int column, int number);

// The date cell: today's date as text for an exhibition game, else the game's date as a date,
// shown "mm/dd/yyyy"; then " " twice and the series standing in a tournament when asked for.
struct ResultGame;
void dateCell(XlsxOutSheet& sheet, int row, int column, const ResultGame& result, bool withSeries);

// A picture of 75 by 75 points, its corner on the cell; nothing when no path is given.
void logoPicture(XlsxOutSheet& sheet, int row, int column, const QString& path);
