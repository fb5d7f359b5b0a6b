// The palette of result codes.
#include "platform/forms/ChartPaletteView.h"

#include "platform/forms/Fonts.h"

#include <QMouseEvent>

namespace {

// Column 0, which setCellWidth narrows out of sight, and 26 columns that show codes.
constexpr int PaletteColumns = 27;
constexpr int CellHeight = 300;

} // namespace

ChartPaletteView::ChartPaletteView(const QString& name, QWidget* parent)
    : GridView(parent)
{
    setObjectName(name);
    grid().setRows(1);
    grid().setCols(PaletteColumns);
    grid().setRowHeight(0, CellHeight);
    for (int column = 0; column < PaletteColumns; ++column)
        grid().setColAlignment(column, GridAlign::CenterCenter);
    setFont(windowsFont(QStringLiteral("Arial"), 7));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Comes after the columns exist, and applies the starting width of 420 twips.
    setCellWidth(cellWidth_);
}

void ChartPaletteView::setCellWidth(int twips)
{
    cellWidth_ = twips;
    grid().setColWidth(0, 1);
    for (int column = 1; column < PaletteColumns; ++column)
        grid().setColWidth(column, twips);
    applySizes();
}

// Element 0 lands in the hidden column 0, so the first code in sight is element 1. With 10 cells,
// columns 0 to 9 are filled; elements from 27 on are ignored.
void ChartPaletteView::showCells(const std::vector<StripCell>& cells)
{
    grid().clear();
    for (int column = 0; column < PaletteColumns; ++column) {
        if (size_t(column) >= cells.size())
            continue;
        grid().setText(0, column, cells[size_t(column)].code);
        // A cell without a colour of its own is left as the grid draws it.
        if (cells[size_t(column)].colour != 0)
            grid().setCellBackColor(0, column, cells[size_t(column)].colour);
    }
}

// Reads back from the grid, not from the list last shown. A colour of 0 stands for none, so black
// cannot be told from a cell without a colour.
StripCell ChartPaletteView::cell(int column) const
{
    return {grid().text(0, column), grid().cellBackColor(0, column).value_or(0)};
}

// The base class handles the press first, then the code is picked up; a press on no column picks
// nothing.
void ChartPaletteView::mousePressEvent(QMouseEvent* event)
{
    GridView::mousePressEvent(event);
    const int column = columnAt(event->position().toPoint().x());
    if (column >= 0)
        pick(column);
}

void ChartPaletteView::mouseMoveEvent(QMouseEvent* event)
{
    // While a code is carried the pointer selects nothing.
    if (event->buttons() == Qt::NoButton)
        GridView::mouseMoveEvent(event);
}

// Qt sends the release to the widget that took the press, even with the pointer over another one.
// The point is therefore given in screen coordinates, which ChartStripView::columnUnder takes. It
// is also emitted after a press that picked nothing, so a receiver must be ready for a release
// without a code.
void ChartPaletteView::mouseReleaseEvent(QMouseEvent* event)
{
    GridView::mouseReleaseEvent(event);
    emit released(event->globalPosition().toPoint());
}
