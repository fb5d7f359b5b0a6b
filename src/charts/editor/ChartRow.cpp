// One chart of the chart editor.
#include "charts/editor/ChartRow.h"

// Converts between the player records' two parallel arrays and the editor's row of cells, index
// for index, so a row copied back to the arrays gives the same codes and colours.
ChartRow chartRowOf(const std::array<QString, 30>& codes, const std::array<qint32, 30>& colours)
{
    ChartRow row;
    for (size_t at = 0; at < row.size(); ++at)
        row[at] = {codes[at], colours[at]};
    return row;
}

void copyChartRow(const ChartRow& row, std::array<QString, 30>& codes, std::array<qint32, 30>& colours)
{
    for (size_t at = 0; at < row.size(); ++at) {
        codes[at] = row[at].code;
        colours[at] = row[at].colour;
    }
}
