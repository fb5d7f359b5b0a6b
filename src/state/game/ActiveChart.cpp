// The active chart's layout, effect rows and the previous play's copy.
#include "state/game/ActiveChart.h"

#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"
#include "vocabulary/ChartNumbers.h"

#include <algorithm>
#include <array>

namespace {

// Keeps the chart of the play in progress in grid_ and a copy of the one before in previous_. A
// play begins with startSheet, which empties the grid and sets its size; header, effect rows and
// cells are then written into it. While shown is false, header and labels are skipped but the
// cells are still filled, so cellText and cellColor keep giving results. Callers use chart
// numbers, which are turned into columns here, column 0 being the row's label.
constexpr int ChartColumns = ChartCells;
constexpr int KeptChartRows = 4; // the previous play shows the first four chart rows kept

// The header's chart numbers, made once.
const std::array<QString, ChartColumns>& chartNumberTexts()
{
    static const std::array<QString, ChartColumns> texts = [] {
        std::array<QString, ChartColumns> made;
        for (int c = 0; c < ChartColumns; ++c)
            made[size_t(c)] = QString::number(c + FirstChartNumber);
        return made;
    }();
    return texts;
}

// Worked out at compile time; startSheet uses it as it is, and showRolledColumn copies it to
// colour one number.
constexpr std::array<std::uint32_t, ChartColumns> WhiteHeader = [] {
    std::array<std::uint32_t, ChartColumns> colours{};
    colours.fill(ChartColour::White);
    return colours;
}();

void writeCell(ChartCellGrid& grid, int row, int col, const QString& text, std::uint32_t colour)
{
    grid.setCell(row, col, text, colour, GridAlign::CenterCenter);
}

void writeCell(GridModel& grid, int row, int col, const QString& text, std::uint32_t colour)
{
    grid.setText(row, col, text);
    grid.setCellBackColor(row, col, colour);
    grid.setCellAlignment(row, col, GridAlign::CenterCenter);
}

template <typename Grid> void writeLabel(Grid& grid, int row, const QString& label)
{
    grid.setText(row, 0, label);
    grid.setCellAlignment(row, 0, GridAlign::LeftTop);
}

} // namespace

// Gives the grid a header and one row from the start, so it has a size before the first play.
ActiveChart::ActiveChart()
{
    startSheet(2, ChartColumns + 1);
}

void ActiveChart::startSheet(int rows, int cols)
{
    grid_.clear(rows, cols);
    // Only the header's colours are written here; its numbers come from setHeader.
    grid_.writeCodedRow<std::uint32_t>(0, 1, {}, WhiteHeader, std::nullopt);
    currentRow = 1;
}

void ActiveChart::setHeader(
    ChartSheet sheet, const QString& pitcherModifier, bool pitcherStamina, bool batterBBSORating)
{
    if (!shown)
        return;
    // The numbers go in first, because the letters below replace some of them.
    grid_.writeCodedRow<std::uint32_t>(0, 1, rowCodes_.codesOf(chartNumberTexts()), {}, GridAlign::CenterCenter);
    const auto centred = [&](int col, const char* text) {
        grid_.setText(0, col, QLatin1String(text));
        grid_.setCellAlignment(0, col, GridAlign::CenterCenter);
    };
    // The stamina sheet comes before the batter ratings: with pitcherStamina set, it shows T and 2
    // even when the modifier is SO or BB.
    if (sheet == ChartSheet::PitcherStamina && pitcherStamina) {
        centred(31, "T");
        centred(32, "2");
    } else if (batterBBSORating && pitcherModifier == QLatin1String("SO")) {
        centred(32, "SO");
    } else if (batterBBSORating && pitcherModifier == QLatin1String("BB")) {
        centred(32, "BB");
    }
}

void ActiveChart::setParkEffectRow(const BallparkData& park)
{
    // The label is built again only when the year or stadium changes. The null test covers the
    // first call, where a park equal to the remembered starting values would otherwise get no
    // label.
    if (park.ParkYearID != parkLabelYear_ || park.ParkStadium != parkLabelStadium_ || parkLabel_.isNull()) {
        parkLabelYear_ = park.ParkYearID;
        parkLabelStadium_ = park.ParkStadium;
        parkLabel_ = QStringLiteral("%1 %2 Effect").arg(park.ParkYearID).arg(park.ParkStadium);
    }
    if (shown)
        writeLabel(grid_, 2, parkLabel_);
    // Outside the test for shown, since the rolls are read back whether or not the chart is on
    // screen.
    setCells<std::int32_t>(2, FirstChartNumber, park.ParkRoll.span(), park.ParkRollColor.span());
}

