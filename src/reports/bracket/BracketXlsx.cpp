// The bracket in its workbook sheet.
#include "reports/bracket/BracketWriters.h"

#include "platform/xlsx/XlsxWriter.h"

namespace {

void writeCentred(XlsxOutSheet& sheet, const std::pair<int, int>& cell, const QString& text)
{
    sheet.setText(cell.first, cell.second, text);
    sheet.style(cell.first, cell.second).align = XlsxStyle::Align::Center;
}

} // namespace

void writeBracketXlsx(const BracketModel& model, XlsxOutSheet& sheet)
{
    const std::optional<BracketLayout> layout = bracketLayout(model);
    if (!layout)
        return;
    // The list of cells decides how many texts are written. A cell whose index lies outside the
    // model's arrays gets an empty text.
    const BracketCells cells = bracketCells(*layout, fullFirstColumn(model));
    for (std::size_t at = 0; at < cells.teams.size(); ++at)
        writeCentred(sheet, cells.teams[at], model.slot(1, int(at)));
    // roundSlots begins with the second column, because the first has its own list in `teams`:
    // entry 0 is column 2. The series list below begins with column 1.
    for (std::size_t column = 0; column < cells.roundSlots.size(); ++column)
        for (std::size_t at = 0; at < cells.roundSlots[column].size(); ++at)
            writeCentred(sheet, cells.roundSlots[column][at], model.slot(int(column) + 2, int(at)));
    for (std::size_t column = 0; column < cells.series.size(); ++column)
        for (std::size_t at = 0; at < cells.series[column].size(); ++at)
            writeCentred(sheet, cells.series[column][at], model.series(int(column) + 1, int(at)));
}

std::optional<XlsxOutSheet> bracketWorkbookSheet(const BracketModel& model, const QString& name)
{
    const std::optional<BracketLayout> layout = bracketLayout(model);
    if (!layout)
        return std::nullopt;
    // The sheet is made with the same layout and first-column flag that writeBracketXlsx works out
    // again from the model, so the texts land in the cells this sheet was made for.
    XlsxOutSheet sheet = bracketSheet(*layout, name, fullFirstColumn(model));
    writeBracketXlsx(model, sheet);
    return sheet;
}
