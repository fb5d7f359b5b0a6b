// The grid of one standings block.
#include "reports/windows/StandingsGrid.h"

#include "reports/kit/ReportFormat.h"
#include "reports/kit/ReportGrids.h"

#include <cmath>

// Builds the block's grid as tab-joined lines, a heading and then one row per team in the block's
// order, and afterwards sets alignment and widths by column number. The column count, the heading
// and each row must grow together: 7 cells, or 11 when expanded.
std::unique_ptr<GridModel> standingsGrid(
    const StandingsBlock& block, bool expanded, bool numbered, const ReportColours& colours, double scale)
{
    const int cols = expanded ? 11 : 7;
    auto grid = newReportGrid(cols, colours);
    QStringList heading{" ", "W", "L", "Pct", "GB", "RF", "RA"};
    if (expanded)
        heading << "Home"
                << "Div"
                << "Strk"
                << "WL10";
    grid->addItem(heading.join('\t'));
    for (std::size_t place = 0; place < block.teams.size(); ++place) {
        const StandingsTeam& team = block.teams[place];
        const std::optional<double> behind = block.gamesBehindAt(place);
        QStringList row{numbered ? QStringLiteral(" %1. %2").arg(place + 1).arg(team.fullName) : team.fullName,
            countText(team.W), countText(team.L), maskedText(team.Pct, Mask::Rate),
            behind ? gamesBehindText(*behind) : QString(), countText(team.RF), countText(team.RA)};
        if (expanded)
            row << team.HomeRecord << team.DivRecord << team.Streak << team.LastTen;
        grid->addItem(row.join('\t'));
    }
    grid->setColAlignment(0, GridAlign::LeftTop);
    for (int col = 1; col < cols; ++col) {
        grid->setColAlignment(col, GridAlign::CenterCenter);
        // Columns 7 and 10, Home and WL10, exist only when expanded. At scale 1.5 they get 1050
        // and the other count columns 750.
        const int twips = col == 0 ? 2050 : (col == 7 || col == 10) ? 700 : 500;
        grid->setColWidth(col, int(std::lround(twips * scale)));
    }
    grid->setColWidth(0, int(std::lround(2050 * scale)));
    return grid;
}
