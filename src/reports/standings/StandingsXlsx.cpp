// The standings as workbook rows.
#include "reports/standings/StandingsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Stacks the standings blocks on one sheet, carrying a single row counter through all of them.
// Colours and template go on before the cells they lie under, so the order of the calls decides
// the final look.
constexpr int LastColumn = 11; // K
constexpr CellRange WindowArea{1, 1, 100, 26}; // A1:Z100

} // namespace

void writeStandingsXlsx(
    const StandingsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    // Painted before the headings, so that their reversed bands are laid over it.
    if (colours && place == Place::Window)
        colourBand(sheet, WindowArea, *colours, false);
    int row = 1;
    for (const StandingsBlock& block : model.blocks) {
        // Copied before the title is set, so the title in A is the block's own; the headings of B
        // to K are not set here and come from the template.
        copyTemplateRow(sheet, Template::StandingsHeading, row);
        sheet.setText(row, 1, block.title);
        if (colours)
            colourBand(sheet, {row, 1, row, LastColumn}, *colours, true);
        ++row;
        for (std::size_t at = 0; at < block.teams.size(); ++at, ++row) {
            const StandingsTeam& team = block.teams[at];
            sheet.setText(row, 1, team.fullName);
            sheet.setNumber(row, 2, team.W);
            sheet.setNumber(row, 3, team.L);
            sheet.setNumber(row, 4, team.Pct);
            sheet.style(row, 4).numberFormat = QStringLiteral("#.000");
            // Without a value the cell is not written at all; a 0 would read as a real number.
            if (const std::optional<double> behind = block.gamesBehindAt(at))
                sheet.setNumber(row, 5, *behind);
            sheet.setNumber(row, 6, team.RF);
            sheet.setNumber(row, 7, team.RA);
            sheet.setText(row, 8, team.HomeRecord);
            sheet.setText(row, 9, team.DivRecord);
            sheet.setText(row, 10, team.Streak);
            sheet.setText(row, 11, team.LastTen);
        }
        // A block of three teams starting at row 1 has its teams in rows 2 to 4; row 5 stays empty
        // and the next heading goes to row 6.
        ++row;
    }
}
