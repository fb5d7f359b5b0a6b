// One 30-cell chart on screen.
#include "platform/forms/ChartStripView.h"

#include "platform/forms/Fonts.h"
#include "platform/ui/ColorNumbers.h"

#include <QHeaderView>

namespace {

constexpr std::uint32_t HeadingBack = rgbNumber(192, 192, 192);
constexpr int HeadingHeight = 240;
constexpr int CellHeight = 300;

} // namespace

// Row 0 is the fixed heading with the running cell numbers, row 1 holds the codes. With
// firstNumber 31, column 0 is headed 31 and column 1 is headed 32; the other methods still count
// columns from 0.
ChartStripView::ChartStripView(const QString& name, int firstNumber, QWidget* parent)
    : GridView(parent)
{
    setObjectName(name);
    GridModel& model = grid();
    model.setRows(2);
    model.setCols(Cells);
    model.setFixedRows(1);
    model.setBackColorFixed(HeadingBack);
    for (int column = 0; column < Cells; ++column) {
        model.setText(0, column, QString::number(firstNumber + column));
        model.setColAlignment(column, GridAlign::CenterCenter);
    }
    model.setRowHeight(0, HeadingHeight);
    model.setRowHeight(1, CellHeight);
    setFont(windowsFont(QStringLiteral("Arial"), 7));
    // The narrow cells show codes such as "(HR)" whole, without the cells' inner margins.
    setTextElideMode(Qt::ElideNone);
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px; }"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns must exist before their width is set, so this follows setCols.
    setCellWidth(cellWidth_);
}

void ChartStripView::setCellWidth(int twips)
{
    cellWidth_ = twips;
    for (int column = 0; column < Cells; ++column)
        grid().setColWidth(column, twips);
    applySizes();
}

// Writes every column, so a shorter list replaces what the remaining cells showed before with an
// empty StripCell; elements beyond the last column are ignored.
void ChartStripView::showCells(const std::vector<StripCell>& cells)
{
    GridModel& model = grid();
    for (int column = 0; column < Cells; ++column) {
        const StripCell shown = size_t(column) < cells.size() ? cells[size_t(column)] : StripCell{};
        model.setText(1, column, shown.code);
        model.setCellBackColor(1, column, shown.colour);
    }
}

// Gives the code and colour now in the grid, with 0 for a cell that has no colour.
StripCell ChartStripView::cell(int column) const
{
    return {grid().text(1, column), grid().cellBackColor(1, column).value_or(0)};
}

int ChartStripView::columnUnder(const QPoint& globalPos) const
{
    // Columns are measured from the viewport's left edge, so the screen point is mapped to the
    // viewport and not to the view around it.
    const QPoint at = viewport()->mapFromGlobal(globalPos);
    // columnAt looks at x alone: without this check a point above or below the strip would still
    // yield a column. The heading row lies inside the viewport, so a point on a number counts as
    // its column.
    if (!viewport()->rect().contains(at))
        return -1;
    return QTableView::columnAt(at.x());
}
