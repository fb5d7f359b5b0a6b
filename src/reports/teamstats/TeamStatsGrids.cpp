// The grids of the team statistics views.
#include "reports/teamstats/TeamStatsGrids.h"

#include "reports/kit/ReportGrids.h"
#include "reports/teamstats/TeamStatsCells.h"

namespace {

// Builds the grid of each team statistics view: columns first, then headings, player rows and the
// team's totals where the view has them. Rows go in as tab-joined text, so headings, cell texts
// and column count have to agree. The batting, split and pitching grids are shaded together at the
// end by teamStatsGrid, while the fielding grid colours its own heading rows and skips that step.
std::unique_ptr<GridModel> emptyGrid(int cols, const ReportColours& colours)
{
    auto grid = newReportGrid(cols, colours);
    for (int col = 0; col < cols; ++col) {
        grid->setColWidth(col, teamStatsColumnWidth(col));
        grid->setColAlignment(col, col == 2 ? GridAlign::LeftTop : GridAlign::CenterCenter);
    }
    return grid;
}

// Two empty fields go in front, so the first text given lands in column 2, the wide name column.
// An empty list still adds a row, made of the empty fields alone.
void addRow(GridModel& grid, const QStringList& fromCol2)
{
    grid.addItem((QStringList{QString(), QString()} + fromCol2).join(QLatin1Char('\t')));
}

// The totals come from the team row, not from adding up the lines, so they are the same with or
// without the pitchers' batting.
TeamStatsGrid battingGrid(const TeamStatsModel& model, bool showPitcherBatting, const ReportColours& colours)
{
    TeamStatsGrid view{emptyGrid(25, colours), false, TotalsRow::Last};
    GridModel& grid = *view.grid;
    addRow(grid,
        {"Player", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "Avg", "OBP", "SLG", "OPS", "RC", "SB",
            "CS", "HBP", "SH", "SF", "GIDP"});
    for (const BattingLine& b : model.batters) {
        addRow(grid, QStringList{markedName(b.name, b.noLongerWithTeam)} + battingTexts(b));
        // Once set, the mark stays set: one starred name among the batters is enough. The
        // pitchers' batting rows below carry no star and do not change it.
        view.markedRow = view.markedRow || b.noLongerWithTeam;
    }
    if (showPitcherBatting)
        for (const BattingLine& p : model.pitcherBatting)
            addRow(grid, QStringList{p.name} + battingTexts(p));
    addRow(grid, QStringList{"Totals"} + battingTotalsTexts(model.totals));
    return view;
}

// Serves both split views. The 19 columns are the two leading ones, the name and the 16 texts of
// splitTexts.
TeamStatsGrid splitGrid(const std::vector<SplitLine>& lines, Mask opsMask, const ReportColours& colours)
{
    TeamStatsGrid view{emptyGrid(19, colours), false, TotalsRow::None};
    GridModel& grid = *view.grid;
    addRow(grid,
        {"Player", "AB", "H", "2B", "3B", "HR", "BB", "SO", "Avg", "OBP", "SLG", "OPS", "RC", "HBP", "SH", "SF",
            "GIDP"});
    for (const SplitLine& s : lines) {
        addRow(grid, QStringList{markedName(s.name, s.noLongerWithTeam)} + splitTexts(s, opsMask));
        view.markedRow = view.markedRow || s.noLongerWithTeam;
    }
    return view;
}

// The 23 columns are the two leading ones, the name and the 20 texts of pitchingTexts.
TeamStatsGrid pitchingGrid(const TeamStatsModel& model, const ReportColours& colours)
{
    TeamStatsGrid view{emptyGrid(23, colours), false, TotalsRow::Last};
    GridModel& grid = *view.grid;
    addRow(grid,
        {"Player", "W", "L", "Pct", "ERA", "WHIP", "G", "GS", "CG", "SV", "SHO", "IP", "H", "BB", "SO", "R", "ER", "HR",
            "HBP", "BF", "AO"});
    for (const PitchingLine& p : model.pitchers) {
        addRow(grid, QStringList{markedName(p.name, p.noLongerWithTeam)} + pitchingTexts(p));
        view.markedRow = view.markedRow || p.noLongerWithTeam;
    }
    // The dots fill the BF column of the team row, which keeps the AO figure under its own
    // heading.
    addRow(grid, QStringList{"Totals"} + pitchingTotalsTexts(model.totals, "..."));
    return view;
}

// One list for the catchers' group and the team totals, built on the first call and kept from then
// on.
const QStringList& catcherHeadings()
{
    static const QStringList headings{"G", "PO", "A", "DP", "E", "PB", "OpSB", "OpCS", "FPct", "GDP"};
    return headings;
}

// Adds the row and then colours it by swapping the grid's two colours. The row is found as the
// last one, so nothing may be added in between.
void addHeading(GridModel& grid, const QString& title, const QStringList& headings)
{
    addRow(grid, QStringList{title} + headings);
    const int row = grid.rows() - 1;
    // Covers the title in column 2 and one column per heading: seven headings colour columns 2 to
    // 9, ten colour 2 to 12.
    for (int col = 2; col < 3 + headings.size(); ++col) {
        grid.setCellBackColor(row, col, grid.foreColor());
        grid.setCellForeColor(row, col, grid.backColor());
    }
}

// Each group brings its own heading row because the layouts differ: in a group without the
// catchers' columns FPct stands where the catchers have PB.
TeamStatsGrid fieldingGrid(const TeamStatsModel& model, const ReportColours& colours)
{
    TeamStatsGrid view{emptyGrid(13, colours), false, TotalsRow::None, false};
    GridModel& grid = *view.grid;
    addRow(grid, {});
    for (const FieldingGroup& group : model.fielding) {
        addHeading(grid, group.title,
            group.catcherLayout ? catcherHeadings() : QStringList{"G", "PO", "A", "DP", "E", "FPct", "GDP"});
        for (const FieldingLine& f : group.lines) {
            addRow(grid, QStringList{f.name} + fieldingTexts(f, group.catcherLayout));
        }
    }
    addHeading(grid, "Team Totals", catcherHeadings());
    // The name field is empty, as the heading row just above already says whose figures these are.
    addRow(grid, QStringList{QString()} + fieldingTotalsTexts(model.totals));
    addRow(grid, {});
    return view;
}

} // namespace

// The two leading columns hold empty texts and get width 1; the statistics columns share one width
// in all views.
int teamStatsColumnWidth(int col)
{
    return col < 2 ? 1 : col == 2 ? 1875 : 550;
}

TeamStatsGrid teamStatsGrid(
    const TeamStatsModel& model, TeamStatsView view, bool showPitcherBatting, const ReportColours& colours)
{
    TeamStatsGrid built;
    switch (view) {
    case TeamStatsView::Batting:
        built = battingGrid(model, showPitcherBatting, colours);
        break;
    case TeamStatsView::VsLeft:
        built = splitGrid(model.vsLeft, Mask::Rate, colours);
        break;
    case TeamStatsView::VsRight:
        // Differs from the other split view in its lines and in the mask of the OPS column.
        built = splitGrid(model.vsRight, Mask::RateWithZero, colours);
        break;
    case TeamStatsView::Pitching:
        built = pitchingGrid(model, colours);
        break;
    case TeamStatsView::Fielding:
        // Returns at once, so that shadeGridRows is not run over the reversed heading rows.
        return fieldingGrid(model, colours);
    }
    // The grid is dereferenced here, so a case that reaches this line must have filled `built`.
    shadeGridRows(*built.grid, 2);
    return built;
}
