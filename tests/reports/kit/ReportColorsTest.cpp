// The report colours of the game settings, and as workbook colours.
#include "reports/kit/ReportColors.h"
#include "reports/kit/WorkbookCells.h"

#include <gtest/gtest.h>

// Checks how a pair of colour settings becomes the grid colours, and how colour numbers become the
// RGB values of workbook cells. Two zeros give the default pair; when just one is zero, the
// LoneZero rule decides whether it stays 0 or turns into 1. The second test then paints a band on
// a sheet and reads the styles back.
TEST(ReportColors, SettingsGiveTheGridColoursByTheWindowsRule)
{
    const struct {
        std::uint32_t back, fore;
        LoneZero rule;
        ReportColours colours;
    } cases[] = {
        {0, 0, LoneZero::StaysBlack, {0x003F40, 0xFFFFFF}},
        {0, 0, LoneZero::BecomesOne, {0x003F40, 0xFFFFFF}},
        {0x123456, 0x00FF00, LoneZero::StaysBlack, {0x123456, 0x00FF00}},
        {0x123456, 0, LoneZero::StaysBlack, {0x123456, 0}},
        {0x123456, 0, LoneZero::BecomesOne, {0x123456, 1}},
        {0, 0x00FF00, LoneZero::BecomesOne, {1, 0x00FF00}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportGridColours(c.back, c.fore, c.rule), c.colours) << c.back << "/" << c.fore;
}

TEST(ReportColors, ColourNumbersBecomeWorkbookColours)
{
    EXPECT_EQ(rgbOfColorNumber(255), 0xFF0000u);
    EXPECT_EQ(rgbOfColorNumber(0x00FF00), 0x00FF00u);
    EXPECT_EQ(rgbOfColorNumber(0xFF0000), 0x0000FFu);
    EXPECT_EQ(rgbOfColorNumber(0x003F40), 0x403F00u);

    XlsxOutSheet sheet("Standings");
    sheet.setText(1, 1, "Won");
    sheet.style(1, 1).bold = true;
    // The last argument swaps the pair: the fill is the fore colour and the font is the back
    // colour, 0x003F40 turned into 403F00.
    colourBand(sheet, {1, 1, 2, 2}, {0x003F40, 0xFFFFFF}, true);
    EXPECT_EQ(sheet.cell(1, 1)->style.fill, 0xFFFFFFu);
    EXPECT_EQ(sheet.cell(1, 1)->style.fontColor, 0x403F00u);
    EXPECT_TRUE(sheet.cell(1, 1)->style.bold) << "the rest of the look stays";
    // Nothing was written to this cell, so the band has to create a blank one to hold the fill.
    EXPECT_EQ(sheet.cell(2, 2)->kind, XlsxOutCell::Kind::Blank);
    EXPECT_EQ(sheet.cell(2, 2)->style.fill, 0xFFFFFFu);
}
