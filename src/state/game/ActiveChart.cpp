// The active chart's layout, effect rows and the previous play's copy.
#include "state/game/ActiveChart.h"

#include "charts/vocabulary/ChartNumbers.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"

#include <vector>

namespace {

constexpr int ChartColumns = ChartCells;

// The header's chart numbers, made once.
const QString& chartNumberText(int col)
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> made;
        for (int c = 0; c <= ChartColumns; ++c)
            made.push_back(QString::number(c + FirstChartNumber - 1));
        return made;
    }();
    return texts[size_t(col)];
}

template <typename Grid> void writeCell(Grid& grid, int row, int col, const QString& text, std::uint32_t colour)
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

ActiveChart::ActiveChart()
{
    startSheet(2, ChartColumns + 1);
}

void ActiveChart::startSheet(int rows, int cols)
{
    grid_.clear();
    grid_.setRows(rows);
    grid_.setCols(cols);
    for (int col = 1; col <= ChartColumns; ++col)
        grid_.setCellBackColor(0, col, ChartColour::White);
    currentRow = 1;
}

void ActiveChart::setHeader(
    ChartSheet sheet, const QString& pitcherModifier, bool pitcherStamina, bool batterBBSORating)
{
    for (int col = 1; col <= ChartColumns; ++col) {
        grid_.setText(0, col, chartNumberText(col));
        grid_.setCellAlignment(0, col, GridAlign::CenterCenter);
    }
    const auto centred = [&](int col, const char* text) {
        grid_.setText(0, col, QLatin1String(text));
        grid_.setCellAlignment(0, col, GridAlign::CenterCenter);
    };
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
    writeLabel(grid_, 2, QStringLiteral("%1 %2 Effect").arg(park.ParkYearID).arg(park.ParkStadium));
    for (int col = 1; col <= ChartColumns; ++col)
        writeCell(grid_, 2, col, park.ParkRoll[col], std::uint32_t(park.ParkRollColor[col]));
}

void ActiveChart::setYearEffectRow(const YearEffectData& era, bool useParkEffects)
{
    const int row = useParkEffects ? 3 : 2;
    writeLabel(grid_, row, era.EraName + QStringLiteral(" Year Effect"));
    for (int col = 1; col <= ChartColumns; ++col)
        writeCell(grid_, row, col, era.EraRoll[col], std::uint32_t(era.EraRollColor[col]));
}

void ActiveChart::setRowLabel(int row, const QString& label)
{
    writeLabel(grid_, row, label);
}

void ActiveChart::setCell(int row, int chartNumber, const QString& text, std::uint32_t colour)
{
    writeCell(grid_, row, chartNumber - FirstChartNumber + 1, text, colour);
}

void ActiveChart::setExtraColumn(
    int row, int col, const QString& text, std::uint32_t backColour, std::uint32_t foreColour)
{
    writeCell(grid_, row, col, text, backColour);
    grid_.setCellForeColor(row, col, foreColour);
}

void ActiveChart::showRolledColumn(int chartNumber)
{
    const int rolled = chartNumber - FirstChartNumber + 1;
    for (int col = 1; col <= ChartColumns; ++col)
        grid_.setCellBackColor(0, col, col == rolled ? ChartColour::RolledHeader : ChartColour::White);
}

QString ActiveChart::cellText(int row, int chartNumber) const
{
    return grid_.text(row, chartNumber - FirstChartNumber + 1);
}

std::uint32_t ActiveChart::cellColor(int row, int chartNumber) const
{
    return grid_.cellBackColor(row, chartNumber - FirstChartNumber + 1).value_or(ChartColour::White);
}

void ActiveChart::savePrevious(const QString& playByPlayText, bool gameLoading)
{
    if (gameLoading)
        return;
    PreviousPlayByPlayText = playByPlayText;
    for (int col = 1; col <= ChartColumns; ++col)
        PreviousChart[1].HeaderColor[col] = grid_.cellBackColor(0, col).value_or(ChartColour::White);
    const int rows = std::min(grid_.rows() - 1, PreviousChart.size() - 1);
    for (int row = 1; row <= rows; ++row) {
        PreviousChartRow& kept = PreviousChart[row + 1];
        kept.RowLabel = grid_.text(row, 0);
        for (int col = 1; col <= ChartColumns; ++col) {
            kept.CellText[col] = grid_.text(row, col);
            kept.CellColor[col] = grid_.cellBackColor(row, col).value_or(ChartColour::White);
        }
        kept.Column31Text = grid_.cols() >= 32 ? grid_.text(row, 31) : QString();
        kept.Column32Text = grid_.cols() >= 33 ? grid_.text(row, 32) : QString();
    }
    PreviousChartRows = std::uint8_t(rows);
    PreviousChartCols = std::uint8_t(grid_.cols());
}

bool ActiveChart::showPrevious(GridModel& view) const
{
    if (!hasPrevious())
        return false;
    view.clear();
    view.setCols(PreviousChartCols);
    view.setRows(PreviousChartRows + 1);
    view.setFixedRows(1);
    view.setFixedCols(1);
    for (int col = 0; col < PreviousChartCols; ++col) {
        view.setText(0, col, grid_.text(0, col));
        view.setCellAlignment(0, col, grid_.cellAlignment(0, col));
    }
    for (int col = 1; col <= ChartColumns; ++col)
        view.setCellBackColor(0, col, PreviousChart[1].HeaderColor[col]);
    for (int row = 1; row <= PreviousChartRows; ++row) {
        const PreviousChartRow& kept = PreviousChart[row + 1];
        writeLabel(view, row, kept.RowLabel);
        for (int col = 1; col <= ChartColumns; ++col)
            writeCell(view, row, col, kept.CellText[col], kept.CellColor[col]);
        if (PreviousChartCols >= 32)
            view.setText(row, 31, kept.Column31Text);
        if (PreviousChartCols >= 33)
            view.setText(row, 32, kept.Column32Text);
    }
    return true;
}
