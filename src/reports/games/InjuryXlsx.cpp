// The injury report as workbook rows.
#include "reports/games/InjuryWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Lays both injury lists on one sheet, the batters above the pitchers. playerRows returns the
// first row it left free, and writeInjuryXlsx places the second block from that, so the pitchers
// move down with the number of batters. The whole area is coloured before the headings, whose
// reversed bands lie inside it.
constexpr CellRange PaintedArea{1, 1, 500, 26}; // A1:Z500
constexpr double Widths[] = {10, 24, 24, 15, 15};

// The heading row: the template's (its first text heads column A), the other four headings, and
// with colours the band from A to `bandRight` reversed.
void headingRow(XlsxOutSheet& sheet, int row, int bandRight, const std::optional<ReportColours>& colours)
{
    copyTemplateRow(sheet, Template::GameResultsHeading, row);
    if (colours)
        colourBand(sheet, {row, 1, row, bandRight}, *colours, true);
    // These texts go into columns B to E of the copied row, so they have to follow the copy or the
    // template's own texts would replace them.
    const char* const titles[] = {"Player", "Team", "Nbr Days", "Remaining"};
    for (int at = 0; at < 4; ++at)
        sheet.setText(row, 2 + at, QLatin1String(titles[at]));
}

int playerRows(XlsxOutSheet& sheet, int row, const std::vector<InjuredPlayer>& players)
{
    for (const InjuredPlayer& player : players) {
        const QString texts[] = {player.InjuryDate, player.playerName, player.TeamName};
        for (int at = 0; at < 3; ++at) {
            sheet.setText(row, 1 + at, texts[at]);
            sheet.style(row, 1 + at).align = XlsxStyle::Align::Left;
        }
        // The day counts are stored as numbers, not text, so the workbook can sort and add them.
        sheet.setNumber(row, 4, player.InjuredDays);
        sheet.setNumber(row, 5, player.InjuredDaysRemaining);
        sheet.style(row, 4).align = XlsxStyle::Align::Center;
        sheet.style(row, 5).align = XlsxStyle::Align::Center;
        ++row;
    }
    return row;
}

} // namespace

void writeInjuryXlsx(
    const InjuryModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    if (colours)
        colourBand(sheet, PaintedArea, *colours, false);
    headingText(sheet, 1, 1, QStringLiteral("Batters Injury Report"));
    for (int column = 1; column <= 5; ++column)
        sheet.setColumnWidth(column, Widths[column - 1]);
    headingRow(sheet, 2, place == Place::Window ? 5 : 52, colours);
    // Three batters fill rows 3 to 5 and playerRows returns 6; the added 1 leaves row 6 empty, so
    // the title stands in row 7, the heading in 8 and the first pitcher in 9. Without batters the
    // title is in row 4.
    int row = playerRows(sheet, 3, model.batters) + 1;
    headingText(sheet, row, 1, QStringLiteral("Pitchers Injury Report"));
    headingRow(sheet, ++row, 5, colours);
    playerRows(sheet, ++row, model.pitchers);
}
