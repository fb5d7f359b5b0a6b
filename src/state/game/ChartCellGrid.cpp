// The chart in force's cells.
#include "state/game/ChartCellGrid.h"

#include <algorithm>

void ChartCellGrid::resize(int rows, int cols)
{
    if (cols == cols_) {
        // Rows follow one another: the kept ones stay where they are.
        cells_.resize(size_t(rows) * size_t(cols));
        rows_ = rows;
        return;
    }
    std::vector<Cell> resized(size_t(rows) * size_t(cols));
    for (int row = 0; row < std::min(rows, rows_); ++row)
        for (int col = 0; col < std::min(cols, cols_); ++col)
            resized[size_t(row * cols + col)] = std::move(cells_[size_t(row * cols_ + col)]);
    cells_ = std::move(resized);
    rows_ = rows;
    cols_ = cols;
}

void ChartCellGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows != rows_)
        resize(rows, cols_);
}

void ChartCellGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols != cols_)
        resize(rows_, cols);
    colWidths_.resize(size_t(cols), -1);
}

const QString& ChartCellGrid::text(int row, int col) const
{
    static const QString none;
    const Cell* found = cell(row, col);
    return found ? found->text : none;
}

void ChartCellGrid::setText(int row, int col, const QString& text)
{
    if (Cell* found = cell(row, col))
        found->text = text;
}

void ChartCellGrid::clear()
{
    for (Cell& each : cells_)
        each = Cell{};
}

void ChartCellGrid::setCellBackColor(int row, int col, std::uint32_t color)
{
    if (Cell* found = cell(row, col))
        found->back = color;
}

void ChartCellGrid::setCellForeColor(int row, int col, std::uint32_t color)
{
    if (Cell* found = cell(row, col))
        found->fore = color;
}

std::optional<std::uint32_t> ChartCellGrid::cellBackColor(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found ? found->back : std::nullopt;
}

std::optional<std::uint32_t> ChartCellGrid::cellForeColor(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found ? found->fore : std::nullopt;
}

void ChartCellGrid::setCellAlignment(int row, int col, GridAlign align)
{
    if (Cell* found = cell(row, col))
        found->align = align;
}

GridAlign ChartCellGrid::cellAlignment(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found && found->align ? *found->align : GridAlign::General;
}

int ChartCellGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols_ || colWidths_[size_t(col)] < 0)
        return GridModel::DefaultColWidth;
    return colWidths_[size_t(col)];
}

void ChartCellGrid::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        colWidths_[size_t(col)] = twips;
}

void ChartCellGrid::copyTo(GridModel& model) const
{
    model.clear();
    model.setRows(rows_);
    model.setCols(cols_);
    model.setFixedRows(fixedRows());
    model.setFixedCols(fixedCols());
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            const Cell& each = cells_[size_t(row * cols_ + col)];
            model.setText(row, col, each.text);
            model.setCellAlignment(row, col, cellAlignment(row, col));
            if (each.back)
                model.setCellBackColor(row, col, *each.back);
            if (each.fore)
                model.setCellForeColor(row, col, *each.fore);
        }
}