void ActiveChart::setYearEffectRow(const YearEffectData& era, bool useParkEffects)
{
    // The park's row is always 2, so the year moves down to 3 when both are in use.
    const int row = useParkEffects ? 3 : 2;
    if (era.EraName != yearLabelEra_ || yearLabel_.isNull()) {
        yearLabelEra_ = era.EraName;
        yearLabel_ = era.EraName + QStringLiteral(" Year Effect");
    }
    if (shown)
        writeLabel(grid_, row, yearLabel_);
    setCells<std::int32_t>(row, FirstChartNumber, era.EraRoll.span(), era.EraRollColor.span());
}

void ActiveChart::setRowLabel(int row, const QString& label)
{
    if (shown)
        writeLabel(grid_, row, label);
}

void ActiveChart::setCell(int row, int chartNumber, const QString& text, std::uint32_t colour)
{
    // The first chart number belongs in column 1, the next in column 2, and so on; cellText and
    // cellColor have to count the same way.
    writeCell(grid_, row, chartNumber - FirstChartNumber + 1, text, colour);
}

// Takes a grid column and not a chart number, so no conversion is made.
void ActiveChart::setExtraColumn(
    int row, int col, const QString& text, std::uint32_t backColour, std::uint32_t foreColour)
{
    writeCell(grid_, row, col, text, backColour);
    grid_.setCellForeColor(row, col, foreColour);
}

void ActiveChart::showRolledColumn(int chartNumber)
{
    if (!shown)
        return;
    // Starting from all white removes the previous roll's mark. A number outside the chart marks
    // nothing and just leaves the header white.
    std::array<std::uint32_t, ChartColumns> colours = WhiteHeader;
    const int rolled = chartNumber - FirstChartNumber;
    if (rolled >= 0 && rolled < ChartColumns)
        colours[size_t(rolled)] = ChartColour::RolledHeader;
    grid_.writeRow<std::uint32_t>(0, 1, {}, colours, std::nullopt);
}

const QString& ActiveChart::cellText(int row, int chartNumber) const
{
    return grid_.text(row, chartNumber - FirstChartNumber + 1);
}

std::uint32_t ActiveChart::cellColor(int row, int chartNumber) const
{
    // A cell that was never given a colour counts as white.
    return grid_.cellBackColor(row, chartNumber - FirstChartNumber + 1).value_or(ChartColour::White);
}

void ActiveChart::savePrevious(const QString& playByPlayText, bool gameLoading)
{
    // While a game is loading, the copy and its text stay as they are. Otherwise this has to run
    // before startSheet, which empties the grid being copied.
    if (gameLoading)
        return;
    previousPlayByPlayText_ = playByPlayText;
    previous_.shareCellsOf(grid_);
}

int ActiveChart::previousRows() const
{
    // The header isn't counted: a sheet of 3 rows gives 2, one of 7 gives 4.
    return std::min(previous_.rows() - 1, KeptChartRows);
}

bool ActiveChart::showPrevious(GridModel& view) const
{
    // With nothing to show, the view is left untouched.
    if (!hasPrevious())
        return false;
    const int rows = previousRows();
    // Sheets differ in width, so the view takes its columns from the sheet that was kept.
    const int cols = previous_.cols();
    view.clear();
    view.setCols(cols);
    view.setRows(rows + 1);
    view.setFixedRows(1);
    view.setFixedCols(1);
    for (int col = 0; col < cols; ++col) {
        view.setText(0, col, grid_.text(0, col));
        view.setCellAlignment(0, col, grid_.cellAlignment(0, col));
    }
    for (int col = 1; col <= ChartColumns; ++col)
        view.setCellBackColor(0, col, previous_.cellBackColor(0, col).value_or(ChartColour::White));
    for (int row = 1; row <= rows; ++row) {
        writeLabel(view, row, previous_.text(row, 0));
        for (int col = 1; col <= ChartColumns; ++col)
            writeCell(view, row, col, previous_.text(row, col),
                previous_.cellBackColor(row, col).value_or(ChartColour::White));
        // Columns count from 0, so column 31 exists only from 32 columns up and column 32 from 33;
        // a narrower sheet is not read past its end.
        if (cols >= 32)
            view.setText(row, 31, previous_.text(row, 31));
        if (cols >= 33)
            view.setText(row, 32, previous_.text(row, 32));
    }
    return true;
}
