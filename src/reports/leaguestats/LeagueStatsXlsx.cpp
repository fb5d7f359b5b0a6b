// The league statistics as workbook rows.
#include "reports/leaguestats/LeagueStatsColumns.h"
#include "reports/leaguestats/LeagueStatsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// The order is first row, first column, last row, last column, counted from 1; the bands built
// further down follow it too.
constexpr CellRange PaintedArea{1, 1, 500, 26}; // A1:Z500
// A to Z are columns 1 to 26 and AA to AZ are 27 to 52.
constexpr int WindowTotalsLastColumn = 52; // AZ
constexpr int PrintScale = 55;

// What differs between the tables of a sheet: the template rows copied for heading and totals, and
// the text put in column A of the totals row.
struct TableTemplates {
    Template heading;
    Template totals;
    const char* totalsTitle;
};

// The window's export and the full export have separate templates, so both the table and the place
// decide the choice; the totals title depends on the table alone.
TableTemplates templatesOf(StatsTable table, Place place)
{
    const bool window = place == Place::Window;
    switch (table) {
    case StatsTable::Batting:
        return {window ? Template::LeagueStatsBatting : Template::ExportLeagueStatsBatting,
            window ? Template::LeagueStatsBattingTotals : Template::ExportLeagueStatsBattingTotals, "Batting Totals"};
    case StatsTable::Pitching:
        return {window ? Template::LeagueStatsPitching : Template::ExportLeagueStatsPitching,
            window ? Template::LeagueStatsPitchingTotals : Template::ExportLeagueStatsPitchingTotals,
            "Pitching Totals"};
    case StatsTable::Fielding:
        // Fielding leaves the switch for the return below it, which gives the function a result on
        // every path.
        break;
    }
    return {window ? Template::LeagueStatsFielding : Template::ExportLeagueStatsFielding,
        window ? Template::LeagueStatsFieldingTotals : Template::ExportLeagueStatsFieldingTotals, "Fielding Totals"};
}

// A value cell: a number, centred, through its column's format (innings as the number their text
// reads).
void valueCell(XlsxOutSheet& sheet, int row, int column, const StatColumn& stat, double value)
{
    sheet.setNumber(row, column, value);
    XlsxStyle& style = sheet.style(row, column);
    style.align = XlsxStyle::Align::Center;
    // Only rates and innings get a number format here; a plain count keeps the one its cell
    // already has.
    if (stat.form == StatColumn::Form::Rate)
        style.numberFormat = maskText(stat.mask).toString();
    else if (stat.form == StatColumn::Form::Innings)
        style.numberFormat = maskText(Mask::ShortDecimal).toString();
}

// Gives the number for one cell. For a rate the count is ignored and the column's own function
// reads the line, so callers may pass 0 there.
double lineValue(const StatColumn& stat, const LeagueTeam& line, std::int64_t count)
{
    if (stat.form == StatColumn::Form::Rate)
        return stat.rate(line);
    if (stat.form == StatColumn::Form::Innings)
        return inningsNumber(int(count));
    return double(count);
}

void nameCell(XlsxOutSheet& sheet, int row, const QString& text, bool left)
{
    sheet.setText(row, 1, text);
    if (left)
        sheet.style(row, 1).align = XlsxStyle::Align::Left;
}

} // namespace

void writeLeagueStatsXlsx(
    const LeagueStatsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    sheet.setColumnWidth(1, 23.29);
    // Column 22 is V; column 1 holds the names and has its own width above.
    for (int column = 2; column <= 22; ++column)
        sheet.setColumnWidth(column, 7);
    sheet.setLandscape(true);
    sheet.setPrintScale(PrintScale);
    // The whole area is painted before any row is written, because the heading and totals bands
    // are laid over it later.
    if (colours)
        colourBand(sheet, PaintedArea, *colours, false);
    int row = 2;
    for (const LeagueStatsPass& pass : model.passes)
        for (StatsTable table : {StatsTable::Batting, StatsTable::Pitching, StatsTable::Fielding}) {
            const TableTemplates templates = templatesOf(table, place);
            const std::vector<StatColumn>& columns = statColumns(table);
            // The template row goes in first and the name is written after it, so that the title
            // ends up in column A in place of the template's text.
            copyTemplateRow(sheet, templates.heading, row);
            nameCell(sheet, row, pass.label + tableWord(table), true);
            if (colours)
                colourBand(sheet, {row, 1, row, templateRow(templates.heading).lastColumn}, *colours, true);
            ++row;
            for (const LeagueTeam& team : passTeams(pass, table)) {
                nameCell(sheet, row, team.fullName, table == StatsTable::Batting);
                for (std::size_t at = 0; at < columns.size(); ++at) {
                    const StatColumn& stat = columns[at];
                    // A column may come without a count function, and calling an empty one is not
                    // possible, so 0 stands in for it.
                    const std::int64_t count = stat.count ? stat.count(team) : 0;
                    // Column 1 is the name, so the entry at index 0 goes to column 2, which is B.
                    valueCell(sheet, row, int(at) + 2, stat, lineValue(stat, team, count));
                }
                ++row;
            }
            copyTemplateRow(sheet, templates.totals, row);
            if (colours) {
                // The window's band has a fixed end at AZ; the full export's band ends where its
                // template row does.
                const int last
                    = place == Place::Window ? WindowTotalsLastColumn : templateRow(templates.totals).lastColumn;
                colourBand(sheet, {row, 1, row, last}, *colours, false);
            }
            nameCell(sheet, row, QString::fromLatin1(templates.totalsTitle), true);
            for (std::size_t at = 0; at < columns.size(); ++at) {
                const StatColumn& stat = columns[at];
                const std::int64_t count = stat.count ? stat.count(pass.totals) : 0;
                valueCell(sheet, row, int(at) + 2, stat, lineValue(stat, pass.totals, count));
            }
            // Steps past the totals row and leaves one row empty. With 8 teams the first table has
            // its heading in row 2, teams in 3 to 10 and totals in 11, and the next heading is in
            // row 13.
            row += 2;
        }
}
