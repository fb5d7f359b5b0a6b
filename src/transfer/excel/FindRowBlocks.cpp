// The block finder.
#include "transfer/excel/FindRowBlocks.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/SheetColors.h"

#include <algorithm>
#include <functional>

namespace {

using namespace sheetColor;

// Finds the three player blocks of a worksheet by walking down column B once with a single
// ColumnScan. Its row carries over from one search to the next, so the searches must stay in the
// order batters, starters, relievers, with a block's start sought before its end. The problem
// texts then tell the person why no rows could be found.
constexpr int BatterScanRows = 1000;
constexpr int PitcherScanRows = 500;
constexpr int MarkerColumn = 2;
constexpr int RelieverMarkColumn = 3;

bool isPitcherMarker(std::uint32_t color)
{
    return color == Yellow || color == Red || isGreenShade(color);
}

bool isBatterMarker(std::uint32_t color)
{
    return isPitcherMarker(color) || color == LightYellow;
}

class ColumnScan {
public:
    explicit ColumnScan(const XlsxSheet& sheet)
        : sheet_(sheet)
    {
    }

    // Tests at most `rows` rows from the current one; the row that matched, or 0 with the scan
    // moved past the rows tested.
    int find(int rows, const std::function<bool(std::uint32_t)>& matches)
    {
        // A match returns before row_ is advanced, so the next search tests the matched row again.
        // Without a match row_ stands one past the last row tested: 1001 after a first search of
        // 1000 rows.
        for (int tested = 0; tested < rows; ++tested, ++row_)
            if (matches(sheet_.interiorColor(row_, MarkerColumn)))
                return row_;
        return 0;
    }
    int row() const { return row_; }

private:
    const XlsxSheet& sheet_;
    int row_ = 1;
};

bool isWhite(std::uint32_t color)
{
    return color == White;
}

} // namespace

RowBlocks FindRowBlocks(const XlsxSheet& sheet)
{
    RowBlocks blocks;
    ColumnScan scan(sheet);
    blocks.BatterStartRow = scan.find(BatterScanRows, isBatterMarker);
    // With batters from row 5 and the next white cell at row 45, the block is 5 to 44. A row of
    // some other colour in between does not end it.
    if (const int white = scan.find(BatterScanRows, isWhite))
        blocks.BatterEndRow = white - 1;
    blocks.StarterStartRow = scan.find(PitcherScanRows, isPitcherMarker);
    if (const int white = scan.find(PitcherScanRows, isWhite))
        blocks.StarterEndRow = white - 1;
    // The test for 0 comes first because 0 is no worksheet row. When the marked row lacks the "D",
    // no later row is tried.
    if (const int marked = scan.find(PitcherScanRows, isPitcherMarker);
        marked != 0 && sheet.cell(marked, RelieverMarkColumn).text() == QLatin1String("D"))
        blocks.RelieverStartRow = marked;
    if (blocks.RelieverStartRow != 0)
        if (const int white = scan.find(PitcherScanRows, isWhite))
            blocks.RelieverEndRow = white - 1;
    return blocks;
}

QString sheetColoursProblem(const XlsxSheet& sheet)
{
    if (sheet.styleProblem().isEmpty())
        return {};
    return QStringLiteral("The colours of this worksheet cannot be read: %1. Its batter and pitcher rows, found by "
                          "the colours of their name cells, could not be found, and its charts' colours cannot be "
                          "imported. Save the workbook again in your spreadsheet program and retry.")
        .arg(sheet.styleProblem());
}

QString rowBlocksProblem(const XlsxSheet& sheet, const RowBlocks& found)
{
    // Unreadable colours are reported first: the search rests on them, so its result would say
    // nothing about the rows.
    if (QString problem = sheetColoursProblem(sheet); !problem.isEmpty())
        return problem;
    if (found.BatterStartRow != 0 || found.StarterStartRow != 0)
        return {};
    return QStringLiteral("No batter or pitcher rows were found on this worksheet: no name cell in column B has the "
                          "colour of a batter's or pitcher's row. Enter the rows in the boxes, or colour the name "
                          "cells, and import again.");
}
